/*
 * Runs the built brain as a separate process on whole scripts and checks its exit status and its
 * output lines. The cases cover a session ended by END or by end of input, a manager's session
 * full of bad input, an output pipe whose reader is gone, and megabytes of junk before a game.
 * Replies are compared with matchSession, which yields an empty string on a match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brain_process.h"
#include "support/session_match.h"

namespace morvel {
namespace {

TEST(BrainProcess, EndAndEndOfInputExitCleanly) {
  // Some scripts stop without END, some in the middle of a command: a TURN cut after its comma
  // still draws an error, while an unfinished INFO or BOARD block draws nothing. Each script must
  // exit with status 0.
  const struct { const char* script; std::vector<std::string> expected; } cases[] = {
      {"START 15\nEND\n", {"OK"}},
      {"START 15\nTURN 7,7\n", {"OK", "*"}},
      {"", {}},
      {"START 15\nBOARD\n7,7,1\n", {"OK"}},
      {"START 15\nINFO timeout_turn", {"OK"}},
      {"START 15\nTURN 7,", {"OK", "ERROR expected TURN x,y"}},
      {"START 15\nBOARD\n7,7,1\n8,", {"OK"}},
      {"ABOUT\r\nEND\r\n", {"         Morvel v1.2", "by the Morvel developers, 2026",
                            "https://github.com/morvel-engine/morvel", ""}},
  };
  for (const auto& c : cases) {
    const auto run = testing::runBrain(c.script);
    EXPECT_EQ(run.exitStatus, 0) << c.script;
    EXPECT_EQ(testing::matchSession(run.output, c.expected), "") << c.script;
  }
}

TEST(BrainProcess, ManagerSessionWithBadInput) {
  const std::string script =
      "ABOUT\nINFO timeout_turn 1000\nINFO time_left 100000\nTURN 1,1\nRECTSTART 20,15\n"
      "TURN 10,7\nturn 20,1\nTURN 10,7\nPLAY 3,3\nBOARD\n10,7,2\n11,7,1\nfoo\nDONE\n"
      "BOARD\r\n10,7,2\r\n11,8,1\r\nDONE\r\nRESTART\nBEGIN\nEND\n";
  const auto run = testing::runBrain(script);
  EXPECT_EQ(run.exitStatus, 0);
  // PLAY and 3,3 each draw one UNKNOWN, and the stray foo turns the first BOARD block into the
  // x,y,owner error; each star takes the place of a move the engine picks.
  EXPECT_EQ(testing::matchSession(run.output,
                                  {"         Morvel v1.2", "by the Morvel developers, 2026",
                                   "https://github.com/morvel-engine/morvel", "",
                                   "ERROR no game in progress: send START or RECTSTART first", "OK", "*",
                                   "ERROR coordinates outside the board", "ERROR cell is already occupied",
                                   "UNKNOWN", "UNKNOWN", "ERROR expected x,y,owner lines before DONE", "*", "OK",
                                   "*"},
                                  20, 15),
            "");
}

// A manager that closes its end of our output: the brain must neither die of
// the broken pipe nor think on for nobody, but end with status 0.
TEST(BrainProcess, ClosedOutputEndsTheProgramCleanly) {
  std::string script = "START 15\nINFO timeout_turn 1000\nINFO time_left 100000\n";
  for (int i = 0; i < 15; ++i) script += "TURN " + std::to_string(i) + ",0\nABOUT\n";
  // The output passes through head -c 0, which reads no byte and exits, so the brain goes on
  // writing with no reader.
  const auto run = testing::runBrain(script, "", "| head -c 0");
  EXPECT_EQ(run.exitStatus, 0);
}

// Megabytes on one line and binary noise, NUL bytes included: answered word
// by word, then the game goes on.
TEST(BrainProcess, HugeLinesAndBinaryNoise) {
  std::string noise;
  // Any byte the formula gives as a newline becomes NUL, so the 4096 bytes of noise stay on a
  // single line.
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>((i * 151 + 7) % 256 == '\n' ? 0 : (i * 151 + 7) % 256));
  // 4 << 20 is 4194304 letters on one line, sent ahead of the noise and a short game.
  const std::string script = std::string(4 << 20, 'A') + "\n" + noise + "\nSTART 15\nTURN 7,7\nEND\n";
  const auto run = testing::runBrain(script);
  EXPECT_EQ(run.exitStatus, 0);
  const auto lines = testing::splitLines(run.output);
  ASSERT_GE(lines.size(), 3u);
  // The huge word draws the first UNKNOWN, the noise draws only UNKNOWN lines, and the game's OK
  // and its move come last.
  EXPECT_EQ(lines[0], "UNKNOWN");
  EXPECT_EQ(lines[lines.size() - 2], "OK");
  EXPECT_TRUE(testing::isMoveLine(lines.back(), 15, 15)) << lines.back();
  for (std::size_t i = 1; i + 2 < lines.size(); ++i) EXPECT_EQ(lines[i], "UNKNOWN") << i;
}

}  // namespace
}  // namespace morvel
