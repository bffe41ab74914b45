#pragma once
// How fast trial stones go on this machine and position: the think step
// sizes the forced-win searches' node limits from it.
#include "model/board.h"
#include "platform/clock.h"
#include "search/kernel/search_rule.h"

namespace morvel {

constexpr int kCalibrationBatch = 999;  // placements and undos timed together

struct PlacementTiming {
  Ticks ticks;  // counter ticks for all the batches
  Ticks end;    // the counter when the last batch ended
  int batches;
};

// Times batches of placements and undos on slot 0. A fine clock is read
// before and after one batch. A coarse clock may not move at all in that
// time, and a measured 0 would make the node limits meaningless, so batches
// go on until it has moved by a safe margin of its steps (or a cap is
// reached).
template <SearchRule rule = SearchRule::freeStyle>
PlacementTiming timePlacements(SideState& mover, SideState& other);

}  // namespace morvel
