#include "protocol/command_loop.h"

#include <string_view>

#include "model/apply_move.h"
#include "model/forbidden_point.h"
#include "platform/random.h"
#include "protocol/input.h"
#include "protocol/parse.h"
#include "think/think.h"
#include "think/think_report.h"

namespace morvel {

namespace {

constexpr const char* kSizeError = "ERROR board size must be in range 5..21";
constexpr const char* kNoGameError = "ERROR no game in progress: send START or RECTSTART first";

int boardCells() { return protocol.boardWidth * protocol.boardHeight; }

void writeMove(std::ostream& out, int cell) {
  out << cell % protocol.boardWidth << ',' << cell / protocol.boardWidth << '\n';
}

void playStone(int cell, char letter) {
  applyMove(cell, letter);
  protocol.occupied[cell] = 1;
  protocol.stoneAt[cell] = true;
}

void clearGameStones() {
  for (bool& stone : protocol.stoneAt) stone = false;
}

void clearOccupancyMarks() {
  for (int c = 0; c < boardCells(); ++c) protocol.occupied[c] = 0;
}

bool isLegalMove(int cell) { return cell >= 0 && cell < boardCells() && !protocol.stoneAt[cell]; }

// Validates x,y for a stone; writes the reason of a refusal.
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

void answerWithEngineMove(std::ostream& out) {
  int move = think('X', protocol.turnBudget, protocol.leftBudget);
  if (!isLegalMove(move)) {
    move = fallbackMove();
    if (move >= 0) reportCellPlayed(move, 0);
  }
  if (move < 0) {
    out << "ERROR no free cell left\n";
    return;
  }
  playStone(move, 'X');
  writeMove(out, move);
}

// Builds a fresh model; false (with the game ended) when memory runs out.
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
  applyGameRule(protocol.rule, 'X');
  protocol.gameStarted = true;
  return true;
}

void acceptSize(bool valid, int width, int height, std::ostream& out) {
  if (!valid || width < kMinBoardSide || width > kMaxBoardSide || height < kMinBoardSide ||
      height > kMaxBoardSide) {
    out << kSizeError << '\n';
    return;
  }
  const bool started = startGame(width, height, out);
  clearOccupancyMarks();
  if (started) out << "OK\n";
}

void commandStart(const Command& command, std::ostream& out) {
  int size = 0;
  const bool valid = !command.argument.overlong && parseInt(command.argument.text, size);
  acceptSize(valid, size, size, out);
}

void commandRectStart(const Command& command, std::ostream& out) {
  int size[2] = {0, 0};
  const bool valid = !command.argument.overlong && parseIntList(command.argument.text, 2, size);
  acceptSize(valid, size[0], size[1], out);
}

Ticks budgetFromMilliseconds(int value) {
  return protocol.tickFrequency * (static_cast<Ticks>(value) - 500) / 1000;
}

bool boardIsEmpty() {
  for (int c = 0; c < boardCells(); ++c) {
    if (protocol.stoneAt[c]) return false;
  }
  return true;
}

// The rule applies at once to an empty board (the usual case, right after
// START); a game under way keeps its rule, since the model cannot be rebuilt
// without the order of its moves, and the next START, RESTART or BOARD
// starts under the new one. A rule Morvel does not play is said in a
// MESSAGE: a manager would take an ERROR for the reply to its next command.
void commandRule(std::string_view word, std::ostream& out) {
  int value = 0;
  if (!parseSaturatedInt(word, value)) return;
  GameRule rule;
  if (!gameRuleOf(value, rule)) {
    out << "MESSAGE rule " << word << " is not supported; playing " << ruleName(protocol.rule) << '\n';
    return;
  }
  protocol.rule = rule;
  if (protocol.gameStarted && boardIsEmpty()) applyGameRule(rule, 'X');
}

// The protocol never says who is black: under renju it is the side whose
// stone comes first on an empty board, and before a BOARD the side to move
// when the stones are even in number (Morvel moves after a BOARD). The model
// takes its rule before its first stone.
void settleBlack(char black) {
  if (boardIsEmpty()) applyGameRule(protocol.rule, black);
}

void commandInfo(const Command& command, std::ostream& out) {
  std::string_view rest = command.infoLine;
  auto nextWord = [&rest]() {
    std::size_t begin = 0;
    while (begin < rest.size() && isBlank(static_cast<unsigned char>(rest[begin]))) ++begin;
    std::size_t end = begin;
    while (end < rest.size() && !isBlank(static_cast<unsigned char>(rest[end]))) ++end;
    std::string_view word = rest.substr(begin, end - begin);
    rest.remove_prefix(end);
    return word;
  };
  const std::string_view key = nextWord();
  const std::string_view valueWord = nextWord();
  if (equalsIgnoringCase(key, "rule")) {
    commandRule(valueWord, out);
    return;
  }
  int value = 0;
  const bool parsed = parseSaturatedInt(valueWord, value);
  // Detail is off unless asked for in so many words: anything but a
  // non-negative number leaves a manager's byte-for-byte output.
  if (equalsIgnoringCase(key, "show_detail")) thinkDetail = parsed && value > 0 ? value & (kLiveLines | kSummaryLines) : 0;
  if (!parsed) return;
  if (equalsIgnoringCase(key, "timeout_turn")) protocol.turnBudget = budgetFromMilliseconds(value);
  if (equalsIgnoringCase(key, "time_left")) protocol.leftBudget = budgetFromMilliseconds(value);
}

void commandTurn(const Command& command, std::ostream& out) {
  const Word& word = command.argument;
  int xy[2];
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return;
  }
  if (word.overlong || !parseIntList(word.text, 2, xy)) {
    out << "ERROR expected TURN x,y\n";
    return;
  }
  int cell = 0;
  const char* reason = nullptr;
  if (!checkCell(xy[0], xy[1], cell, reason)) {
    out << reason << '\n';
    return;
  }
  settleBlack('O');
  playStone(cell, 'O');
  answerWithEngineMove(out);
}

