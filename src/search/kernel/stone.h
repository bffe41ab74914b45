#pragma once
// Trial stones of the searches. A placement lowers the mover's windows
// through the slot by one and kills the other side's by raising them to the
// limit; the windows stay sorted by need in rankOrder, so that every search
// finds the windows of one need as one stretch of positions. The exact swap
// steps decide which window of a bucket a search meets first after an undo,
// so they are part of the search's behaviour; but no search reads the order
// inside the buckets of need 3 and more, only which windows they hold, so a
// stone that moved windows only there may be taken back in another order.
//
// Under exact five a stone also kills the mover's own windows that it would
// stretch to six, raising them to the limit like the other side's. Those
// kills come after everything else a placement does, each window in the
// order of the slot's extendedWindows list, and the undo takes them back
// first, in the same order, before the rest as under free style.
#include <type_traits>

#include "model/board.h"
#include "search/kernel/ranking_check.h"
#include "search/kernel/search_rule.h"
#include "search/kernel/slot_gains.h"

namespace morvel {

struct UndoRecord {
  int raiseBy[kMaxWindowsPerCell];  // per window of the other side's list: steps raised (<= 0: untouched)
  int slot;
  int limit;
  bool reachedLowBuckets;  // some window entered or left the buckets of need 2 and less
};

// Exact five's record also keeps what the stone did to its own side's
// windows; free style's searches keep their records, and stack frames, as
// small as they were.
struct ExactFiveUndoRecord : UndoRecord {
  int killedBy[kMaxWindowsExtendedPerCell];  // per window of the mover's extendedWindows list, as raiseBy
};

template <SearchRule rule>
using UndoRecordFor = std::conditional_t<killsOwnWindows(rule), ExactFiveUndoRecord, UndoRecord>;

namespace rank_detail {

// The four moves of one window inside its side's ranking, on the side's four
// ranking arrays (which never overlap).
struct Ranking {
  int* __restrict need;
  int* __restrict order;
  int* __restrict pos;
  int* __restrict start;
};

inline Ranking rankingOf(SideState& side) {
  return {side.need, side.rankOrder, side.rankPos, side.bucketStart};
}

// Window w goes from position from to position to, and the window at to
// takes its place.
inline void exchange(const Ranking& r, int w, int from, int to) {
  const int displaced = r.order[to];
  r.order[from] = displaced;
  r.pos[displaced] = from;
  r.order[to] = w;
  r.pos[w] = to;
}

// A window that already stands at the edge of its bucket where it is to
// cross needs no swap, and its own order and position stay as they are.
inline void lowerByOne(const Ranking& r, int w) {
  const int k = r.need[w];
  const int p = r.pos[w];
  const int f = r.start[k];
  if (p != f) exchange(r, w, p, f);
  r.start[k] = f + 1;
  r.need[w] = k - 1;
}

inline void restoreLowered(const Ranking& r, int w) {
  const int k = r.need[w];
  const int p = r.pos[w];
  const int l = r.start[k + 1] - 1;
  if (p != l) exchange(r, w, p, l);
  r.start[k + 1] = l;
  r.need[w] = k + 1;
}

// One step is the commonest raise (an untouched window killed) and the
// commonest restore; a single step up is the move that takes back a
// lowering, a single step down the lowering itself, without the step loop.
inline void raiseToLimit(const Ranking& r, int w, int d, int limit) {
  if (d == 1) {
    restoreLowered(r, w);
    return;
  }
  int p = r.pos[w];
  int k = r.need[w];
  for (int step = 0; step < d; ++step, ++k) {
    const int l = r.start[k + 1] - 1;
    if (p != l) {
      const int last = r.order[l];
      r.order[p] = last;
      r.pos[last] = p;
    }
    r.start[k + 1] = l;
    p = l;
  }
  r.order[p] = w;
  r.pos[w] = p;
  r.need[w] = limit;
}

inline void restoreRaised(const Ranking& r, int w, int d) {
  if (d == 1) {
    lowerByOne(r, w);
    return;
  }
  int p = r.pos[w];
  int k = r.need[w];
  for (int step = 0; step < d; ++step, --k) {
    const int f = r.start[k];
    if (p != f) {
      const int first = r.order[f];
      r.order[p] = first;
      r.pos[first] = p;
    }
    r.start[k] = f + 1;
    p = f;
  }
  r.order[p] = w;
  r.pos[w] = p;
  r.need[w] -= d;
}

// One bucket start held in a register across the moves of one stone that
// all cross the same edge; written back when another edge comes up.
class HeldStart {
 public:
  explicit HeldStart(const Ranking& r) : r_(r) {}

