#pragma once
// The brain's side of the Gomocup protocol: one command read, answered and
// flushed at a time.
#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

#include "model/board.h"
#include "model/game_rule.h"
#include "platform/clock.h"
#include "protocol/command_reader.h"

namespace morvel {

struct ProtocolState {
  int boardWidth = 0;
  int boardHeight = 0;
  bool gameStarted = false;
  // Stones put down since the last START: they decide the fallback move and
  // survive RESTART, so a restarted game avoids the old game's cells first.
  int occupied[kMaxCells] = {};
  // Stones of the game in progress: they decide what is a legal move. Their
  // order and owners let a TAKEBACK rebuild the game without one of them.
  bool stoneAt[kMaxCells] = {};
  char stoneOwner[kMaxCells] = {};
  int stoneOrder[kMaxCells] = {};
  int stoneCount = 0;
  // Under renju, the side named black when the game's first stone came.
  char black = 'X';
  Ticks tickFrequency = 0;
  Ticks turnBudget = 0;
  Ticks leftBudget = 0;
  // The rule last accepted by INFO rule; it lives across games, like the
  // time limits, and the model plays it from the first empty board on.
  GameRule rule = GameRule::freeStyle;
};

inline ProtocolState protocol;

enum class LoopStatus { Continue, End };

// Forgets every game and budget and reads the counter frequency again.
void resetProtocol();

// The loop fed with input as it arrives, in pieces of any size: every
// command is carried out, answered and flushed as soon as all of it has
// arrived. The native brain feeds it from a blocking read; a host that
// cannot block (a web worker) feeds it whatever it is sent.
class CommandLoop {
 public:
  // Forgets every game and budget; replies go to out.
  explicit CommandLoop(std::ostream& out);

  // Reads bytes up to the end of the next command and carries that out if
  // it is complete; returns how many bytes it read (0 once ended).
  std::size_t feedOne(std::string_view bytes);
  // Carries out every command the bytes complete.
  LoopStatus feed(std::string_view bytes);
  // No more input comes: carries out a command still waiting for more, as
  // it stands, and returns; once none is left, ends the loop. Call until
  // it returns End.
  LoopStatus endInput();

  // End after END, at the end of input, or once the output can no longer
  // be written.
  LoopStatus status() const { return status_; }
  // Whether the last feedOne or endInput carried out a command.
  bool ranCommand() const { return ranCommand_; }

 private:
  LoopStatus run(const Command& command);

  CommandReader reader_;
  std::ostream& out_;
  LoopStatus status_ = LoopStatus::Continue;
  bool ranCommand_ = false;
};

// Runs until END or the end of input, reading in as soon as a line has
// arrived; returns the exit status (always 0).
int runCommandLoop(std::istream& in, std::ostream& out);

// Lowest free cell, preferring cells no game since the last START has used
// and, for Morvel as black under renju, cells that are not forbidden; -1
// when the board is full.
int fallbackMove();

// Whether Morvel may not play the free cell: under renju as black, its
// forbidden points as the board stands.
bool forbiddenToMorvel(int cell);

}  // namespace morvel
