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
// Built per rule (search_rule.h): under renju black meets the threats and
// makes its counter-four only on cells it may play, and its double fours
// that it may not play threaten nothing.
template <SearchRule rule = SearchRule::freeStyle>
int parryCheck(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats);

// The parry check after a quiet free-style stone of other's on slot, read
// without placing it: where neither side has a four or a double-four point
// and the stone makes no four, the mate check after it cannot find
// anything (the stone only takes windows away from the side to move), and
// other's threats are the double fours that hold one of the listed
// windows, those the stone would lower to need 2.
int parryCheckBeforeQuietStone(const SideState& mover, const SideState& other, int slot, const int* lowered,
                               int loweredCount, int ply, OtherThreats& otherThreats);

// The rest of the parry check, for a caller whose mate check of the same
// position has just come out 0.
template <SearchRule rule = SearchRule::freeStyle>
int parryCheckPastMate(const SideState& mover, const SideState& other, int ply);

}  // namespace morvel
