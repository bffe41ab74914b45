#pragma once
#include <iosfwd>

#include "platform/clock.h"

namespace morvel {

// Where a think step announces a forced win; the command loop points it at
// its own output so that the announcement precedes the move.
inline std::ostream* thinkOutput = nullptr;

// A schedule fixed in advance instead of the one derived from the clock, so
// that tests and benchmarks search the same tree on every machine.
struct FixedSchedule {
  int winNodeLimit;
  int refuteNodeLimit;
  int maxDepth;  // deepest root-search iteration
};
inline const FixedSchedule* fixedSchedule = nullptr;

// A board program's level, set by the command loop: at most `nodes` nodes
// a think (the searches stop at their first look at the clock past them)
// and root iterations no deeper than `depth`; 0 is no cap. Neither binds
// the time limits, which still end a think first when they come first.
struct ThinkCaps {
  int nodes = 0;
  int depth = 0;
  int strength = 100;  // a level below full strength (level.h)
};
inline ThinkCaps thinkCaps;

// Root scoring and the immediate answers alone take hundreds of nodes, and
// the searches look at their budgets only every few thousand: a smaller
// node cap would end every think before its first root move.
constexpr int kLeastNodeCap = 10000;
// The root iterations go 6, 8, ... 14; a capped think runs only the even
// depths up to its cap, or a single iteration below 6, never below 3.
constexpr int kFirstIteration = 6;
constexpr int kShallowestIteration = 3;

// How many best root moves a think finds, each with its score and line
// (YXNBEST); it plays the best. 1 is the engine's own single line.
constexpr int kMaxLines = 10;
inline int thinkLines = 1;

// Chooses the move of side ('X' the engine, anything else the opponent) in the
// current position. Returns the cell index, or -1 when it has no move.
int think(char side, Ticks turnBudget, Ticks leftBudget);

}  // namespace morvel
