#pragma once
// Splits the manager's input into whole commands as it arrives, in pieces of
// any size: a pipe read, a line a worker was sent, a single byte. A command
// is handed on only once all of it has arrived: its argument word, the rest
// of an INFO line, a BOARD block up to DONE. Nothing is buffered beyond one
// command: words and INFO lines longer than their limit are consumed whole
// and flagged or cut, and a BOARD block keeps at most one more stone than a
// board has cells, which is enough to find its first faulty line. The end of
// input is told separately, and completes a command that waits for more.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/board.h"
#include "protocol/input.h"

namespace morvel {

// The managers' commands, then the words that analysis boards add (the YX
// words, STOP, TAKEBACK).
enum class CommandKind {
  Start,
  Info,
  Turn,
  Begin,
  Play,
  Board,
  Restart,
  End,
  RectStart,
  About,
  ShowForbidden,
  SetPosition,
  ShowInfo,
  HashClear,
  Stop,
  Takeback,
  DatabaseQuery,
  BestLines,
  Unknown
};

// The protocol's command words, matched without regard to case; an overlong
// word is no command.
CommandKind commandKindOf(const Word& word);

// Whether the command's block of lines runs up to DONE: BOARD, YXBOARD and
// a board's database query.
bool takesBlock(CommandKind kind);

// The x,y,owner lines of a BOARD block as read, checked against the board
// only when the command is carried out.
struct BoardLines {
  int values[kMaxCells + 1][3];
  int count = 0;
  int malformedAt = -1;  // index of the first line that is no x,y,owner, or -1
  bool done = false;     // DONE arrived; false when the input ended first
};

struct Command {
  CommandKind kind = CommandKind::Unknown;
  Word argument;         // START, RECTSTART, TURN, TAKEBACK, YXNBEST: the word after the command
  std::string infoLine;  // INFO: the rest of the line, cut at its limit
  BoardLines board;      // BOARD, YXBOARD
};

class CommandReader {
 public:
  // Reads bytes until a command is complete or they run out; returns how
  // many it read. A complete command waits in command() until taken.
  std::size_t take(std::string_view bytes);
  // No more input comes: completes a command still waiting for more.
  void endInput();

  bool hasCommand() const { return complete_; }
  const Command& command() const { return command_; }
  void clearCommand();

 private:
  enum class Expect { CommandWord, Argument, InfoLine, BoardWord };

  void takeByte(char c);
  void finishWord();
  void completeWord(const Word& word);
  void addBoardLine(const Word& word);
  std::size_t wordLimit() const;

  Expect expect_ = Expect::CommandWord;
  Word word_;
  bool inWord_ = false;
  Command command_;
  bool complete_ = false;
};

}  // namespace morvel
