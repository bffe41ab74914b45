#pragma once
// The static term for threats that one stone cannot meet: -kMultiThreatScore
// when the threats of the side that has just moved cannot all be met by one
// stone, else +kMultiThreatScore when those of the side to move cannot, else 0.
#include "model/board.h"
#include "search/kernel/parry_check.h"

namespace morvel {

// The term at a quiet position, one where a parry check returned 0 and the
// side that has just moved has no four. There the mate check inside the parry
// check has already found that the side to move has no four and no
// double-four point, so its own threats are none and only the other side's
// fold, which the parry check made, can decide the term.
int quietMultiThreatTerm(OtherThreats otherThreats);

}  // namespace morvel
