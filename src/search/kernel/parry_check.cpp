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
template <SearchRule rule = SearchRule::freeStyle>
bool hasUsefulCounterFour(const SideState& mover, const ThreatSummary& threats, const CellSet& keyCells) {
  for (int p = 0; p < mover.bucketStart[3]; ++p) {
    int c0, c1;
    firstTwoMembers(mover.windows[mover.rankOrder[p]], c0, c1);
    const int tries[2][2] = {{c0, c1}, {c1, c0}};
    for (const auto& t : tries) {
      const int x = t[0], y = t[1];
      if (threats.fourCell >= 0 && x != threats.fourCell) continue;
      if (!hasMember(keyCells, y) && !forbiddenMove<rule>(mover, x)) return true;
    }
  }
  return false;
}

// The check once the mate check has come out 0.
int parryPastMate(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats) {
  CellSet& common = poolSets[0];
  CellSet& keyCells = poolSets[1];
  const ThreatSummary threats = collectThreats(other, common, keyCells);
  if (threats.count == 0 || countMembers(common) > 0) {
    otherThreats = OtherThreats::AllMet;
    return 0;
  }
  otherThreats = OtherThreats::NotAllMet;
  if (hasUsefulCounterFour(mover, threats, keyCells)) return 0;
  return lossAt(ply + 4);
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

// The same under renju: black's double-four points that black may not
// play threaten nothing, and black meets the threats and makes its
// counter-four only on cells it may play.
int renjuParryPastMate(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats) {
  CellSet& common = poolSets[0];
  CellSet& keyCells = poolSets[1];
  const ThreatSummary threats =
      other.hasForbiddenPoints ? collectAllowedThreats(other, common, keyCells) : collectThreats(other, common, keyCells);
  const bool met = mover.hasForbiddenPoints ? hasAllowedMember(mover, common) : countMembers(common) > 0;
  if (threats.count == 0 || met) {
    otherThreats = OtherThreats::AllMet;
    return 0;
  }
  otherThreats = OtherThreats::NotAllMet;
  if (hasUsefulCounterFour<SearchRule::renju>(mover, threats, keyCells)) return 0;
  return lossAt(ply + 4);
}

}  // namespace

int parryCheck(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats) {
  otherThreats = OtherThreats::Unknown;
  const int r = mateCheck(mover, other, ply);
  if (r != 0) return r;
  return parryPastMate(mover, other, ply, otherThreats);
}

int parryCheckPastMate(const SideState& mover, const SideState& other, int ply) {
  OtherThreats unused;
  return parryPastMate(mover, other, ply, unused);
}

int renjuParryCheck(const SideState& mover, const SideState& other, int ply, OtherThreats& otherThreats) {
  otherThreats = OtherThreats::Unknown;
  const int r = renjuMateCheck(mover, other, ply);
  if (r != 0) return r;
  return renjuParryPastMate(mover, other, ply, otherThreats);
}

int renjuParryCheckPastMate(const SideState& mover, const SideState& other, int ply) {
  OtherThreats unused;
  return renjuParryPastMate(mover, other, ply, unused);
}

}  // namespace morvel
