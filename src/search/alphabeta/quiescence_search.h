#pragma once
// The bodies of the quiescence search, per rule; quiescence.cpp instantiates
// free style's and other_builds.cpp the rest. Include only there.
#include "platform/random.h"
#include "search/alphabeta/quiescence.h"
#include "search/kernel/leaf_stone.h"
#include "search/kernel/node_counter.h"
#include "search/kernel/multi_threat.h"
#include "search/kernel/parry_check.h"
#include "search/kernel/stone.h"

namespace morvel {

// A leaf stone leaves its side without fours, so after one the block below is
// never played and the shift only ever meets the quiet evaluation.
template <SearchRule rule>
int quiescenceNode(SideState& mover, SideState& other, int alpha, int beta, int ply, int evaluationShift) {
  ++searchNodeCount;
  OtherThreats otherThreats;
  // Under renju a block that black may not play has already lost here.
  const int decided = parryCheck<rule>(mover, other, ply, otherThreats);
  if (decided != 0) return decided;
  if (other.bucketStart[2] != 0) {
    // Each block here made a new four for the blocker; a chain long enough to
    // run out of scratch sets is called undecided.
    if (ply + 1 >= kPlySetCount) return 0;
    const int block = firstMember(other.windows[other.rankOrder[0]]);
    // The same bounds, not negated: they only decide about the random term.
    return -quiescenceAfterStone<rule>(mover, other, block, alpha, beta, ply + 1);
  }
  // The parry check has already weighed the threats of the side that moved.
  int e = weightedWindowCounts(mover, other) + evaluationShift + quietMultiThreatTerm(otherThreats);
  if (alpha - 2 < e && e < beta + 2) e += drawRandom() % 5 - 2;
  return e;
}

// Most of these positions are quiet, and a quiet one needs only the windows
// that the stone moves into or out of the low buckets.
template <SearchRule rule>
int quiescenceAfterStone(SideState& mover, SideState& other, int slot, int alpha, int beta, int ply) {
  LeafStoneFor<rule> leaf;
  if (placeLeafStone<rule>(mover, other, slot, leaf)) {
    const int v = quiescenceNode<rule>(other, mover, alpha, beta, ply, leaf.evaluationShift);
    undoLeafStone<rule>(mover, other, leaf);
    return v;
  }
  UndoRecordFor<rule> record;
  placeStone<rule>(mover, other, slot, 6, record);
  const int v = quiescenceNode<rule>(other, mover, alpha, beta, ply);
  undoStone<rule>(mover, other, record);
  return v;
}

}  // namespace morvel
