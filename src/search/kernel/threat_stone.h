#pragma once
// Trial stones of the forced-win search. That search reads the attacker's
// windows of need 3 and less (their sets, the order of needs 0 to 2) and the
// start of its need-4 bucket, and of the defender only the windows of need
// 2 and less and the start of its need-3 bucket; never anything above. So
// while it runs, each side's windows from its loose need up (4 for the
// attacker, 3 for the defender) are kept as one loose stretch at the end of
// its ranking: a window that moves inside the stretch only changes its need,
// and one that crosses the stretch's edge takes exactly the swap steps of
// placeStone at the stretch's front. The windows of need 2 and less stand
// in the order that placeStone and undoStone would leave them, and the
// attacker's need-3 bucket holds the same windows; most of the windows a
// stone touches in this search never leave the stretch. settleLooseWindows
// sorts the stretch by need again once the search is over, in some order;
// no search reads the order inside buckets of need 3 and more.
//
// Under exact five a stone also kills the mover's windows that it would
// stretch to six, exactly as it kills the other side's (raised to the front
// of the mover's loose stretch, then given the limit): after everything
// else, in the order of the slot's extendedWindows list, and taken back
// first by the undo, in the same order.
#include "model/board.h"
#include "search/kernel/stone.h"

namespace morvel {

// The lowest need kept loose during the forced-win search, by role.
constexpr int kAttackerLooseNeed = 4;
constexpr int kDefenderLooseNeed = 3;
// So what its stones keep exact of each role's ranking, and what the
// ranking check holds them to.
inline constexpr RankingRegime kAttackerReads{kAttackerLooseNeed};
inline constexpr RankingRegime kDefenderReads{kDefenderLooseNeed};

// What a threat stone moved, in the order it moved them: the undo visits
// only these, where most windows through a cell are dead at the search's
// small limits and a scan would pass over them again.
struct ThreatStoneRecord {
  int slot;
  int limit;
  int loweredCount;
  int loweredWindows[kMaxWindowsPerCell];
  int raisedCount;
  int raisedWindows[kMaxWindowsPerCell];
  int raisedFrom[kMaxWindowsPerCell];  // the need before the stone
};

// Exact five's record also keeps the mover's own windows killed, and their
// needs before.
struct ExactFiveThreatStoneRecord : ThreatStoneRecord {
  int killedCount;
  int killedWindows[kMaxWindowsExtendedPerCell];
  int killedFrom[kMaxWindowsExtendedPerCell];
};

template <SearchRule rule>
using ThreatStoneRecordFor =
    std::conditional_t<killsOwnWindows(rule), ExactFiveThreatStoneRecord, ThreatStoneRecord>;

namespace threat_stone_detail {

// A kill on a ranking whose stretch from loose up is kept loose: the steps
// the other side's windows take in placeThreatStone and undoThreatStone.
template <int loose>
inline void killWindow(const rank_detail::Ranking& rank, int w, int k, int limit) {
  const int ordered = limit < loose ? limit : loose;
  if (k < ordered) rank_detail::raiseToLimit(rank, w, ordered - k, ordered);
  rank.need[w] = limit;
}

template <int loose>
inline void restoreKilled(const rank_detail::Ranking& rank, int w, int k, int limit) {
  const int ordered = limit < loose ? limit : loose;
  if (k < ordered) {
    rank.need[w] = ordered;
    rank_detail::restoreRaised(rank, w, ordered - k);
  } else {
    rank.need[w] = k;
  }
}

// The mover's own kills, after the rest of a placement.
template <int moverLoose, SearchRule rule>
inline void killOwnWindows(SideState& mover, int slot, int limit, ThreatStoneRecordFor<rule>& record) {
  if constexpr (killsOwnWindows(rule)) {
    record.killedCount = 0;
    const rank_detail::Ranking rank = rank_detail::rankingOf(mover);
    const int* list = mover.extendedWindows[slot];
    for (int i = 0; i < mover.extendedWindowCount[slot]; ++i) {
      const int w = list[i];
      const int k = rank.need[w];
      if (k >= limit) continue;
      killWindow<moverLoose>(rank, w, k, limit);
      record.killedWindows[record.killedCount] = w;
      record.killedFrom[record.killedCount++] = k;
    }
  }
}

template <int moverLoose, SearchRule rule>
inline void restoreOwnWindows(SideState& mover, const ThreatStoneRecordFor<rule>& record) {
  if constexpr (killsOwnWindows(rule)) {
    const rank_detail::Ranking rank = rank_detail::rankingOf(mover);
    for (int i = 0; i < record.killedCount; ++i) {
      restoreKilled<moverLoose>(rank, record.killedWindows[i], record.killedFrom[i], record.limit);
    }
  }
}

}  // namespace threat_stone_detail

// The stones of both roles: moverLoose and otherLoose are the loose needs of
// the side that moves and of the other side.
template <int moverLoose, int otherLoose, SearchRule rule>
inline void placeThreatStone(SideState& mover, SideState& other, int slot, int limit,
                             ThreatStoneRecordFor<rule>& record) {
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const int* moverList = mover.cellWindows[slot];
  const int moverCount = mover.cellWindowCount[slot];
  const SlotBit slotBit = slotBitOf(mover, slot);
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int* otherList = other.cellWindows[slot];
  const int otherCount = other.cellWindowCount[slot];
  const int ordered = limit < otherLoose ? limit : otherLoose;
  int loweredSoFar = 0;
  int raisedSoFar = 0;
  // The two sides in step, as in placeStone.
  const auto moveMover = [&](int i) {
    const int w = moverList[i];
    const int k = moverRank.need[w];
    if (k >= limit) return;
    if (k > moverLoose) {
      moverRank.need[w] = k - 1;
    } else {
      rank_detail::lowerByOne(moverRank, w);
    }
    slotBit.removeFrom(w);
    record.loweredWindows[loweredSoFar++] = w;
  };
  const auto moveOther = [&](int j) {
    const int w = otherList[j];
    const int k = otherRank.need[w];
    if (k >= limit) return;
    if (k < ordered) rank_detail::raiseToLimit(otherRank, w, ordered - k, ordered);
    otherRank.need[w] = limit;
    record.raisedWindows[raisedSoFar] = w;
    record.raisedFrom[raisedSoFar++] = k;
  };
  const int both = moverCount < otherCount ? moverCount : otherCount;
  for (int i = 0; i < both; ++i) {
    moveMover(i);
    moveOther(i);
  }
  for (int i = both; i < moverCount; ++i) moveMover(i);
  for (int j = both; j < otherCount; ++j) moveOther(j);
  threat_stone_detail::killOwnWindows<moverLoose, rule>(mover, slot, limit, record);
  markTrialStone<rule>(mover, slot);
  record.slot = slot;
  record.limit = limit;
  record.loweredCount = loweredSoFar;
  record.raisedCount = raisedSoFar;
  if constexpr (kCheckRanking) checkBothAround(mover, other, slot, {moverLoose}, {otherLoose}, "a threat stone");
}

template <int moverLoose, int otherLoose, SearchRule rule>
inline void undoThreatStone(SideState& mover, SideState& other, const ThreatStoneRecordFor<rule>& record) {
  threat_stone_detail::restoreOwnWindows<moverLoose, rule>(mover, record);
  clearTrialStone<rule>(record.slot);
  const int limit = record.limit;
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  const SlotBit slotBit = slotBitOf(mover, record.slot);
  for (int i = 0; i < record.loweredCount; ++i) {
    const int w = record.loweredWindows[i];
    const int k = moverRank.need[w];
    if (k >= moverLoose) {
      moverRank.need[w] = k + 1;
    } else {
      rank_detail::restoreLowered(moverRank, w);
    }
    slotBit.addTo(w);
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  const int ordered = limit < otherLoose ? limit : otherLoose;
  for (int j = 0; j < record.raisedCount; ++j) {
    const int w = record.raisedWindows[j];
    const int k = record.raisedFrom[j];
    if (k < ordered) {
      otherRank.need[w] = ordered;
      rank_detail::restoreRaised(otherRank, w, ordered - k);
    } else {
      otherRank.need[w] = k;
    }
  }
  if constexpr (kCheckRanking) checkBothAround(mover, other, record.slot, {moverLoose}, {otherLoose}, "a threat undo");
}

// The side's windows of need 2 and less through slot, written to out in the
// order of the slot's list (increasing window number), as a stone meets
// them; their count. They are few, and found among the ordered buckets, a
// bit test each, faster than by reading the needs of the slot's twenty.
inline int orderedWindowsThrough(const SideState& side, int slot, int* out) {
  int n = 0;
  const int end = side.bucketStart[3];
  for (int p = 0; p < end; ++p) {
    const int w = side.rankOrder[p];
    if (!hasMember(side.windows[w], slot)) continue;
    int i = n++;
    for (; i > 0 && out[i - 1] > w; --i) out[i] = out[i - 1];
    out[i] = w;
  }
  return n;
}

// The attacker's stone of limit 4 before a leaf, where the search only checks
// both sides' windows of need 2 and less before the stone is taken back. Of
// the defender's windows it kills only those; the need-3 ones that a stone of
// limit 4 would kill as well would only change their need inside the loose
// stretch and back. Taken back by undoAttackerStone.
template <SearchRule rule = SearchRule::freeStyle>
inline void placeAttackerLeafStone(SideState& attacker, SideState& defender, int slot,
                                   ThreatStoneRecordFor<rule>& record) {
  constexpr int kLeafLimit = 4;
  const rank_detail::Ranking attackerRank = rank_detail::rankingOf(attacker);
  const int* attackerList = attacker.cellWindows[slot];
  const int attackerCount = attacker.cellWindowCount[slot];
  const SlotBit slotBit = slotBitOf(attacker, slot);
  int loweredSoFar = 0;
  for (int i = 0; i < attackerCount; ++i) {
    const int w = attackerList[i];
    if (attackerRank.need[w] >= kLeafLimit) continue;
    rank_detail::lowerByOne(attackerRank, w);
    slotBit.removeFrom(w);
    record.loweredWindows[loweredSoFar++] = w;
  }
  const int raisedSoFar = orderedWindowsThrough(defender, slot, record.raisedWindows);
  const rank_detail::Ranking defenderRank = rank_detail::rankingOf(defender);
  for (int j = 0; j < raisedSoFar; ++j) {
    const int w = record.raisedWindows[j];
    const int k = defenderRank.need[w];
    rank_detail::raiseToLimit(defenderRank, w, kDefenderLooseNeed - k, kDefenderLooseNeed);
    defenderRank.need[w] = kLeafLimit;
    record.raisedFrom[j] = k;
  }
  threat_stone_detail::killOwnWindows<kAttackerLooseNeed, rule>(attacker, slot, kLeafLimit, record);
  markTrialStone<rule>(attacker, slot);
  record.slot = slot;
  record.limit = kLeafLimit;
  record.loweredCount = loweredSoFar;
  record.raisedCount = raisedSoFar;
  if constexpr (kCheckRanking) {
    checkBothAround(attacker, defender, slot, kAttackerReads, kDefenderReads, "placeAttackerLeafStone");
  }
}

template <SearchRule rule = SearchRule::freeStyle>
inline void placeAttackerStone(SideState& attacker, SideState& defender, int slot, int limit,
                               ThreatStoneRecordFor<rule>& record) {
  placeThreatStone<kAttackerLooseNeed, kDefenderLooseNeed, rule>(attacker, defender, slot, limit, record);
}

template <SearchRule rule = SearchRule::freeStyle>
inline void undoAttackerStone(SideState& attacker, SideState& defender, const ThreatStoneRecordFor<rule>& record) {
  undoThreatStone<kAttackerLooseNeed, kDefenderLooseNeed, rule>(attacker, defender, record);
}

template <SearchRule rule = SearchRule::freeStyle>
inline void placeDefenderStone(SideState& defender, SideState& attacker, int slot, int limit,
                               ThreatStoneRecordFor<rule>& record) {
  placeThreatStone<kDefenderLooseNeed, kAttackerLooseNeed, rule>(defender, attacker, slot, limit, record);
}

template <SearchRule rule = SearchRule::freeStyle>
inline void undoDefenderStone(SideState& defender, SideState& attacker, const ThreatStoneRecordFor<rule>& record) {
  undoThreatStone<kDefenderLooseNeed, kAttackerLooseNeed, rule>(defender, attacker, record);
}

// Leaves the rankings as a threat stone on slot and its undo would, where
// the stone's own side has no window of need 2 or less through the slot (the
// searches then answer such a move without its stone): every need, set and
// bucket start, the order of the buckets of need 2 and less, and which
// windows stand in each bucket above. The stone's own side only moves windows
// into its need-2 bucket at the end and out again from there, which leaves
// that bucket's order as it was; other is the other side, whose windows of
// need 2 and less are raised out of the ordered buckets and brought back,
// reordering them. Raised to need 3 here: the further steps of a stone for a
// side whose loose stretch starts higher only reorder buckets read as sets.
// otherRegime is what the search keeps exact of other's ranking. Never for a
// stone that kills a window of its own side (see stoneKillsOwnWindow): the
// searches place those.
void reorderAsAStoneWould(SideState& other, int slot, RankingRegime otherRegime);

// Sorts side's loose stretch, from looseNeed up, by need again: afterwards
// the ranking is whole, with the same bucket starts as before the search.
void settleLooseWindows(SideState& side, int looseNeed);

}  // namespace morvel
