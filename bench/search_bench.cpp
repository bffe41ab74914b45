// The whole think step on fixed positions with the clock and the generator
// fixed and a fixed search schedule. The total node count is a signature:
// any change that alters the search changes it. Free style's positions come
// first, then each other rule's, with a signature of their own.
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "bench_positions.h"
#include "search/kernel/node_counter.h"
#include "think/think.h"

namespace morvel::bench {

namespace {

// Free style's table prints no rule name before its signature, for the
// managers' rule is the one every other is told apart from.
constexpr const char* kFreeStyleTable = "free-style";

// One table of positions and its signature line, named by prefix.
void runPositions(const std::vector<const BenchPosition*>& positions, const std::string& prefix) {
  std::printf("%-18s %7s %12s %10s %12s\n", "position", "move", "nodes", "ms", "nodes/s");
  std::uint64_t total = 0;
  double seconds = 0;
  for (const BenchPosition* position : positions) {
    loadBenchPosition(*position);
    const std::uint64_t before = searchNodeCount;
    const auto start = std::chrono::steady_clock::now();
    const int move = think('X', 0, 0);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::uint64_t nodes = searchNodeCount - before;
    total += nodes;
    seconds += s;
    char cell[16];
    std::snprintf(cell, sizeof cell, "%d,%d", move % position->width, move / position->width);
    std::printf("%-18s %7s %12llu %10.1f %12.0f\n", position->name.c_str(), cell,
                static_cast<unsigned long long>(nodes), s * 1000, static_cast<double>(nodes) / (s > 0 ? s : 1e-9));
  }
  std::printf("%ssignature %llu nodes, %.0f nodes/s\n", prefix.c_str(), static_cast<unsigned long long>(total),
              static_cast<double>(total) / (seconds > 0 ? seconds : 1e-9));
}

}  // namespace

namespace {

// The bench's tables: free style's (its own positions, the forced-win ones
// and those that reach every path of the search), then one per other rule.
// A table named here alone, or every table for an empty name.
bool runTables(int lines, const std::string& only) {
  static const FixedSchedule schedule{20'000, 4'000, 12};
  installClock({[] { return Ticks{20261211}; }, 1'000'000'000});
  fixedSchedule = &schedule;
  thinkLines = lines;
  std::ostringstream messages;
  thinkOutput = &messages;
  bool found = false;
  if (only.empty() || only == kFreeStyleTable) {
    std::vector<const BenchPosition*> positions;
    for (const auto& p : benchPositions()) positions.push_back(&p);
    for (const auto& p : threatPositions()) positions.push_back(&p);
    for (const auto& p : pathPositions()) positions.push_back(&p);
    runPositions(positions, "");
    found = true;
  }
  for (const RuleBench& bench : ruleBenches()) {
    if (!only.empty() && only != bench.name) continue;
    std::vector<const BenchPosition*> rulePositions;
    for (const auto& p : bench.positions) rulePositions.push_back(&p);
    if (found) std::printf("\n");
    runPositions(rulePositions, bench.name + " ");
    found = true;
  }
  fixedSchedule = nullptr;
  thinkLines = 1;
  thinkOutput = nullptr;
  installClock(systemClock());
  return found;
}

}  // namespace

int runSearchBench(int lines) { return runTables(lines, "") ? 0 : 1; }

int runTableBench(const char* name) {
  if (runTables(1, name)) return 0;
  std::fprintf(stderr, "morvel-bench: no table named %s\n", name);
  return 2;
}

}  // namespace morvel::bench
