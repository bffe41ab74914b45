#pragma once
// Attack moves that threaten nothing, answered without their stone. Where
// the attacker has no four and no double-four point, and the defender has
// none either, the defence node after a stone that makes no four and no
// double-four point only counts itself and reports that nothing threatens:
// no five or four of either side can follow such a stone. Most moves of a
// quiet attacker are of this kind.
#include "model/board.h"

namespace morvel {

// Whether a stone of the attacker on slot makes a four or a double-four
// point; asked only in the position described above.
bool stoneMakesThreat(const SideState& attacker, int slot);

}  // namespace morvel
