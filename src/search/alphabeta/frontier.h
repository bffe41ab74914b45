#pragma once
#include "model/board.h"

namespace morvel {

// The ply above the horizon: every cell of a small threat-based set, in slot
// order, each valued by the quiescence search.
// kTraceLine: the same, also keeping its move in principalLines
// (principal_line.h).
template <bool kTraceLine>
int frontierSearch(SideState& mover, SideState& other, int ply, int alpha, int beta, int& bestMove);
extern template int frontierSearch<false>(SideState&, SideState&, int, int, int, int&);
extern template int frontierSearch<true>(SideState&, SideState&, int, int, int, int&);

inline int frontierNode(SideState& mover, SideState& other, int ply, int alpha, int beta, int& bestMove) {
  return frontierSearch<false>(mover, other, ply, alpha, beta, bestMove);
}

}  // namespace morvel
