/*
 * Turns the parry check's verdict on the opponent's threats into the quiet evaluation's penalty.
 */
#include "search/kernel/multi_threat.h"

#include "search/kernel/score.h"

namespace morvel {

int quietMultiThreatTerm(OtherThreats otherThreats) {
  // Unknown scores 0, the same as AllMet.
  return otherThreats == OtherThreats::NotAllMet ? -kMultiThreatScore : 0;
}

}  // namespace morvel
