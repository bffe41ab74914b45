#include "protocol/board_program_commands.h"

#include <algorithm>

#include "model/forbidden_point.h"
#include "model/game_rule.h"
#include "model/stone_grid.h"
#include "protocol/parse.h"
#include "protocol/protocol_game.h"
#include "think/think.h"

namespace morvel {

namespace {

// Black's forbidden points in the position, for board programs that mark
// them: "FORBID " and each point as two-digit x and y, then ".", the points
// in reading order (rows from the top, left to right). None under the other
// rules.
void commandShowForbidden(std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return;
  }
  out << "FORBID ";
  const SideState* black = sideX.hasForbiddenPoints ? &sideX : sideO.hasForbiddenPoints ? &sideO : nullptr;
  for (int c = 0; black != nullptr && c < boardCells(); ++c) {
    if (protocol.stoneAt[c] || !isForbidden(stoneGrid, c, black->stoneCode)) continue;
    const int x = c % protocol.boardWidth, y = c / protocol.boardWidth;
    out << x / 10 << x % 10 << y / 10 << y % 10;
  }
  out << ".\n";
}

// Boards build their thread and memory menus from these; Morvel thinks on
// one thread and keeps no table between moves.
void commandShowInfo(std::ostream& out) {
  out << "MESSAGE INFO MAX_THREAD_NUM 1\n"
         "MESSAGE INFO MAX_HASH_SIZE 0\n";
}

// Undo: the game without the stone at x,y, rebuilt from an empty model with
// the other stones in the order they came, black as it was.
void commandTakeback(const Command& command, std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return;
  }
  int xy[2];
  if (command.argument.overlong || !parseIntList(command.argument.text, 2, xy)) {
    out << "ERROR expected TAKEBACK x,y\n";
    return;
  }
  if (xy[0] < 0 || xy[1] < 0 || xy[0] >= protocol.boardWidth || xy[1] >= protocol.boardHeight) {
    out << "ERROR coordinates outside the board\n";
    return;
  }
  const int removed = xy[0] + xy[1] * protocol.boardWidth;
  if (!protocol.stoneAt[removed]) {
    out << "ERROR no stone at that point\n";
    return;
  }
  int order[kMaxCells];
  char owner[kMaxCells];
  int count = 0;
  for (int i = 0; i < protocol.stoneCount; ++i) {
    const int cell = protocol.stoneOrder[i];
    if (cell == removed) continue;
    order[count] = cell;
    owner[count++] = protocol.stoneOwner[cell];
  }
  const char black = protocol.black;
  clearOccupancyMarks();
  if (!startGame(protocol.boardWidth, protocol.boardHeight, out)) return;
  if (count > 0) settleBlack(black);
  for (int i = 0; i < count; ++i) playStone(order[i], owner[i]);
  out << "OK\n";
}

// The n best moves, each with its score and line in the search's detail,
// and the best played, as BOARD plays it: Morvel is to move.
LoopStatus commandBestLines(const Command& command, std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return LoopStatus::Continue;
  }
  int lines = 0;
  if (command.argument.overlong || !parseSaturatedInt(command.argument.text, lines) || lines < 1) {
    out << "ERROR expected YXNBEST n, n from 1 to 10\n";
    return LoopStatus::Continue;
  }
  thinkLines = std::min(lines, kMaxLines);
  const bool played = answerWithEngineMove(out);
  thinkLines = 1;
  return played ? LoopStatus::Continue : LoopStatus::End;
}

}  // namespace

LoopStatus runBoardProgramCommand(const Command& command, std::ostream& out) {
  switch (command.kind) {
    case CommandKind::ShowForbidden: commandShowForbidden(out); break;
    case CommandKind::SetPosition:
      // The input ended inside the block: nothing to answer.
      if (!command.board.done) return LoopStatus::End;
      setPositionFromBlock(command, out);
      break;
    case CommandKind::ShowInfo: commandShowInfo(out); break;
    case CommandKind::Takeback: commandTakeback(command, out); break;
    case CommandKind::BestLines: return commandBestLines(command, out);
    case CommandKind::DatabaseQuery:
      // Morvel keeps no opening database: nothing to tell.
      if (!command.board.done) return LoopStatus::End;
      break;
    // Nothing to clear between moves; a stop that comes after the move it
    // was meant for is normal, and read while thinking (input_poll.h).
    case CommandKind::HashClear:
    case CommandKind::Stop:
    default: break;
  }
  return LoopStatus::Continue;
}

}  // namespace morvel
