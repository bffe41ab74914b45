// morvel-bench: with no argument the whole move choice on fixed positions,
// printing a node-count signature; `kernel` times the search kernel,
// `threats` the forced-win search, `depth` how deep the real clock lets the
// search go, `lines N` the whole move choice looking for N best lines (as
// YXNBEST asks), `table NAME` one rule's table alone (free-style,
// exact-five, renju), so that a speed comparison can time one rule.
// Figures are printed, never asserted. A last argument `idle-poll` runs
// the mode with the native brain's input poll installed on a pipe that
// nothing is written to: the cost of looking for a stop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "protocol/input_poll.h"

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace morvel::bench {
int runKernelBench();
int runThreatsBench();
int runSearchBench(int lines = 1);
int runTableBench(const char* name);
int runDepthBench();
}

namespace {

// Standard input becomes a pipe whose writer stays open and silent.
bool pollAnIdlePipe() {
#if defined(_WIN32)
  return false;
#else
  int ends[2];
  if (pipe(ends) != 0 || dup2(ends[0], STDIN_FILENO) < 0) return false;
  morvel::installInputPoll(std::cin);
  return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[argc - 1], "idle-poll") == 0) {
    if (!pollAnIdlePipe()) {
      std::fprintf(stderr, "morvel-bench: cannot poll an idle pipe here\n");
      return 2;
    }
    --argc;
  }
  if (argc < 2) return morvel::bench::runSearchBench();
  const char* mode = argv[1];
  if (std::strcmp(mode, "kernel") == 0) return morvel::bench::runKernelBench();
  if (std::strcmp(mode, "threats") == 0) return morvel::bench::runThreatsBench();
  if (std::strcmp(mode, "depth") == 0) return morvel::bench::runDepthBench();
  if (std::strcmp(mode, "lines") == 0 && argc >= 3) return morvel::bench::runSearchBench(std::atoi(argv[2]));
  if (std::strcmp(mode, "table") == 0 && argc >= 3) return morvel::bench::runTableBench(argv[2]);
  std::fprintf(stderr, "usage: morvel-bench [kernel|threats|depth|lines N|table NAME] [idle-poll]\n");
  return 2;
}
