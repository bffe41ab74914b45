#pragma once
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// Width of the alpha-beta search: the root list length and the number of
// best-scored candidates every node tries before the replies of its children.
inline int searchWidth = 4;

// Negamax node between the root and the frontier (1 <= ply <= maxPly - 2).
// bestMove receives the move that last raised alpha, or the double-four
// point when the mate check finds one.
// kTraceLine: the same search, visiting the same nodes, that also keeps the
// line of best moves from this ply on in principalLines (principal_line.h).
// rule: the build of the searches (search_rule.h).
template <bool kTraceLine, SearchRule rule = SearchRule::freeStyle>
int alphaBetaSearch(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta, int& bestMove);
#define MORVEL_ALPHA_BETA_BUILD(line, rule) \
  template int alphaBetaSearch<line, rule>(SideState&, SideState&, int, int, int, int, int&)
extern MORVEL_ALPHA_BETA_BUILD(false, SearchRule::freeStyle);
extern MORVEL_ALPHA_BETA_BUILD(true, SearchRule::freeStyle);
extern MORVEL_ALPHA_BETA_BUILD(false, SearchRule::exactFive);
extern MORVEL_ALPHA_BETA_BUILD(true, SearchRule::exactFive);
extern MORVEL_ALPHA_BETA_BUILD(false, SearchRule::renju);
extern MORVEL_ALPHA_BETA_BUILD(true, SearchRule::renju);

template <SearchRule rule = SearchRule::freeStyle>
inline int alphaBetaNode(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta, int& bestMove) {
  return alphaBetaSearch<false, rule>(mover, other, ply, maxPly, alpha, beta, bestMove);
}

template <SearchRule rule = SearchRule::freeStyle>
inline int alphaBetaNodeTracingLine(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta,
                                    int& bestMove) {
  return alphaBetaSearch<true, rule>(mover, other, ply, maxPly, alpha, beta, bestMove);
}

}  // namespace morvel
