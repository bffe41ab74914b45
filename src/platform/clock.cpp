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

}  // namespace

ClockSource systemClock() { return platformClock(); }

void installClock(ClockSource source) { currentSource = source; }

Ticks readCounter() { return currentSource.now(); }

Ticks counterFrequency() { return currentSource.ticksPerSecond; }

Ticks counterStep() { return currentSource.step; }

}  // namespace morvel
