#pragma once
#include "model/board.h"

namespace morvel {

// Width of the alpha-beta search: the root list length and the number of
// best-scored candidates every node tries before the replies of its children.
inline int searchWidth = 4;

// Negamax node between the root and the frontier (1 <= ply <= maxPly - 2).
// bestMove receives the move that last raised alpha, or the double-four
// point when the mate check finds one.
// kTraceLine: the same search, visiting the same nodes, that also keeps the
// line of best moves from this ply on in principalLines (principal_line.h).
template <bool kTraceLine>
int alphaBetaSearch(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta, int& bestMove);
extern template int alphaBetaSearch<false>(SideState&, SideState&, int, int, int, int, int&);
extern template int alphaBetaSearch<true>(SideState&, SideState&, int, int, int, int, int&);

inline int alphaBetaNode(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta, int& bestMove) {
  return alphaBetaSearch<false>(mover, other, ply, maxPly, alpha, beta, bestMove);
}

inline int alphaBetaNodeTracingLine(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta,
                                    int& bestMove) {
  return alphaBetaSearch<true>(mover, other, ply, maxPly, alpha, beta, bestMove);
}

}  // namespace morvel