  // restoreLowered for w of need k.
  void restoreLowered(int w, int k) {
    hold(k + 1);
    const int p = r_.pos[w];
    const int l = value_ - 1;
    if (p != l) exchange(r_, w, p, l);
    value_ = l;
    r_.need[w] = k + 1;
  }

  // lowerByOne for w of need k.
  void lowerByOne(int w, int k) {
    hold(k);
    const int p = r_.pos[w];
    const int f = value_;
    if (p != f) exchange(r_, w, p, f);
    value_ = f + 1;
    r_.need[w] = k - 1;
  }

  void release() {
    if (index_ >= 0) r_.start[index_] = value_;
    index_ = -1;
  }

 private:
  void hold(int index) {
    if (index == index_) return;
    release();
    index_ = index;
    value_ = r_.start[index];
  }

  const Ranking& r_;
  int index_ = -1;
  int value_ = 0;
};

}  // namespace rank_detail

// The slot's bit in one side's window sets, reached through the flat word
// array: window w's word is stride words past window 0's.
struct SlotBit {
  SetWord* word0;
  int stride;
  SetWord bit;
  void removeFrom(int w) const { word0[w * stride] &= ~bit; }
  void addTo(int w) const { word0[w * stride] |= bit; }
};

inline SlotBit slotBitOf(const SideState& side, int slot) {
  return {side.windowWords + memberWord(slot), side.windowStride, memberBit(slot)};
}

// The stone pair is always inlined into its callers: out of line, every
// call saved and restored registers around the hot loops (the free-style
// bench ran 4 % fewer instructions inlined).
//
// Puts a stone of mover's side on slot; windows whose need reached limit are
// dead for the search and are not advanced. kGains: the stone leads to an
// ordered node, and keeps the slot gains (at the searches' limit only).
template <SearchRule rule = SearchRule::freeStyle, bool kGains = false>
[[gnu::always_inline]] inline void placeStone(SideState& mover, SideState& other, int slot, int limit, UndoRecordFor<rule>& record) {
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  const SlotBit slotBit = slotBitOf(mover, slot);
  bool low = false;
  rank_detail::HeldStart held(moverRank);
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  // The two sides' rankings are apart: their moves interleave, two chains
  // of dependent loads at once, each side still in its list's order.
  const auto moveMover = [&](int i) {
    const int w = moverList[i];
    const int k = moverRank.need[w];
    if (k >= limit) return;
    low |= k <= 3;
    held.lowerByOne(w, k);
    slotBit.removeFrom(w);
    if constexpr (kGains) addWindowGains(mover, w, kGainChanges.lowering[k]);
  };
  const auto moveOther = [&](int j) {
    const int w = otherList[j];
    const int k = otherRank.need[w];
    const int d = limit - k;
    record.raiseBy[j] = d;
    if (d <= 0) return;
    low |= k <= 2;
    rank_detail::raiseToLimit(otherRank, w, d, limit);
    if constexpr (kGains) addWindowGains(other, w, kGainChanges.killing[k]);
  };
  const int both = moverCount < otherCount ? moverCount : otherCount;
  for (int i = 0; i < both; ++i) {
    moveMover(i);
    moveOther(i);
  }
  for (int i = both; i < moverCount; ++i) moveMover(i);
  held.release();
  for (int j = both; j < otherCount; ++j) moveOther(j);
  if constexpr (killsOwnWindows(rule)) {
    const int* killedList = mover.extendedWindows[slot];
    for (int i = 0; i < mover.extendedWindowCount[slot]; ++i) {
      const int w = killedList[i];
      const int k = moverRank.need[w];
      const int d = limit - k;
      record.killedBy[i] = d;
      if (d <= 0) continue;
      low |= k <= 2;
      rank_detail::raiseToLimit(moverRank, w, d, limit);
      if constexpr (kGains) addWindowGains(mover, w, kGainChanges.killing[k]);
    }
  }
  markTrialStone<rule>(mover, slot);
  record.slot = slot;
  record.limit = limit;
  record.reachedLowBuckets = low;
  if constexpr (kCheckRanking) checkBothAround(mover, other, slot, kWholeRanking, kWholeRanking, "placeStone");
  if constexpr (kCheckRanking && kGains) checkSlotGainsAround(mover, other, slot, "placeStone");
}

// Takes back the placement that filled record; bundles in the same order as
// for the placement, and placements and undos strictly nested.
template <SearchRule rule = SearchRule::freeStyle, bool kGains = false>
[[gnu::always_inline]] inline void undoStone(SideState& mover, SideState& other, const UndoRecordFor<rule>& record) {
  const int slot = record.slot;
  const int limit = record.limit;
  clearTrialStone<rule>(slot);
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  if constexpr (killsOwnWindows(rule)) {
    const int* killedList = mover.extendedWindows[slot];
    for (int i = 0; i < mover.extendedWindowCount[slot]; ++i) {
      if (record.killedBy[i] <= 0) continue;
      rank_detail::restoreRaised(moverRank, killedList[i], record.killedBy[i]);
      if constexpr (kGains) addWindowGains(mover, killedList[i], -kGainChanges.killing[limit - record.killedBy[i]]);
    }
  }
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  const SlotBit slotBit = slotBitOf(mover, slot);
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  if (record.reachedLowBuckets) {
    for (int i = 0; i < moverCount; ++i) {
      const int w = moverList[i];
      if (moverRank.need[w] >= limit) continue;
      rank_detail::restoreLowered(moverRank, w);
      slotBit.addTo(w);
      if constexpr (kGains) addWindowGains(mover, w, -kGainChanges.lowering[moverRank.need[w]]);
    }
    for (int j = 0; j < otherCount; ++j) {
      if (record.raiseBy[j] <= 0) continue;
      rank_detail::restoreRaised(otherRank, otherList[j], record.raiseBy[j]);
      if constexpr (kGains) addWindowGains(other, otherList[j], -kGainChanges.killing[limit - record.raiseBy[j]]);
    }
    if constexpr (kCheckRanking) checkBothAround(mover, other, slot, kWholeRanking, kWholeRanking, "undoStone");
    if constexpr (kCheckRanking && kGains) checkSlotGainsAround(mover, other, slot, "undoStone");
    return;
  }
  // Only the buckets of need 3 and more changed, whose order no search
  // reads: taken back last first, a window mostly stands at the edge it
  // crossed and goes back without a swap. Not always: the stones and
  // searches between a placement and its undo may leave those buckets in
  // another order, so the position is still read. Most of them cross one
  // and the same bucket edge, kept in a register meanwhile.
  rank_detail::HeldStart held(moverRank);
  for (int i = moverCount - 1; i >= 0; --i) {
    const int w = moverList[i];
    const int k = moverRank.need[w];
    if (k >= limit) continue;
    held.restoreLowered(w, k);
    slotBit.addTo(w);
    if constexpr (kGains) addWindowGains(mover, w, -kGainChanges.lowering[k + 1]);
  }
  held.release();
  rank_detail::HeldStart heldOther(otherRank);
  for (int j = otherCount - 1; j >= 0; --j) {
    const int d = record.raiseBy[j];
    if (d == 1) {
      heldOther.lowerByOne(otherList[j], limit);
    } else if (d > 1) {
      heldOther.release();
      rank_detail::restoreRaised(otherRank, otherList[j], d);
    }
    if constexpr (kGains) {
      if (d > 0) addWindowGains(other, otherList[j], -kGainChanges.killing[limit - d]);
    }
  }
  heldOther.release();
  if constexpr (kCheckRanking) checkBothAround(mover, other, slot, kWholeRanking, kWholeRanking, "a quick undoStone");
  if constexpr (kCheckRanking && kGains) checkSlotGainsAround(mover, other, slot, "a quick undoStone");
}

}  // namespace morvel
