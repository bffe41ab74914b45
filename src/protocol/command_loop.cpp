#include "protocol/command_loop.h"

#include <algorithm>
#include <string_view>

#include "model/apply_move.h"
#include "model/forbidden_point.h"
#include "platform/random.h"
#include "protocol/board_program_commands.h"
#include "protocol/input.h"
#include "protocol/input_poll.h"
#include "protocol/parse.h"
#include "protocol/protocol_game.h"
#include "think/think.h"
#include "think/think_report.h"

namespace morvel {

namespace {

constexpr const char* kSizeError = "ERROR board size must be in range 5..21";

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
  // A board program's level; 0 or less lifts the cap.
  if (equalsIgnoringCase(key, "max_node")) thinkCaps.nodes = value <= 0 ? 0 : std::max(value, kLeastNodeCap);
  if (equalsIgnoringCase(key, "max_depth")) thinkCaps.depth = value <= 0 ? 0 : value;
  if (equalsIgnoringCase(key, "strength")) thinkCaps.strength = std::clamp(value, 0, 100);
}

LoopStatus commandTurn(const Command& command, std::ostream& out) {
  const Word& word = command.argument;
  int xy[2];
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return LoopStatus::Continue;
  }
  if (word.overlong || !parseIntList(word.text, 2, xy)) {
    out << "ERROR expected TURN x,y\n";
    return LoopStatus::Continue;
  }
  int cell = 0;
  const char* reason = nullptr;
  if (!checkCell(xy[0], xy[1], cell, reason)) {
    out << reason << '\n';
    return LoopStatus::Continue;
  }
  settleBlack('O');
  playStone(cell, 'O');
  return answerWithEngineMove(out) ? LoopStatus::Continue : LoopStatus::End;
}

LoopStatus commandBegin(std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return LoopStatus::Continue;
  }
  const int first = drawRandom();
  const int second = drawRandom();
  int y = first % 5 + protocol.boardHeight / 2 - 2;
  int x = second % 5 + protocol.boardWidth / 2 - 2;
  // Renju's opening rule: black's first stone is the centre point.
  if (protocol.rule == GameRule::renju && protocol.stoneCount == 0) {
    x = protocol.boardWidth / 2;
    y = protocol.boardHeight / 2;
  }
  const int cell = x + y * protocol.boardWidth;
  if (protocol.stoneAt[cell] || forbiddenToMorvel(cell)) {
    // A BEGIN on a board that already has stones, where the drawn cell is
    // taken or (under renju) forbidden to Morvel: a real move instead.
    return answerWithEngineMove(out) ? LoopStatus::Continue : LoopStatus::End;
  }
  settleBlack('X');
  playStone(cell, 'X');
  writeMove(out, cell);
  return LoopStatus::Continue;
}

LoopStatus commandBoard(const Command& command, std::ostream& out) {
  // The input ended inside the block: nothing to answer.
  if (!command.board.done) return LoopStatus::End;
  if (!setPositionFromBlock(command, out)) return LoopStatus::Continue;
  return answerWithEngineMove(out) ? LoopStatus::Continue : LoopStatus::End;
}

void commandRestart(std::ostream& out) {
  if (!protocol.gameStarted) {
    out << kNoGameError << '\n';
    return;
  }
  releaseBoard();
  if (startGame(protocol.boardWidth, protocol.boardHeight, out)) out << "OK\n";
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
    case CommandKind::Turn: return commandTurn(command, out);
    case CommandKind::Begin: return commandBegin(out);
    case CommandKind::Board: return commandBoard(command, out);
    case CommandKind::Restart: commandRestart(out); break;
    case CommandKind::End: return LoopStatus::End;
    case CommandKind::RectStart: commandRectStart(command, out); break;
    case CommandKind::About: commandAbout(out); break;
    case CommandKind::ShowForbidden:
    case CommandKind::SetPosition:
    case CommandKind::ShowInfo:
    case CommandKind::HashClear:
    case CommandKind::Stop:
    case CommandKind::Takeback:
    case CommandKind::DatabaseQuery:
    case CommandKind::BestLines: return runBoardProgramCommand(command, out);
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
  thinkCaps = ThinkCaps{};
}

bool forbiddenToMorvel(int cell) { return sideX.hasForbiddenPoints && isForbidden(stoneGrid, cell, sideX.stoneCode); }

int fallbackMove() {
  const int cells = boardCells();
  // Under renju Morvel as black passes over its forbidden points, unless
  // every free cell is one.
  const auto allowed = [](int c) { return !forbiddenToMorvel(c); };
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
    // What a think read ahead comes before what is still in the stream.
    std::size_t n = takeHeldInput(chunk, kChunk);
    int c = 0;
    if (n == 0 && inputEndedDuringThink()) c = std::char_traits<char>::eof();
    const bool fromStream = n == 0 && c == 0;
    while (fromStream && n < kChunk && (c = buf->sbumpc()) != std::char_traits<char>::eof()) {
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
