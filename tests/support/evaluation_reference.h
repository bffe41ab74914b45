#pragma once
// The evaluation terms as a node without any shortcut would compute them:
// the full multi-threat term, which folds both sides' threats afresh, the
// static value built on it, and the parry check for a caller that does not
// need its fold. The searches use the folded forms; tests compare the two.
#include "model/board.h"
#include "search/alphabeta/quiescence.h"
#include "search/kernel/parry_check.h"
#include "search/kernel/score.h"
#include "search/kernel/threat_fold.h"

namespace morvel::testing {

inline bool threatsCannotAllBeMet(const SideState& side) {
  CellSet& common = poolSets[0];
  const ThreatSummary threats = collectThreats(side, common, poolSets[1]);
  return threats.count >= 1 && countMembers(common) == 0;
}

// -kMultiThreatScore when the threats of the side that has just moved cannot
// all be met by one stone, else +kMultiThreatScore when those of the side to
// move cannot, else 0.
inline int multiThreatTerm(const SideState& mover, const SideState& other) {
  if (threatsCannotAllBeMet(other)) return -kMultiThreatScore;
  if (threatsCannotAllBeMet(mover)) return kMultiThreatScore;
  return 0;
}

// The static part of a quiet position's value (no random term).
inline int staticEvaluation(const SideState& mover, const SideState& other) {
  return weightedWindowCounts(mover, other) + multiThreatTerm(mover, other);
}

inline int parryCheck(const SideState& mover, const SideState& other, int ply) {
  OtherThreats unused;
  return morvel::parryCheck(mover, other, ply, unused);
}

}  // namespace morvel::testing
