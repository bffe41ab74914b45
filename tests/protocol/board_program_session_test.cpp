// Sessions of analysis boards, replayed command for command to the brain
// process through a pipe, with the pauses of a person at the board: the
// board's lower-case dialect, its levels, a renju position set without a
// move, its Stop button during a long think, undo, and the block of the
// search it fills its panel from; then the same from the GUI of Gomocup's
// manager, in capitals with CR LF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/brain_process.h"
#include "support/session_match.h"

namespace morvel {
namespace {

// A 20x20 opening whose think, with the time a board gives, runs for
// seconds (6.8 s to depth 14 here).
const std::string kLongThink = "board\n10,10,2\n11,11,1\n10,11,2\n9,10,1\n12,9,2\ndone\n";
const std::string kLevel =
    "INFO timeout_match 100000000\nINFO time_left 100000000\nINFO timeout_turn 2000000\nINFO max_depth 225\n"
    "INFO time_increment 0\nINFO caution_factor 1\nINFO thread_num 1\nINFO hash_size 262144\nINFO pondering 0\n";

std::vector<std::string> linesOf(const testing::BrainRun& run) { return testing::splitLines(run.output); }

// The moves and the answers that are no search detail, in order.
std::vector<std::string> repliesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> replies;
  for (const auto& line : lines) {
    if (line.rfind("INFO ", 0) == 0 || line.rfind("MESSAGE depth ", 0) == 0 || line.rfind("MESSAGE REALTIME", 0) == 0) {
      continue;
    }
    replies.push_back(line);
  }
  return replies;
}

TEST(BoardProgramSession, AnAnalysisBoardsSession) {
  const auto run = testing::runBrainPaced({
      {"info show_detail 2\nyxshowinfo\nstart 15\nINFO max_node -1\n" + kLevel + "INFO rule 2\nstart 15\n"
       // Renju: black (Morvel, to move on an even count) has a double three at 7,7.
       "yxboard\n5,7,1\n6,7,1\n7,5,1\n7,6,1\n0,0,2\n14,0,2\n0,14,2\n14,14,2\ndone\nyxshowforbid\nyxhashclear\n"
       // A level by nodes, then by depth, on the same position.
       "INFO rule 0\nINFO max_node 20000\nstart 15\nboard\n7,7,2\n8,8,1\n8,7,2\ndone\n"
       "INFO max_node -1\nINFO max_depth 4\nstart 15\nboard\n7,7,2\n8,8,1\n8,7,2\ndone\n"
       // Undo twice, and the opponent's stone on the freed point.
       "takeback 8,7\ntakeback 7,7\nturn 7,7\nyxshowforbid\nend\n",
       0},
  });
  EXPECT_EQ(run.exitStatus, 0);
  const auto lines = linesOf(run);
  std::string replies;
  for (const auto& r : repliesOf(lines)) replies += r + "\n";
  EXPECT_EQ(testing::matchSession(replies, {"MESSAGE INFO MAX_THREAD_NUM 1", "MESSAGE INFO MAX_HASH_SIZE 0", "OK", "OK",
                                            "FORBID 0707.", "OK", "*", "OK", "*", "OK", "OK", "*", "FORBID ."},
                                  15, 15),
            "")
      << run.output;
  // Each think's blocks, the last of each think's starting with its move;
  // the depth-capped think has one iteration at 4.
  std::string seen, lastBestLine;
  for (const auto& line : lines) {
    if (line.rfind("INFO DEPTH ", 0) == 0) seen += line.substr(11) + " ";
    if (line.rfind("INFO BESTLINE ", 0) == 0) lastBestLine = line.substr(14);
    if (testing::isMoveLine(line, 15, 15) && !lastBestLine.empty()) {
      EXPECT_EQ(lastBestLine.substr(0, lastBestLine.find(' ')), line) << "the last block starts with the move";
      seen += "move ";
      lastBestLine.clear();
    }
  }
  EXPECT_NE(seen.find("move 4 4 move"), std::string::npos) << seen;
}

// The board's Stop button 200 ms into a think of seconds: the move comes
// before the deeper iterations, and what was sent after the stop is
// carried out after the move.
TEST(BoardProgramSession, StopDuringAThink) {
  const auto run = testing::runBrainPaced({{"info show_detail 2\nstart 20\n" + kLevel + kLongThink, 200},
                                           {"yxstop\nyxshowforbid\nabout\nend\n", 0}});
  EXPECT_EQ(run.exitStatus, 0);
  const auto lines = linesOf(run);
  std::string replies;
  for (const auto& r : repliesOf(lines)) replies += r + "\n";
  EXPECT_EQ(testing::matchSession(replies, {"OK", "*", "FORBID .", "         Morvel v1.2", "by the Morvel developers, 2026",
                                            "https://github.com/morvel-engine/morvel", ""},
                                  20, 20),
            "")
      << run.output;
  for (const auto& line : lines) EXPECT_NE(line, "INFO DEPTH 14") << "the unstopped think reaches depth 14 in seconds";
}

// END while Morvel thinks ends the program at once, with no move.
TEST(BoardProgramSession, EndDuringAThinkEndsWithoutAMove) {
  const auto run = testing::runBrainPaced({{"start 20\nINFO timeout_turn 60000\nINFO time_left 1000000\n" + kLongThink, 200},
                                           {"end\n", 0}});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, "OK\n");
}

// The GUI of Gomocup's manager: capitals, CR LF, TAKEBACK for undo, a
// STOP that comes after the move it was meant for.
TEST(BoardProgramSession, AManagerGuisSession) {
  const auto run = testing::runBrainPaced({
      {"START 15\r\nINFO timeout_turn 1000\r\nINFO time_left 100000\r\nTURN 7,7\r\n", 1500},
      {"STOP\r\nTAKEBACK 7,7\r\nTAKEBACK 7,8\r\nTAKEBACK 7,7\r\nTURN 7,7\r\nYXSTOP\r\nEND\r\n", 0},
  });
  EXPECT_EQ(run.exitStatus, 0);
  const auto lines = linesOf(run);
  ASSERT_EQ(lines.size(), 3u + 3u) << run.output;
  EXPECT_EQ(lines[0], "OK");
  EXPECT_TRUE(testing::isMoveLine(lines[1], 15, 15)) << lines[1];
  EXPECT_EQ(lines[2], "OK");
  // Morvel's own reply went back second: 7,8 is taken back only if that was its move.
  EXPECT_TRUE(lines[3] == "OK" || lines[3] == "ERROR no stone at that point") << lines[3];
  EXPECT_EQ(lines[4], "ERROR no stone at that point");
  EXPECT_TRUE(testing::isMoveLine(lines[5], 15, 15)) << lines[5];
}

}  // namespace
}  // namespace morvel
