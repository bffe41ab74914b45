#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// Recognises positions decided within the next three plies from the ranked
// windows alone: an opponent five, a four to complete, two opponent fours, or
// a double four (at once or with the forced block). 0 otherwise. Overwrites
// plySets[ply] on most paths.
int mateCheck(const SideState& mover, const SideState& other, int ply);

// The same under renju, where black may not play its forbidden points:
// black loses to a four whose block is forbidden to it, and wins by a
// double four only where the shared cell is allowed (a straight four).
// White's checks are free style's.
int renjuMateCheck(const SideState& mover, const SideState& other, int ply);

template <SearchRule rule>
inline int mateCheckFor(const SideState& mover, const SideState& other, int ply) {
  if constexpr (rule == SearchRule::renju) {
    return renjuMateCheck(mover, other, ply);
  } else {
    return mateCheck(mover, other, ply);
  }
}

}  // namespace morvel
