#include "think/calibration.h"

#include "search/kernel/stone.h"

namespace morvel {

namespace {

// Clock steps the timed batches must span on a coarse clock: the speed is
// then known to 5%.
constexpr Ticks kStepsToSpan = 20;
// Beyond this a clock that does not move is taken as it is (about 0.1 s of
// placements).
constexpr int kMaxBatches = 1000;

}  // namespace

template <SearchRule rule>
PlacementTiming timePlacements(SideState& mover, SideState& other) {
  const Ticks start = readCounter();
  const Ticks step = counterStep();
  PlacementTiming timing{0, start, 0};
  do {
    UndoRecordFor<rule> record;
    for (int i = 0; i < kCalibrationBatch; ++i) {
      placeStone<rule>(mover, other, 0, 6, record);
      undoStone<rule>(mover, other, record);
    }
    ++timing.batches;
    timing.end = readCounter();
    timing.ticks = timing.end - start;
  } while (step > 1 && timing.ticks < kStepsToSpan * step && timing.batches < kMaxBatches);
  return timing;
}

template PlacementTiming timePlacements<SearchRule::freeStyle>(SideState&, SideState&);
template PlacementTiming timePlacements<SearchRule::exactFive>(SideState&, SideState&);
template PlacementTiming timePlacements<SearchRule::renju>(SideState&, SideState&);

}  // namespace morvel
