#include "search/alphabeta/quiescence_search.h"

namespace morvel {

int weightedWindowCounts(const SideState& mover, const SideState& other) {
  int e = evalBase;
  for (int k = 1; k <= 4; ++k) {
    const int own = mover.bucketStart[k + 1] - mover.bucketStart[k];
    const int theirs = other.bucketStart[k + 1] - other.bucketStart[k];
    e += own * firstSideWeight[k] - theirs * secondSideWeight[k];
  }
  return e;
}

template int quiescenceNode<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);
template int quiescenceAfterStone<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);

}  // namespace morvel
