#include "search/alphabeta/quiescence_search.h"

#include <cstdio>
#include <cstdlib>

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

namespace {

// In the checking builds: the value of a quiet child read without its
// stone, before the random term, against the stone placed and the full
// parry check.
[[maybe_unused]] void checkQuietChildValue(SideState& mover, SideState& other, int slot, int ply, int value) {
  LeafStone leaf;
  int placed = 0;
  if (placeLeafStone(mover, other, slot, leaf)) {
    OtherThreats threats;
    placed = parryCheck(other, mover, ply, threats);
    if (placed == 0) placed = weightedWindowCounts(other, mover) + leaf.evaluationShift + quietMultiThreatTerm(threats);
    undoLeafStone(mover, other, leaf);
  }
  if (placed != value) {
    std::fprintf(stderr, "quiet child check failed: %d read without the stone, %d with it (slot %d)\n", value, placed,
                 slot);
    std::abort();
  }
}

}  // namespace

int quiescenceAfterQuietStone(SideState& mover, SideState& other, int slot, int alpha, int beta, int ply) {
  LeafStoneReading reading;
  if (!readLeafStone(mover, other, slot, reading)) return quiescenceAfterStone(mover, other, slot, alpha, beta, ply);
  // As quiescenceNode after the stone, for other to move.
  ++searchNodeCount;
  // A stone that lowers no window to need 2 makes no threat: most do not.
  OtherThreats moverThreats = OtherThreats::AllMet;
  const int decided = reading.loweredCount == 0 ? 0
                      : parryCheckBeforeQuietStone(other, mover, slot, reading.lowered, reading.loweredCount, ply,
                                                   moverThreats);
  int v = decided != 0 ? decided
                       : weightedWindowCounts(other, mover) + reading.countsChange + quietMultiThreatTerm(moverThreats);
  if constexpr (kCheckRanking) checkQuietChildValue(mover, other, slot, ply, v);
  if (decided == 0 && alpha - 2 < v && v < beta + 2) v += drawRandom() % 5 - 2;
  return v;
}

template int quiescenceNode<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);
template int quiescenceAfterStone<SearchRule::freeStyle>(SideState&, SideState&, int, int, int, int);

}  // namespace morvel
