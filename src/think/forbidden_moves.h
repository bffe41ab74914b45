#pragma once
// Renju: a side with forbidden points never plays one. The searches below
// the root still weigh them like other cells; the root list holds them back.
#include "model/board.h"

namespace morvel {

// Whether the mover may not play the cell of slot.
bool isForbiddenSlot(const SideState& mover, int slot);

// Moves the mover's forbidden cells among the scored root candidates (slots,
// best first) behind every allowed one, with the lowest score a candidate
// can have: the root list ends before the first of them, and a single
// allowed move is answered at once. Their order among themselves is kept.
void demoteForbiddenCandidates(const SideState& mover, int* candidates, int count, int* scores);

}  // namespace morvel
