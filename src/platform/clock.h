#pragma once
// The engine reads time only through this seam: a monotonic counter with a
// known tick rate. Tests and benchmarks install a fake source so that a search
// runs the same way on every machine and every run.
#include <cstdint>

namespace morvel {

using Ticks = std::int64_t;

struct ClockSource {
  Ticks (*now)();          // current counter value
  Ticks ticksPerSecond;    // fixed for the life of the source
  // The smallest advance of now(): 1 for the native clocks, which are finer
  // than anything the engine times; a browser's clock moves in steps of
  // 100 microseconds.
  Ticks step = 1;
};

// The real monotonic clock: nanoseconds of the steady clock, or on Windows
// the performance counter at its own frequency.
ClockSource systemClock();

// The source with the step it is seen to move in: the smallest of a few
// advances between consecutive readings. A host that coarsens its clock (a
// browser without cross-origin isolation moves in 100 microsecond steps) is
// thus known for what it is. A source that does not move within a bounded
// number of readings keeps its stated step.
ClockSource withMeasuredStep(ClockSource source);

void installClock(ClockSource source);
Ticks readCounter();
Ticks counterFrequency();
Ticks counterStep();

}  // namespace morvel
