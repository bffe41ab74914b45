#pragma once
#include "model/board.h"
#include "search/kernel/parry_check.h"

namespace morvel {

// -151 when the threats of the side that has just moved cannot all be met by
// one stone, else +151 when those of the side to move cannot, else 0.
int multiThreatTerm(const SideState& mover, const SideState& other);

// The same term when a parry check of this position has already folded the
// other side's threats (otherwise it folds them itself).
int multiThreatTerm(const SideState& mover, const SideState& other, OtherThreats otherThreats);

}  // namespace morvel