void commandBegin(std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return;
  }
  const int first = drawRandom();
  const int second = drawRandom();
  const int y = first % 5 + protocol.boardHeight / 2 - 2;
  const int x = second % 5 + protocol.boardWidth / 2 - 2;
  const int cell = x + y * protocol.boardWidth;
  if (protocol.stoneAt[cell]) {
    // A BEGIN on a board that already has stones: play a real move instead.
    answerWithEngineMove(out);
    return;
  }
  settleBlack('X');
  playStone(cell, 'X');
  writeMove(out, cell);
}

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

LoopStatus commandBoard(const Command& command, std::ostream& out) {
  // The input ended inside the block: nothing to answer.
  if (!command.board.done) return LoopStatus::End;
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return LoopStatus::Continue;
  }
  BoardStone stones[kMaxCells];
  int count = 0;
  if (const char* reason = readBoardStones(command.board, stones, count)) {
    out << reason << '\n';
    return LoopStatus::Continue;
  }
  // The block is the whole position: start from an empty model so that a
  // block resent in the middle of a game does not add stones twice.
  clearOccupancyMarks();
  if (!startGame(protocol.boardWidth, protocol.boardHeight, out)) return LoopStatus::Continue;
  // Only the parity counts: stone counts that no game could reach (three of
  // Morvel's stones and none of the opponent's) are played as they are.
  settleBlack(count % 2 == 0 ? 'X' : 'O');
  for (int i = 0; i < count; ++i) playStone(stones[i].cell, stones[i].letter);
  answerWithEngineMove(out);
  return LoopStatus::Continue;
}

void commandRestart(std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return;
  }
  releaseBoard();
  if (startGame(protocol.boardWidth, protocol.boardHeight, out)) out << "OK\n";
}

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

void commandAbout(std::ostream& out) {
  out << "         Morvel v1.2\n"
         "by the Morvel developers, 2026\n"
         "https://github.com/morvel-engine/morvel\n"
         "\n";
}

