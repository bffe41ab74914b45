#include "search/kernel/parry_check.h"

#include "search/kernel/mate_check.h"
#include "search/kernel/score.h"
#include "search/kernel/threat_fold.h"
#include "search/kernel/window_sets.h"

namespace morvel {

namespace {

// A four of the side to move whose forced block is no key cell may change
// the course of the game. Under renju black makes no four on a forbidden
// point.
// A window that holds the cell dead (-1: none) is left out: a stone there
// that the caller has not placed would have killed it.
template <SearchRule rule>
bool hasUsefulCounterFour(const SideState& mover, const ThreatSummary& threats, const CellSet& keyCells,
                          int dead = -1) {
  for (int p = 0; p < mover.bucketStart[3]; ++p) {
    const CellSet& window = mover.windows[mover.rankOrder[p]];
    if (dead >= 0 && hasMember(window, dead)) continue;
    int c0, c1;
    firstTwoMembers(window, c0, c1);
    const int tries[2][2] = {{c0, c1}, {c1, c0}};
    for (const auto& t : tries) {
      const int x = t[0], y = t[1];
      if (threats.fourCell >= 0 && x != threats.fourCell) continue;
      if (!hasMember(keyCells, y) && !forbiddenMove<rule>(mover, x)) return true;
    }
  }
  return false;
}

// Some member of the set that the mover may play.
bool hasAllowedMember(const SideState& mover, const CellSet& set) {
  int members[kMaxSetMembers];
  const int count = listMembers(members, set);
  for (int i = 0; i < count; ++i) {
    if (members[i] < freeSlotCount && !forbiddenMove<SearchRule::renju>(mover, members[i])) return true;
  }
  return false;
}

// The check once the mate check has come out 0. Under renju black's
// double-four points that black may not play threaten nothing, and black
// meets the threats only on a cell it may play.
template <SearchRule rule>
int parryPastMate(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats) {
  CellSet& common = poolSets[0];
  CellSet& keyCells = poolSets[1];
  constexpr bool renju = rule == SearchRule::renju;
  const ThreatSummary threats = renju && other.hasForbiddenPoints ? collectAllowedThreats(other, common, keyCells)
                                                                  : collectThreats(other, common, keyCells);
  const bool met = renju && mover.hasForbiddenPoints ? hasAllowedMember(mover, common) : countMembers(common) > 0;
  if (threats.count == 0 || met) {
    otherThreats = OtherThreats::AllMet;
    return 0;
  }
  otherThreats = OtherThreats::NotAllMet;
  if (hasUsefulCounterFour<rule>(mover, threats, keyCells)) return 0;
  return lossAt(ply + 4);
}

}  // namespace

template <SearchRule rule>
int parryCheck(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats) {
  otherThreats = OtherThreats::Unknown;
  const int r = mateCheckFor<rule>(mover, other, ply);
  if (r != 0) return r;
  return parryPastMate<rule>(mover, other, ply, otherThreats);
}

int parryCheckBeforeQuietStone(const SideState& mover, const SideState& other, int slot, const int* lowered,
                               int loweredCount, int ply, OtherThreats& otherThreats) {
  CellSet& common = poolSets[0];
  CellSet& keyCells = poolSets[1];
  const ThreatSummary threats = collectThreatsOfQuietStone(other, slot, lowered, loweredCount, common, keyCells);
  if (threats.count == 0 || countMembers(common) > 0) {
    otherThreats = OtherThreats::AllMet;
    return 0;
  }
  otherThreats = OtherThreats::NotAllMet;
  // The stone would kill the mover's windows through its cell.
  if (hasUsefulCounterFour<SearchRule::freeStyle>(mover, threats, keyCells, slot)) return 0;
  return lossAt(ply + 4);
}

template <SearchRule rule>
int parryCheckPastMate(const SideState& mover, const SideState& other, int ply) {
  OtherThreats unused;
  return parryPastMate<rule>(mover, other, ply, unused);
}

template int parryCheck<SearchRule::freeStyle>(const SideState&, const SideState&, int, OtherThreats&);
template int parryCheck<SearchRule::exactFive>(const SideState&, const SideState&, int, OtherThreats&);
template int parryCheck<SearchRule::renju>(const SideState&, const SideState&, int, OtherThreats&);
template int parryCheckPastMate<SearchRule::freeStyle>(const SideState&, const SideState&, int);
template int parryCheckPastMate<SearchRule::exactFive>(const SideState&, const SideState&, int);
template int parryCheckPastMate<SearchRule::renju>(const SideState&, const SideState&, int);

}  // namespace morvel
