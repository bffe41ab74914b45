#include "platform/clock.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <chrono>
#endif

namespace morvel {

namespace {

#if defined(_WIN32)
// The performance counter itself, at its own frequency: the finest monotonic
// clock Windows has, and the one its managers time brains with.
Ticks performanceCounter() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

Ticks performanceFrequency() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

ClockSource platformClock() { return {performanceCounter, performanceFrequency()}; }
#else
Ticks steadyNanoseconds() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

ClockSource platformClock() { return {steadyNanoseconds, 1'000'000'000}; }
#endif

ClockSource currentSource = platformClock();

// Readings spent waiting for one advance; far more than a step of a
// millisecond takes, so only a clock that is stopped runs out.
constexpr int kMaxReadingsPerAdvance = 10'000'000;
constexpr int kAdvancesMeasured = 3;

// The next advance of the source: the first reading that differs from
// `from`, or 0 when none does within the bound.
Ticks nextAdvance(const ClockSource& source, Ticks& from) {
  for (int i = 0; i < kMaxReadingsPerAdvance; ++i) {
    const Ticks now = source.now();
    if (now != from) {
      const Ticks advance = now - from;
      from = now;
      return advance;
    }
  }
  return 0;
}

}  // namespace

ClockSource systemClock() { return platformClock(); }

ClockSource withMeasuredStep(ClockSource source) {
  // The first advance may be the tail of a step already under way: the
  // steps are measured from the first change on.
  Ticks last = source.now();
  if (nextAdvance(source, last) <= 0) return source;
  Ticks smallest = 0;
  for (int i = 0; i < kAdvancesMeasured; ++i) {
    const Ticks advance = nextAdvance(source, last);
    if (advance <= 0) return source;
    if (smallest == 0 || advance < smallest) smallest = advance;
  }
  source.step = smallest;
  return source;
}

void installClock(ClockSource source) { currentSource = source; }

Ticks readCounter() { return currentSource.now(); }

Ticks counterFrequency() { return currentSource.ticksPerSecond; }

Ticks counterStep() { return currentSource.step; }

}  // namespace morvel
