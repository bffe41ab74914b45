#include "protocol/protocol_game.h"

#include "model/apply_move.h"
#include "model/game_rule.h"
#include "protocol/command_loop.h"
#include "protocol/input_poll.h"
#include "think/think.h"
#include "think/think_report.h"

namespace morvel {

namespace {

void clearGameStones() {
  for (bool& stone : protocol.stoneAt) stone = false;
  for (char& owner : protocol.stoneOwner) owner = 0;
  protocol.stoneCount = 0;
}

bool isLegalMove(int cell) { return cell >= 0 && cell < boardCells() && !protocol.stoneAt[cell]; }

struct BoardStone {
  int cell;
  char letter;
};

// The stones of a BOARD block, or the reason for refusing it: the first
// line, in order, that is malformed, off the board or on a cell listed before.
const char* readBoardStones(const BoardLines& lines, BoardStone* stones, int& count) {
  bool listed[kMaxCells] = {};
  count = 0;
  for (int i = 0; i < lines.count; ++i) {
    const int* v = lines.values[i];
    if (v[0] < 0 || v[1] < 0 || v[0] >= protocol.boardWidth || v[1] >= protocol.boardHeight) {
      return "ERROR coordinates outside the board";
    }
    const int cell = v[0] + v[1] * protocol.boardWidth;
    if (listed[cell]) return "ERROR cell is already occupied";
    listed[cell] = true;
    stones[count++] = {cell, v[2] == 1 ? 'X' : 'O'};
  }
  if (lines.malformedAt >= 0) return "ERROR expected x,y,owner lines before DONE";
  return nullptr;
}

}  // namespace

int boardCells() { return protocol.boardWidth * protocol.boardHeight; }

void writeMove(std::ostream& out, int cell) {
  out << cell % protocol.boardWidth << ',' << cell / protocol.boardWidth << '\n';
}

bool boardIsEmpty() { return protocol.stoneCount == 0; }

void clearOccupancyMarks() {
  for (int c = 0; c < boardCells(); ++c) protocol.occupied[c] = 0;
}

void playStone(int cell, char letter) {
  applyMove(cell, letter);
  protocol.occupied[cell] = 1;
  protocol.stoneAt[cell] = true;
  protocol.stoneOwner[cell] = letter;
  protocol.stoneOrder[protocol.stoneCount++] = cell;
}

bool checkCell(int x, int y, int& cell, const char*& reason) {
  if (x < 0 || y < 0 || x >= protocol.boardWidth || y >= protocol.boardHeight) {
    reason = "ERROR coordinates outside the board";
    return false;
  }
  cell = x + y * protocol.boardWidth;
  if (protocol.stoneAt[cell]) {
    reason = "ERROR cell is already occupied";
    return false;
  }
  return true;
}

bool startGame(int width, int height, std::ostream& out) {
  protocol.boardWidth = width;
  protocol.boardHeight = height;
  clearGameStones();
  if (setupBoard(width, height) != 0) {
    protocol.gameStarted = false;
    out << "ERROR not enough memory for the board\n";
    return false;
  }
  // Renju names black again at the first stone (settleBlack).
  protocol.black = 'X';
  applyGameRule(protocol.rule, 'X');
  protocol.gameStarted = true;
  return true;
}

// The protocol never says who is black: under renju it is the side whose
// stone comes first on an empty board, and before a BOARD the side to move
// when the stones are even in number (Morvel moves after a BOARD). The model
// takes its rule before its first stone.
void settleBlack(char black) {
  if (!boardIsEmpty()) return;
  protocol.black = black;
  applyGameRule(protocol.rule, black);
}

bool setPositionFromBlock(const Command& command, std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return false;
  }
  BoardStone stones[kMaxCells];
  int count = 0;
  if (const char* reason = readBoardStones(command.board, stones, count)) {
    out << reason << '\n';
    return false;
  }
  // The block is the whole position: start from an empty model so that a
  // block resent in the middle of a game does not add stones twice.
  clearOccupancyMarks();
  if (!startGame(protocol.boardWidth, protocol.boardHeight, out)) return false;
  // Only the parity counts: stone counts that no game could reach (three of
  // Morvel's stones and none of the opponent's) are played as they are.
  settleBlack(count % 2 == 0 ? 'X' : 'O');
  for (int i = 0; i < count; ++i) playStone(stones[i].cell, stones[i].letter);
  return true;
}

bool answerWithEngineMove(std::ostream& out) {
  int move = think('X', protocol.turnBudget, protocol.leftBudget);
  if (endCameDuringThink()) return false;
  if (!isLegalMove(move)) {
    move = fallbackMove();
    if (move >= 0) reportCellPlayed(move, 0);
  }
  if (move < 0) {
    out << "ERROR no free cell left\n";
    return true;
  }
  playStone(move, 'X');
  writeMove(out, move);
  return true;
}

}  // namespace morvel
