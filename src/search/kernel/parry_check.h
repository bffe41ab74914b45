#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// What a parry check learnt of the threats of the side that has just moved.
enum class OtherThreats { Unknown, AllMet, NotAllMet };

// The mate check extended by one more pair of moves: when the side that has
// just moved holds threats (fours, double-four points) that no single stone
// meets, and the side to move has no counter-four whose forced block lands
// off the threats' key cells, the side to move is lost: lossAt(ply + 4).
// It also tells whether one stone meets all of the other side's threats,
// when it got as far as folding them, so that an evaluation of the same
// position need not fold them again.
int parryCheck(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats);

// The rest of the parry check, for a caller whose mate check of the same
// position has just come out 0.
int parryCheckPastMate(const SideState& mover, const SideState& other, int ply);

// Both under renju, where black meets the threats and makes its
// counter-four only on cells it may play.
int renjuParryCheck(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats);
int renjuParryCheckPastMate(const SideState& mover, const SideState& other, int ply);

template <SearchRule rule>
inline int parryCheckFor(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats) {
  if constexpr (rule == SearchRule::renju) {
    return renjuParryCheck(mover, other, ply, otherThreats);
  } else {
    return parryCheck(mover, other, ply, otherThreats);
  }
}

template <SearchRule rule>
inline int parryCheckPastMateFor(const SideState& mover, const SideState& other, int ply) {
  if constexpr (rule == SearchRule::renju) {
    return renjuParryCheckPastMate(mover, other, ply);
  } else {
    return parryCheckPastMate(mover, other, ply);
  }
}

}  // namespace morvel
