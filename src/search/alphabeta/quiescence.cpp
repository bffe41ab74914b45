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

int quiescenceAfterQuietStone(SideState& mover, SideState& other, int slot, int alpha, int beta, int ply) {
  LeafStone leaf;
  if (!placeLeafStone(mover, other, slot, leaf)) return quiescenceAfterStone(mover, other, slot, alpha, beta, ply);
  // As quiescenceNode at a leaf, for other to move.
  ++searchNodeCount;
  int lowered[kMaxWindowsPerCell];
  for (int i = 0; i < leaf.loweredCount; ++i) lowered[i] = mover.cellWindows[slot][leaf.loweredListPos[i]];
  OtherThreats moverThreats;
  int v = parryCheckAfterQuietStone(other, mover, lowered, leaf.loweredCount, ply, moverThreats);
  if (v == 0) {
    v = weightedWindowCounts(other, mover) + leaf.evaluationShift + quietMultiThreatTerm(moverThreats);
    if (alpha - 2 < v && v < beta + 2) v += drawRandom() % 5 - 2;
  }
  undoLeafStone(mover, other, leaf);
  return v;
}

template int quiescenceNode<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);
template int quiescenceAfterStone<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);

}  // namespace morvel
