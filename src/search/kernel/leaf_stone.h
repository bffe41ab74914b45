#pragma once
// A trial stone for a leaf evaluation only. The value of a quiet leaf reads
// the windows of need 2 and less (their sets and their order) and the sizes
// of the buckets of need 1 to 4; nothing else. And no search ever depends on
// the order of windows inside the buckets of need 3 and more: it only unites
// their sets. So a stone whose children read no more than that may move only
// the windows that enter or leave the low buckets, exactly as placeStone
// would, and leave every other window where it is, keeping what their moves
// would do to the bucket sizes as a correction to the evaluation. The low
// buckets end up in exactly the order placeStone and undoStone would leave
// them in; the high buckets keep the same windows in some other order.
#include "model/board.h"
#include "search/kernel/stone.h"

namespace morvel {

struct LeafStone {
  int raised[kMaxWindowsPerCell];  // per window of the other side's list: steps raised (0: left alone)
  int slot;
  // What the windows left alone change in the weighted window counts, as
  // seen by the side to move after the stone.
  int evaluationShift;
};

// Places a stone of mover's side on slot for a leaf, when it is one whose
// leaf is quiet: mover has no four and makes none with this stone. Returns
// false, having changed nothing, when it is not; the caller places a real
// stone then.
inline bool placeLeafStone(SideState& mover, SideState& other, int slot, LeafStone& leaf) {
  if (mover.bucketStart[2] != 0) return false;
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  for (int i = 0; i < moverCount; ++i) {
    if (mover.need[moverList[i]] <= 2) return false;
  }
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const int word = memberWord(slot);
  const SetWord bit = memberBit(slot);
  // Seen by the other side, who moves next: mover's windows are "theirs".
  int shift = 0;
  for (int i = 0; i < moverCount; ++i) {
    const int w = moverList[i];
    const int k = moverRank.need[w];
    if (k == 3) {
      rank_detail::lowerByOne(moverRank, w);
      mover.windowWords[w * mover.windowStride + word] &= ~bit;
    } else if (k == 4) {
      shift += secondSideWeight[4] - secondSideWeight[3];
    } else if (k == 5) {
      shift -= secondSideWeight[4];
    }
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  for (int j = 0; j < otherCount; ++j) {
    const int w = otherList[j];
    const int k = otherRank.need[w];
    leaf.raised[j] = 0;
    if (k <= 2) {
      leaf.raised[j] = 6 - k;
      rank_detail::raiseToLimit(otherRank, w, 6 - k, 6);
    } else if (k <= 4) {
      shift -= firstSideWeight[k];
    }
  }
  leaf.slot = slot;
  leaf.evaluationShift = shift;
  return true;
}

// Takes back a stone that placeLeafStone placed.
inline void undoLeafStone(SideState& mover, SideState& other, const LeafStone& leaf) {
  const int slot = leaf.slot;
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  const int word = memberWord(slot);
  const SetWord bit = memberBit(slot);
  // The stone lowered exactly the windows that now need 2.
  for (int i = 0; i < moverCount; ++i) {
    const int w = moverList[i];
    if (moverRank.need[w] != 2) continue;
    rank_detail::restoreLowered(moverRank, w);
    mover.windowWords[w * mover.windowStride + word] |= bit;
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  for (int j = 0; j < otherCount; ++j) {
    if (leaf.raised[j] > 0) rank_detail::restoreRaised(otherRank, otherList[j], leaf.raised[j]);
  }
}

}  // namespace morvel
