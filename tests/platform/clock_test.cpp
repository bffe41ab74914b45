#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace morvel {
namespace {

// The platform clock is monotonic, names its rate, and that rate is right:
// a pause of 50 ms shows as between 40 ms and a few seconds of ticks.
TEST(Clock, SystemClockIsMonotonicAtItsStatedRate) {
  const ClockSource clock = systemClock();
  ASSERT_GE(clock.ticksPerSecond, 1000) << "a counter of at least millisecond resolution";
  Ticks last = clock.now();
  for (int i = 0; i < 100000; ++i) {
    const Ticks now = clock.now();
    ASSERT_GE(now, last);
    last = now;
  }
  const Ticks before = clock.now();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const Ticks elapsed = clock.now() - before;
  EXPECT_GE(elapsed, clock.ticksPerSecond * 40 / 1000);
  EXPECT_LT(elapsed, clock.ticksPerSecond * 5);
}

Ticks fixedNow() { return 42; }

TEST(Clock, InstalledSourceIsWhatTheEngineReads) {
  installClock({fixedNow, 1000});
  EXPECT_EQ(readCounter(), 42);
  EXPECT_EQ(counterFrequency(), 1000);
  installClock(systemClock());
  EXPECT_EQ(counterFrequency(), systemClock().ticksPerSecond);
}

// Fake counters for the step measurement: each advances by its step every
// `readsPerStep` readings, starting part-way into a step.
struct SteppedCounter {
  Ticks step;
  int readsPerStep;
};
SteppedCounter stepped;
int steppedReads = 0;
Ticks steppedNow() { return (++steppedReads + 1) / stepped.readsPerStep * stepped.step; }

TEST(Clock, MeasuredStepIsTheAdvanceBetweenReadings) {
  struct Case {
    SteppedCounter counter;
    Ticks statedStep;
    Ticks measured;
  };
  for (const Case& c : {Case{{100'000, 4}, 1, 100'000}, Case{{7, 1}, 1, 7}, Case{{1, 1}, 1, 1},
                        // Stopped: it never moves, and is taken as it says it is.
                        Case{{0, 1}, 1, 1}, Case{{0, 1}, 50, 50}}) {
    stepped = c.counter;
    steppedReads = 0;
    const ClockSource source = withMeasuredStep({steppedNow, 1'000'000'000, c.statedStep});
    EXPECT_EQ(source.step, c.measured) << "step " << c.counter.step << " every " << c.counter.readsPerStep;
    EXPECT_EQ(source.now, &steppedNow);
    EXPECT_EQ(source.ticksPerSecond, 1'000'000'000);
  }
}

TEST(Clock, SystemClockMeasuresFinerThanAMillisecond) {
  const ClockSource clock = withMeasuredStep(systemClock());
  EXPECT_GE(clock.step, 1);
  EXPECT_LT(clock.step, clock.ticksPerSecond / 1000);
}

}  // namespace
}  // namespace morvel
