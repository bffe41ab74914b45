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

// The same for a side without fours whose older windows of need 2 form no
// double-four pair among themselves: only the pairs that hold one of the
// listed windows (of need 2, in the side's bucket) are folded. So it is
// after a quiet stone of a side that had neither a four nor a double-four
// point: its threats are the pairs of the windows that the stone lowered.
ThreatSummary collectThreatsOfNewWindows(const SideState& side, const int* windows, int count, CellSet& common,
                                         CellSet& keyCells);

}  // namespace morvel
