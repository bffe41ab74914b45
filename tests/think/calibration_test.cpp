// Timing the placements that size the node limits: one batch on a fine
// clock, as always; on a coarse one, batches until it has clearly moved.
#include "think/calibration.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/position.h"

namespace morvel {
namespace {

Ticks reads = 0;
Ticks countingNow() { return ++reads * 7; }

// The real time in nanoseconds, seen through a clock that moves in steps of
// 100 microseconds, as a browser's does.
constexpr Ticks kCoarseStep = 100'000;
Ticks coarseNow() {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch()).count();
  return ns / kCoarseStep * kCoarseStep;
}

class CalibrationTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::loadPosition(15, 15, {"", "", "", "", "", "", "", ".......X"}); }
  void TearDown() override {
    installClock(systemClock());
    releaseBoard();
  }
};

TEST_F(CalibrationTest, AFineClockTimesOneBatchBetweenTwoReadings) {
  reads = 0;
  installClock({countingNow, 1'000'000'000});
  const PlacementTiming timing = timePlacements(sideX, sideO);
  EXPECT_EQ(timing.batches, 1);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(timing.ticks, 7);
  EXPECT_EQ(timing.end, 14);
}

TEST_F(CalibrationTest, ACoarseClockIsTimedUntilItHasClearlyMoved) {
  installClock({coarseNow, 1'000'000'000, kCoarseStep});
  const PlacementTiming timing = timePlacements(sideX, sideO);
  EXPECT_GE(timing.ticks, 20 * kCoarseStep);
  EXPECT_GE(timing.batches, 1);
  EXPECT_EQ(timing.ticks % kCoarseStep, 0);
}

}  // namespace
}  // namespace morvel
