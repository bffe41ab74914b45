#pragma once
// Trial stones of the forced-win search. That search reads the windows of
// need 3 and less (their sets, the order of needs 0 to 2) and the bucket
// start of need 4, never anything above. So while it runs, the windows of
// need 4 and more are kept as one loose stretch at the end of the ranking:
// a window that moves between needs of 4 and more only changes its need, and
// one that crosses between 3 and 4 takes exactly the swap steps of
// placeStone at the stretch's front. Positions below the stretch hold the
// same windows in the same order as placeStone and undoStone would leave
// them; most of the windows a stone touches in this search never leave the
// stretch. settleLooseWindows sorts the stretch by need again once the
// search is over, in some order; no search reads the order inside buckets
// of need 3 and more.
#include "model/board.h"
#include "search/kernel/stone.h"

namespace morvel {

// The lowest need kept loose during the forced-win search.
constexpr int kLooseNeed = 4;

inline void placeThreatStone(SideState& mover, SideState& other, int slot, int limit, UndoRecord& record) {
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  SetWord* const slotWords = mover.windowWords + memberWord(slot);
  const int stride = mover.windowStride;
  const SetWord kept = ~memberBit(slot);
  for (int i = 0; i < moverCount; ++i) {
    const int w = moverList[i];
    const int k = moverRank.need[w];
    if (k >= limit) continue;
    if (k > kLooseNeed) {
      moverRank.need[w] = k - 1;
    } else {
      rank_detail::lowerByOne(moverRank, w);
    }
    slotWords[w * stride] &= kept;
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  const int ordered = limit < kLooseNeed ? limit : kLooseNeed;
  for (int j = 0; j < otherCount; ++j) {
    const int w = otherList[j];
    const int k = otherRank.need[w];
    const int d = limit - k;
    record.raised[j] = d;
    if (d <= 0) continue;
    if (k < ordered) rank_detail::raiseToLimit(otherRank, w, ordered - k, ordered);
    otherRank.need[w] = limit;
  }
  record.slot = slot;
  record.limit = limit;
}

inline void undoThreatStone(SideState& mover, SideState& other, const UndoRecord& record) {
  const int slot = record.slot;
  const int limit = record.limit;
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  SetWord* const slotWords = mover.windowWords + memberWord(slot);
  const int stride = mover.windowStride;
  const SetWord bit = memberBit(slot);
  for (int i = 0; i < moverCount; ++i) {
    const int w = moverList[i];
    const int k = moverRank.need[w];
    if (k >= limit) continue;
    if (k >= kLooseNeed) {
      moverRank.need[w] = k + 1;
    } else {
      rank_detail::restoreLowered(moverRank, w);
    }
    slotWords[w * stride] |= bit;
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  const int ordered = limit < kLooseNeed ? limit : kLooseNeed;
  for (int j = 0; j < otherCount; ++j) {
    const int d = record.raised[j];
    if (d <= 0) continue;
    const int w = otherList[j];
    const int k = limit - d;
    if (k < ordered) {
      otherRank.need[w] = ordered;
      rank_detail::restoreRaised(otherRank, w, ordered - k);
    } else {
      otherRank.need[w] = k;
    }
  }
}

// Sorts the loose stretch of side by need again: afterwards the ranking is
// whole, with the same bucket starts as before the search.
void settleLooseWindows(SideState& side);

}  // namespace morvel
