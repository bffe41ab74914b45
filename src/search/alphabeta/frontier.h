#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// The ply above the horizon: every cell of a small threat-based set, in slot
// order, each valued by the quiescence search.
// kTraceLine: the same, also keeping its move in principalLines
// (principal_line.h).
template <bool kTraceLine, SearchRule rule = SearchRule::freeStyle>
int frontierSearch(SideState& mover, SideState& other, int ply, int alpha, int beta, int& bestMove);
#define MORVEL_FRONTIER_BUILD(line, rule) \
  template int frontierSearch<line, rule>(SideState&, SideState&, int, int, int, int&)
extern MORVEL_FRONTIER_BUILD(false, SearchRule::freeStyle);
extern MORVEL_FRONTIER_BUILD(true, SearchRule::freeStyle);
extern MORVEL_FRONTIER_BUILD(false, SearchRule::exactFive);
extern MORVEL_FRONTIER_BUILD(true, SearchRule::exactFive);
extern MORVEL_FRONTIER_BUILD(false, SearchRule::renju);
extern MORVEL_FRONTIER_BUILD(true, SearchRule::renju);

template <SearchRule rule = SearchRule::freeStyle>
inline int frontierNode(SideState& mover, SideState& other, int ply, int alpha, int beta, int& bestMove) {
  return frontierSearch<false, rule>(mover, other, ply, alpha, beta, bestMove);
}

}  // namespace morvel
