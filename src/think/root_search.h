#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// One depth iteration over the root list (which grows by the opponent's best
// replies, never by the excluded slots: lines already found when a think
// looks for several). Keeps the best move in bestSlot; stops between root
// moves once the hard budget is spent and a move is known.
template <SearchRule rule = SearchRule::freeStyle>
int rootSearch(SideState& mover, SideState& other, int* rootList, int length, int* refutations, int depth,
               int lowerBound, int upperBound, const int* excluded = nullptr, int excludedCount = 0);

}  // namespace morvel
