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
  int slot;
  // What the windows left alone change in the weighted window counts, as
  // seen by the side to move after the stone.
  int evaluationShift;
  // The windows moved, by their index in the slot's lists, in list order.
  int loweredCount;
  int loweredListPos[kMaxWindowsPerCell];
  int raisedCount;
  int raisedListPos[kMaxWindowsPerCell];
  int raisedSteps[kMaxWindowsPerCell];
};

// Exact five's leaf stone also keeps the mover's windows killed out of the
// low buckets, by their index in the slot's extendedWindows list.
struct ExactFiveLeafStone : LeafStone {
  int killedCount;
  int killedListPos[kMaxWindowsExtendedPerCell];
  int killedSteps[kMaxWindowsExtendedPerCell];
};

template <SearchRule rule>
using LeafStoneFor = std::conditional_t<killsOwnWindows(rule), ExactFiveLeafStone, LeafStone>;

namespace leaf_detail {

// Needs run from 0 to 6 in these searches; a table lookup by need keeps the
// many window moves that only shift the evaluation free of branches.
inline int clampNeed(int k) { return k < 6 ? k : 6; }

// What a leaf stone's windows left alone change in the weighted window
// counts, seen by the side that moves after it, by the need of the window
// before the stone. Seen by that side, the stone's own windows are
// "theirs": needs 4 and 5 step down. The other side's are its "own": needs
// 3 and 4 leave the counts.
struct LeafShifts {
  int their[7];
  int own[7];
};

inline LeafShifts leafShifts() {
  return {{0, 0, 0, 0, secondSideWeight[4] - secondSideWeight[3], -secondSideWeight[4], 0},
          {0, 0, 0, -firstSideWeight[3], -firstSideWeight[4], 0, 0}};
}

}  // namespace leaf_detail

