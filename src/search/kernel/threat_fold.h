#pragma once
// The threats of one side (its fours and its double-four points), folded as
// they are found: the cells that meet every threat, and the cells where one
// is carried out. Folding instead of keeping one set per threat bounds the
// scratch space to two sets however many threats there are.
#include "model/board.h"

namespace morvel {

struct ThreatSummary {
  int count = 0;
  int fourCell = -1;  // completion cell shared by the side's fours, or -1
};

ThreatSummary collectThreats(const SideState& side, CellSet& common, CellSet& keyCells);

// The same under renju, leaving out the double-four points that the side
// may not play (black's double fours other than a straight four).
ThreatSummary collectAllowedThreats(const SideState& side, CellSet& common, CellSet& keyCells);

// The same for a quiet stone of side on slot, read without placing it: the
// side has no four and no double-four point, and the stone makes no four,
// so its threats after the stone are the double fours that hold one of the
// listed windows (those of need 3 through slot, which the stone would
// lower to need 2). With no threat, common and keyCells are left as they were.
ThreatSummary collectThreatsOfQuietStone(const SideState& side, int slot, const int* lowered, int count,
                                         CellSet& common, CellSet& keyCells);

}  // namespace morvel