LoopStatus dispatch(const Command& command, std::ostream& out) {
  switch (command.kind) {
    case CommandKind::Start: commandStart(command, out); break;
    case CommandKind::Info: commandInfo(command, out); break;
    case CommandKind::Turn: commandTurn(command, out); break;
    case CommandKind::Begin: commandBegin(out); break;
    case CommandKind::Board: return commandBoard(command, out);
    case CommandKind::Restart: commandRestart(out); break;
    case CommandKind::End: return LoopStatus::End;
    case CommandKind::RectStart: commandRectStart(command, out); break;
    case CommandKind::About: commandAbout(out); break;
    case CommandKind::ShowForbidden: commandShowForbidden(out); break;
    case CommandKind::Play:
    case CommandKind::Unknown: out << "UNKNOWN\n"; break;
  }
  return LoopStatus::Continue;
}

}  // namespace

void resetProtocol() {
  releaseBoard();
  protocol = ProtocolState{};
  protocol.tickFrequency = counterFrequency();
}

int fallbackMove() {
  const int cells = boardCells();
  // Under renju Morvel as black passes over its forbidden points, unless
  // every free cell is one.
  const auto allowed = [](int c) { return !sideX.hasForbiddenPoints || !isForbidden(stoneGrid, c, sideX.stoneCode); };
  for (int c = 0; c < cells; ++c) {
    if (protocol.occupied[c] == 0 && !protocol.stoneAt[c] && allowed(c)) return c;
  }
  for (int c = 0; c < cells; ++c) {
    if (!protocol.stoneAt[c] && allowed(c)) return c;
  }
  for (int c = 0; c < cells; ++c) {
    if (!protocol.stoneAt[c]) return c;
  }
  return -1;
}

CommandLoop::CommandLoop(std::ostream& out) : out_(out) {
  resetProtocol();
  thinkOutput = &out;
}

LoopStatus CommandLoop::run(const Command& command) {
  LoopStatus status = dispatch(command, out_);
  out_.flush();
  // A manager that closed our output can read no reply any more: end as if
  // it had sent END, instead of thinking on for nobody.
  if (!out_) status = LoopStatus::End;
  if (status == LoopStatus::End) releaseBoard();
  return status;
}

std::size_t CommandLoop::feedOne(std::string_view bytes) {
  ranCommand_ = false;
  if (status_ == LoopStatus::End) return 0;
  const std::size_t read = reader_.take(bytes);
  if (reader_.hasCommand()) {
    ranCommand_ = true;
    status_ = run(reader_.command());
    reader_.clearCommand();
  }
  return read;
}

LoopStatus CommandLoop::feed(std::string_view bytes) {
  while (!bytes.empty() && status_ == LoopStatus::Continue) bytes.remove_prefix(feedOne(bytes));
  return status_;
}

LoopStatus CommandLoop::endInput() {
  ranCommand_ = false;
  if (status_ == LoopStatus::End) return status_;
  reader_.endInput();
  if (reader_.hasCommand()) {
    ranCommand_ = true;
    status_ = run(reader_.command());
    reader_.clearCommand();
    return status_;
  }
  // Nothing more will come: the end of input ends the program as END does.
  out_.flush();
  releaseBoard();
  status_ = LoopStatus::End;
  return status_;
}

int runCommandLoop(std::istream& in, std::ostream& out) {
  CommandLoop loop(out);
  std::streambuf* buf = in.rdbuf();
  // A line at a time, at most a chunk of it: a manager waits for the reply
  // to each line, so nothing may wait for more input than the line.
  constexpr std::size_t kChunk = 4096;
  char chunk[kChunk];
  for (;;) {
    std::size_t n = 0;
    int c = 0;
    while (n < kChunk && (c = buf->sbumpc()) != std::char_traits<char>::eof()) {
      chunk[n++] = static_cast<char>(c);
      if (c == '\n') break;
    }
    if (n > 0 && loop.feed(std::string_view(chunk, n)) == LoopStatus::End) return 0;
    if (c == std::char_traits<char>::eof()) {
      while (loop.endInput() == LoopStatus::Continue) {
      }
      return 0;
    }
  }
}

}  // namespace morvel
