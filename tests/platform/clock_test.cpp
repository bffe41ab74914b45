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

}  // namespace
}  // namespace morvel
