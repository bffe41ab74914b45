#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// Value of a position at the search horizon, seen from the side to move:
// forced outcomes from the parry check, then the blocks of the opponent's
// fours played out, then a weighted window count with the multi-threat term
// and, near the bounds, a small random term. evaluationShift corrects the
// window count after a stone placed by placeLeafStone, whose windows left
// alone would have shifted it by that much; 0 after any other stone.
template <SearchRule rule = SearchRule::freeStyle>
int quiescenceNode(SideState& mover, SideState& other, int alpha, int beta, int ply, int evaluationShift = 0);

// The value of quiescenceNode for other to move at ply, after a stone of
// mover's side on slot (taken back before returning).
template <SearchRule rule = SearchRule::freeStyle>
int quiescenceAfterStone(SideState& mover, SideState& other, int slot, int alpha, int beta, int ply);

// quiescenceAfterStone for a stone of a quiet free-style frontier node, one
// where neither side has a four or a double-four point: a leaf stone there
// needs no mate check after it, and only the double fours that hold the
// windows it lowered can be threats.
int quiescenceAfterQuietStone(SideState& mover, SideState& other, int slot, int alpha, int beta, int ply);

extern template int quiescenceNode<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);
extern template int quiescenceAfterStone<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);
extern template int quiescenceNode<SearchRule::exactFive>(SideState&, SideState&, int, int, int, int);
extern template int quiescenceAfterStone<SearchRule::exactFive>(SideState&, SideState&, int, int, int, int);
extern template int quiescenceNode<SearchRule::renju>(SideState&, SideState&, int, int, int, int);
extern template int quiescenceAfterStone<SearchRule::renju>(SideState&, SideState&, int, int, int, int);

// The weighted count of both sides' windows of need 1 to 4, the static value
// of a quiet position before the multi-threat term.
int weightedWindowCounts(const SideState& mover, const SideState& other);

}  // namespace morvel
