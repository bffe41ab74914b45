#pragma once
#include "model/board.h"

namespace morvel {

// Value of a position at the search horizon, seen from the side to move:
// forced outcomes from the parry check, then the blocks of the opponent's
// fours played out, then a weighted window count with the multi-threat term
// and, near the bounds, a small random term.
int quiescenceNode(SideState& mover, SideState& other, int alpha, int beta, int ply);

// The value of quiescenceNode for other to move at ply, after a stone of
// mover's side on slot (taken back before returning).
int quiescenceAfterStone(SideState& mover, SideState& other, int slot, int alpha, int beta, int ply);

// The same value after a stone placed by placeLeafStone, whose windows left
// alone shift the weighted window counts by evaluationShift.
int quiescenceAfterLeafStone(SideState& mover, SideState& other, int alpha, int beta, int ply,
                             int evaluationShift);

// The static part of the value (no random term).
int staticEvaluation(const SideState& mover, const SideState& other);

}  // namespace morvel
