#pragma once
// The trial stones as first written, the reference for every faster kind:
// the mover's windows through the slot lowered one by one in the order of
// the slot's list, then the other side's raised to the limit, then (exact
// five) the mover's own windows that the stone stretches raised to the
// limit, each move a plain swap with the window at the edge of its bucket;
// the undo takes the own kills back first and then the rest, each group in
// its list order. The order this leaves in every bucket is what the
// searches' ties rest on.
#include "model/board.h"
#include "search/kernel/stone.h"

namespace morvel::testing {

// Fills record.raiseBy, slot and limit as placeStone does (reachedLowBuckets
// too, so that either undo can take the stone back), and killedBy under
// exact five.
void plainPlaceStone(SideState& mover, SideState& other, int slot, int limit, ExactFiveUndoRecord& record);

void plainUndoStone(SideState& mover, SideState& other, const ExactFiveUndoRecord& record);

// A free-style record: only for stones that kill no window of their side
// (the run stops when one does).
void plainPlaceStone(SideState& mover, SideState& other, int slot, int limit, UndoRecord& record);
void plainUndoStone(SideState& mover, SideState& other, const UndoRecord& record);

}  // namespace morvel::testing
