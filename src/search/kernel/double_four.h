#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"
#include "search/kernel/window_sets.h"

namespace morvel {

// Names the double-four point that a mate check scored 7997 - ply: with an
// opponent four only the forced block counts, otherwise the first pair in
// rank order. Leaves move unchanged when no pair qualifies.
void findDoubleFourMove(const SideState& mover, const SideState& other, int ply, int& move);

// The same under renju: black's move is the first pair's cell that black
// may play.
void findAllowedDoubleFourMove(const SideState& mover, const SideState& other, int ply, int& move);

// Whether side may play the shared cell of its double-four pair a, b (two
// of its window sets). Only renju's black may not, and not always: two fours
// on two lines are a double four; on one line they may be a straight four,
// and the test of the cell decides.
inline bool allowedDoubleFourPair(const SideState& side, const CellSet& a, const CellSet& b) {
  if (!side.hasForbiddenPoints) return true;
  if (windowDirection[side.windowOrigin[&a - side.windows]] != windowDirection[side.windowOrigin[&b - side.windows]]) {
    return false;
  }
  return !forbiddenMove<SearchRule::renju>(side, sharedCell(a, b));
}

// The cells that lie in the three cells of every double-four pair of side
// whose shared cell side may play: under renju a black double four that is
// forbidden threatens nothing. Free style's cellsMeetingEveryDoubleFour
// (window_sets.h) under the other rules.
void cellsMeetingEveryAllowedDoubleFour(const SideState& side, CellSet& set);

template <SearchRule rule>
inline void cellsMeetingEveryDoubleFourFor(const SideState& side, CellSet& set) {
  if constexpr (rule == SearchRule::renju) {
    cellsMeetingEveryAllowedDoubleFour(side, set);
  } else {
    cellsMeetingEveryDoubleFour(side, set);
  }
}

}  // namespace morvel
