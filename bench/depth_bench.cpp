// How deep the iterative deepening gets on the real clock at a given time
// per move, on the fixed middle-game positions, and the node limits of the
// forced-win searches that the timed placements give. The clock is taken
// with the step it is seen to move in, as the web brain takes it, so that a
// browser's coarse clock shows its effect here. The first think of the
// fresh process comes first, on the first position at 1 s, before the table
// in which that position comes again as a later think: a host that compiles
// just in time shows there what its first move gets. The WebAssembly build
// warms up first, as its brain does.
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "bench_positions.h"
#include "think/think.h"
#include "think/think_state.h"
#include "think/warm_up.h"

namespace morvel::bench {

int runDepthBench() {
  std::ostringstream messages;
  thinkOutput = &messages;
  installClock(withMeasuredStep(systemClock()));
  std::printf("clock step %.3f us\n", static_cast<double>(counterStep()) * 1e6 / static_cast<double>(counterFrequency()));
#ifdef __EMSCRIPTEN__
  const auto warmStart = std::chrono::steady_clock::now();
  warmUp(kWarmUpMilliseconds);
  std::printf("warm-up %.0f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - warmStart).count());
#endif
  std::printf("%-22s %8s %6s %8s %10s %10s\n", "position", "turn ms", "depth", "used ms", "win nodes", "refute");
  const auto thinkOn = [](const BenchPosition& position, int turnMs, const std::string& label) {
    loadBenchPosition(position);
    const Ticks perMs = counterFrequency() / 1000;
    const auto start = std::chrono::steady_clock::now();
    think('X', (turnMs - 500) * perMs, (180'000 - 500) * perMs);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-22s %8d %6d %8.0f %10d %10d\n", label.c_str(), turnMs, deepestIteration, ms, winNodeLimit,
                refuteNodeLimit);
  };
  thinkOn(benchPositions().front(), 1000, "(first) " + benchPositions().front().name);
  for (const int turnMs : {1000, 5000}) {
    for (const BenchPosition& position : benchPositions()) thinkOn(position, turnMs, position.name);
  }
  installClock(systemClock());
  releaseBoard();
  return 0;
}

}  // namespace morvel::bench
