// The soak tells every fault in full: stand-in brains that play the first
// free cell and then crash, hang or never answer START give one block each,
// with the fault's kind, the exit status, the game's moves and the lines
// both ways; a launch failure is counted apart from the brain's faults.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <sys/wait.h>

namespace {

struct SoakRun {
  std::string output;
  int status;
};

SoakRun soak(const std::string& standIn, const std::string& extra) {
  const std::string command = std::string("python3 ") + MORVEL_TOOLS_DIR + "/soak.py --brain \"python3 " +
                              MORVEL_TESTS_DIR + "/tools/stand_in_brain.py " + standIn +
                              "\" --games 2 --shape 9x9 --rule 0 --seed 10 " + extra + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {"popen failed", -1};
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(SoakTool, EveryFaultIsToldInOneBlock) {
  const struct {
    const char* standIn;
    const char* extra;
    const char* block;  // a regular expression over the whole output
    int exitStatus;
  } cases[] = {
      // The first mover's fourth request kills it: six moves after the opening.
      {"crash-after 3", "",
       "FAULT in game 1 \\(9x9 [^)]*\\): crash of brain \\d \\([^)]*crash-after 3\\)\n"
       "  brain \\d: exit status 3, standard error: \\['out of luck'\\]\n"
       "  last sent: [^\n]*\n  last received: [^\n]*\\| 4,0\n"
       "  moves of game 1:\n  9x9: (\\d,\\d )+0,0 1,0 2,0 3,0 4,0 5,0\n",
       1},
      {"hang-after 2", "",
       "FAULT in game 1 \\(9x9 [^)]*\\): hang of brain \\d [^\n]*\n"
       "  brain \\d: exit status none \\(still running\\)[^\n]*\n"
       "  no answer to move after \\d+\\.\\d\\d s\n"
       "  last sent: [^\n]*TURN 3,0\n  last received: [^\n]*\n"
       "  moves of game 1:\n  9x9: (\\d,\\d )+0,0 1,0 2,0 3,0\n",
       1},
      // Retried once, then counted apart: no game, no fault of the brain's.
      {"silent", "--start-timeout 0.5",
       "brain 1 stayed silent for 0.5 s before answering START [^\n]*started afresh\n"
       "  FAULT in game 1 \\(9x9 [^)]*\\): launch failure of brain 1 [^\n]*\n"
       "[^\n]*\n  no answer to START after 0\\.50 s\n"
       "  last sent: START 9\n  last received: \n"
       "(.|\n)*in all: 0 games in \\d+ s, crash 0 hang 0 late 0 illegal 0 unparsable 0 forbidden 0, "
       "[^\n]*launch failures [1-9]",
       0},
  };
  for (const auto& c : cases) {
    const SoakRun run = soak(c.standIn, c.extra);
    EXPECT_TRUE(std::regex_search(run.output, std::regex(c.block))) << c.standIn << "\n" << run.output;
    EXPECT_EQ(run.status, c.exitStatus) << c.standIn << "\n" << run.output;
  }
}

// A fault's moves replay through the judge: the same stand-in, given the
// list, crashes at the same request.
TEST(SoakTool, AFaultsMovesReplay) {
  const std::string standIn = std::string("\"python3 ") + MORVEL_TESTS_DIR + "/tools/stand_in_brain.py crash-after 1\"";
  const std::string command = std::string("python3 ") + MORVEL_TOOLS_DIR + "/match.py --brain " + standIn +
                              " --brain " + standIn + " --moves '7x5: 3,2 4,2' --turn-ms 500 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  EXPECT_NE(output.find("  7x5: 3,2 4,2 0,0 1,0\n"), std::string::npos) << output;
  const std::string bad = std::string("python3 ") + MORVEL_TOOLS_DIR + "/match.py --brain x --brain x --moves '7x5: 3,2 3,2' 2>&1";
  pipe = popen(bad.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  output.clear();
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  EXPECT_NE(pclose(pipe), 0);
  EXPECT_NE(output.find("played twice"), std::string::npos) << output;
}

}  // namespace
