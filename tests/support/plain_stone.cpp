/*
 * Applies and takes back one trial stone on two sides' need rankings, where rankOrder holds the
 * windows grouped into contiguous buckets by need, bucketStart[k] marks where bucket k begins, and
 * rankPos is the inverse of rankOrder. A window changes need only by crossing a bucket border: it
 * is swapped with the window at the bucket's edge, and that border moves by one. Placing lowers
 * the mover's live windows through the slot and raises the other side's, plus under exact five the
 * mover's stretched windows, to the limit. Each undo walks the same lists, so it needs the record
 * its place filled.
 */
#include "support/plain_stone.h"

#include <cstdio>
#include <cstdlib>

namespace morvel::testing {

namespace {

void moveTo(SideState& side, int window, int position) {
  side.rankOrder[position] = window;
  side.rankPos[window] = position;
}

// The window first in bucket k takes w's place and w takes the first place; moving the border up
// one then leaves w last in bucket k-1.
void lowerByOne(SideState& side, int w) {
  const int k = side.need[w];
  const int p = side.rankPos[w];
  const int f = side.bucketStart[k];
  if (p != f) moveTo(side, side.rankOrder[f], p);
  side.bucketStart[k] = f + 1;
  moveTo(side, w, f);
  side.need[w] = k - 1;
}

// Each step moves w to the last place of its bucket and the next border down over it. For example,
// need 4 at limit 6 gives d = 2 and two steps, ending with w first in bucket 6.
void raiseToLimit(SideState& side, int w, int d, int limit) {
  int p = side.rankPos[w];
  int k = side.need[w];
  for (int step = 0; step < d; ++step, ++k) {
    const int l = side.bucketStart[k + 1] - 1;
    if (p != l) moveTo(side, side.rankOrder[l], p);
    side.bucketStart[k + 1] = l;
    p = l;
  }
  moveTo(side, w, p);
  side.need[w] = limit;
}

// w goes to the last place of bucket k, and that bucket's upper border moves down over it, putting
// w back in bucket k+1.
void restoreLowered(SideState& side, int w) {
  const int k = side.need[w];
  const int p = side.rankPos[w];
  const int l = side.bucketStart[k + 1] - 1;
  if (p != l) moveTo(side, side.rankOrder[l], p);
  side.bucketStart[k + 1] = l;
  moveTo(side, w, l);
  side.need[w] = k + 1;
}

// The mirror of raiseToLimit: d steps down, each taking the first place of the bucket and moving
// its lower border up.
void restoreRaised(SideState& side, int w, int d) {
  int p = side.rankPos[w];
  int k = side.need[w];
  for (int step = 0; step < d; ++step, --k) {
    const int f = side.bucketStart[k];
    if (p != f) moveTo(side, side.rankOrder[f], p);
    side.bucketStart[k] = f + 1;
    p = f;
  }
  moveTo(side, w, p);
  side.need[w] -= d;
}

// Through windowWords, not windows: a shadow copy of a side (side_copy.h)
// has words of its own but shares the model's CellSet headers.
SetWord& slotWord(SideState& side, int w, int slot) {
  return side.windowWords[w * side.windowStride + memberWord(slot)];
}

}  // namespace

void plainPlaceStone(SideState& mover, SideState& other, int slot, int limit, ExactFiveUndoRecord& record) {
  bool low = false;
  for (int i = 0; i < mover.cellWindowCount[slot]; ++i) {
    const int w = mover.cellWindows[slot][i];
    // Windows at or above the limit are dead and stay untouched, here and in the undo.
    if (mover.need[w] >= limit) continue;
    low |= mover.need[w] <= 3;
    lowerByOne(mover, w);
    slotWord(mover, w, slot) &= ~memberBit(slot);
  }
  for (int j = 0; j < other.cellWindowCount[slot]; ++j) {
    const int w = other.cellWindows[slot][j];
    const int d = limit - other.need[w];
    // Written for every j, even when d <= 0, so that the undo can read the record by the same list
    // index.
    record.raiseBy[j] = d;
    if (d <= 0) continue;
    low |= other.need[w] <= 2;
    raiseToLimit(other, w, d, limit);
  }
  for (int i = 0; i < mover.extendedWindowCount[slot]; ++i) {
    const int w = mover.extendedWindows[slot][i];
    const int d = limit - mover.need[w];
    record.killedBy[i] = d;
    if (d <= 0) continue;
    low |= mover.need[w] <= 2;
    raiseToLimit(mover, w, d, limit);
  }
  record.slot = slot;
  record.limit = limit;
  record.reachedLowBuckets = low;
}

void plainUndoStone(SideState& mover, SideState& other, const ExactFiveUndoRecord& record) {
  const int slot = record.slot;
  // The stretched windows come back first, in the reverse of the order in which they were placed.
  for (int i = 0; i < mover.extendedWindowCount[slot]; ++i) {
    if (record.killedBy[i] > 0) restoreRaised(mover, mover.extendedWindows[slot][i], record.killedBy[i]);
  }
  for (int i = 0; i < mover.cellWindowCount[slot]; ++i) {
    const int w = mover.cellWindows[slot][i];
    if (mover.need[w] >= record.limit) continue;
    restoreLowered(mover, w);
    slotWord(mover, w, slot) |= memberBit(slot);
  }
  for (int j = 0; j < other.cellWindowCount[slot]; ++j) {
    if (record.raiseBy[j] > 0) restoreRaised(other, other.cellWindows[slot][j], record.raiseBy[j]);
  }
}

void plainPlaceStone(SideState& mover, SideState& other, int slot, int limit, UndoRecord& record) {
  // UndoRecord has no killedBy, so a stone that stretches its own side's windows cannot be
  // recorded here.
  if (mover.extendedWindowCount[slot] != 0) {
    std::fprintf(stderr, "a free-style record for a stone that kills windows of its own side\n");
    std::abort();
  }
  ExactFiveUndoRecord full;
  plainPlaceStone(mover, other, slot, limit, full);
  // The assignment keeps only the UndoRecord part of full.
  record = full;
}

void plainUndoStone(SideState& mover, SideState& other, const UndoRecord& record) {
  // killedBy stays unset here, but with no extended windows at the slot the undo never reads it.
  ExactFiveUndoRecord full;
  static_cast<UndoRecord&>(full) = record;
  plainUndoStone(mover, other, full);
}

}  // namespace morvel::testing
