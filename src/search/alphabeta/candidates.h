#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// The cells an alpha-beta node may play, in ascending slot order, with an
// ordering score each (scores[i] for candidates[i]); the set itself is left
// in plySets[ply]. Returns how many.
// Under renju, black's forbidden double fours are no threat to answer.
template <SearchRule rule = SearchRule::freeStyle>
int generateScoredCandidates(const SideState& mover, const SideState& other, int* candidates, int ply,
                             int minCount, int* scores);

}  // namespace morvel