// Places a stone of mover's side on slot for a leaf, when it is one whose
// leaf is quiet: mover has no four and makes none with this stone. Returns
// false, having changed nothing, when it is not; the caller places a real
// stone then. Under exact five the windows of its own side that the stone
// stretches to six die as well: those of need 2 are raised as placeStone
// raises them (after the rest, and taken back first), the others leave the
// counts through the shift.
template <SearchRule rule = SearchRule::freeStyle>
inline bool placeLeafStone(SideState& mover, SideState& other, int slot, LeafStoneFor<rule>& leaf) {
  if (mover.bucketStart[2] != 0) return false;
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  int moverNeeds[kMaxWindowsPerCell];
  bool quiet = true;
  for (int i = 0; i < moverCount; ++i) {
    moverNeeds[i] = leaf_detail::clampNeed(mover.need[moverList[i]]);
    quiet &= moverNeeds[i] > 2;
  }
  if (!quiet) return false;
  const leaf_detail::LeafShifts shifts = leaf_detail::leafShifts();
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const SlotBit slotBit = slotBitOf(mover, slot);
  int shift = 0;
  int loweredSoFar = 0;
  for (int i = 0; i < moverCount; ++i) {
    shift += shifts.their[moverNeeds[i]];
    if (moverNeeds[i] == 3) {
      const int w = moverList[i];
      rank_detail::lowerByOne(moverRank, w);
      slotBit.removeFrom(w);
      leaf.loweredListPos[loweredSoFar++] = i;
    }
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  int raisedSoFar = 0;
  for (int j = 0; j < otherCount; ++j) {
    const int w = otherList[j];
    const int k = leaf_detail::clampNeed(otherRank.need[w]);
    shift += shifts.own[k];
    if (k <= 2) {
      rank_detail::raiseToLimit(otherRank, w, 6 - k, 6);
      leaf.raisedListPos[raisedSoFar] = j;
      leaf.raisedSteps[raisedSoFar++] = 6 - k;
    }
  }
  if constexpr (killsOwnWindows(rule)) {
    // Killed, mover's windows leave the counts that the other side sees as
    // "theirs".
    const int killedShift[7] = {0, 0, 0, secondSideWeight[3], secondSideWeight[4], 0, 0};
    const int* killedList = mover.extendedWindows[slot];
    int killedSoFar = 0;
    for (int i = 0; i < mover.extendedWindowCount[slot]; ++i) {
      const int w = killedList[i];
      const int k = leaf_detail::clampNeed(moverRank.need[w]);
      shift += killedShift[k];
      if (k <= 2) {
        rank_detail::raiseToLimit(moverRank, w, 6 - k, 6);
        leaf.killedListPos[killedSoFar] = i;
        leaf.killedSteps[killedSoFar++] = 6 - k;
      }
    }
    leaf.killedCount = killedSoFar;
  }
  markTrialStone<rule>(mover, slot);
  leaf.slot = slot;
  leaf.evaluationShift = shift;
  leaf.loweredCount = loweredSoFar;
  leaf.raisedCount = raisedSoFar;
  if constexpr (kCheckRanking) checkBothAround(mover, other, slot, kWholeRanking, kWholeRanking, "placeLeafStone");
  return true;
}

// What a free-style leaf stone of mover's on slot would do, read without
// placing it, for a caller that only needs the value after it: the change
// to the weighted window counts seen by the other side (the windows it
// would move and the shift of those it would leave alone), and mover's
// windows it would lower to need 2. False when placeLeafStone would refuse
// the stone; mover must have no four.
struct LeafStoneReading {
  int countsChange;
  int loweredCount;
  int lowered[kMaxWindowsPerCell];
};

inline bool readLeafStone(const SideState& mover, const SideState& other, int slot, LeafStoneReading& reading) {
  if (mover.bucketStart[2] != 0) return false;
  const leaf_detail::LeafShifts shifts = leaf_detail::leafShifts();
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  int change = 0;
  int loweredSoFar = 0;
  for (int i = 0; i < moverCount; ++i) {
    const int w = moverList[i];
    const int k = leaf_detail::clampNeed(mover.need[w]);
    if (k <= 2) return false;
    change += shifts.their[k];
    if (k == 3) reading.lowered[loweredSoFar++] = w;
  }
  // Lowered, those leave mover's bucket 3 for its bucket 2.
  change += loweredSoFar * (secondSideWeight[3] - secondSideWeight[2]);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  for (int j = 0; j < otherCount; ++j) {
    const int k = leaf_detail::clampNeed(other.need[otherList[j]]);
    change += shifts.own[k];
    // Raised out of the counts, which hold needs 1 to 4.
    if (k >= 1 && k <= 2) change -= firstSideWeight[k];
  }
  reading.countsChange = change;
  reading.loweredCount = loweredSoFar;
  return true;
}

// Takes back a stone that placeLeafStone placed.
template <SearchRule rule = SearchRule::freeStyle>
inline void undoLeafStone(SideState& mover, SideState& other, const LeafStoneFor<rule>& leaf) {
  const int slot = leaf.slot;
  clearTrialStone<rule>(slot);
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  if constexpr (killsOwnWindows(rule)) {
    const int* killedList = mover.extendedWindows[slot];
    for (int i = 0; i < leaf.killedCount; ++i) {
      rank_detail::restoreRaised(moverRank, killedList[leaf.killedListPos[i]], leaf.killedSteps[i]);
    }
  }
  const int* moverList = mover.cellWindows[slot];
  const SlotBit slotBit = slotBitOf(mover, slot);
  for (int i = 0; i < leaf.loweredCount; ++i) {
    const int w = moverList[leaf.loweredListPos[i]];
    rank_detail::restoreLowered(moverRank, w);
    slotBit.addTo(w);
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  for (int j = 0; j < leaf.raisedCount; ++j) {
    rank_detail::restoreRaised(otherRank, otherList[leaf.raisedListPos[j]], leaf.raisedSteps[j]);
  }
  if constexpr (kCheckRanking) checkBothAround(mover, other, slot, kWholeRanking, kWholeRanking, "undoLeafStone");
}

}  // namespace morvel
