// The words analysis boards add to the managers' protocol, fed to the loop
// as those boards send them (lower case), with every bad input they can
// carry: each gets one ERROR line and leaves the game as it was.
#include "protocol/board_program_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "protocol/command_loop.h"
#include "support/run_script.h"
#include "support/session_match.h"
#include "think/think.h"
#include "think/think_report.h"

namespace morvel {
namespace {

const std::string kNoGame = "ERROR no game in progress: send START or RECTSTART first";

using testing::runScript;

struct Session {
  const char* name;
  std::string script;
  std::vector<std::string> expected;
};

TEST(BoardProgramCommands, SessionsAndBadInput) {
  // Morvel's four on row 0 of 9x9, closed at 0,0: after yxboard, a turn
  // elsewhere is answered with the five at 5,0.
  const std::string four = "yxboard\n0,0,2\n1,0,1\n2,0,1\n3,0,1\n4,0,1\n4,4,2\n8,8,2\ndone\n";
  const std::vector<Session> sessions = {
      {"done in any case ends a BOARD", "start 9\nboard\n4,4,2\ndone\nBOARD\n0,0,2\nDone\n", {"OK", "*", "*"}},
      {"yxboard answers nothing, a turn then plays on it", "start 9\n" + four + "turn 8,0\n", {"OK", "5,0"}},
      {"yxboard's refusals are BOARD's",
       "yxboard\ndone\nstart 9\nyxboard\n9,0,1\ndone\nyxboard\n1,1,1\n1,1,2\ndone\nyxboard\n1,1\ndone\n"
       "yxboard\n1,1,1\ndone\nturn 1,1\n",
       {kNoGame, "OK", "ERROR coordinates outside the board", "ERROR cell is already occupied",
        "ERROR expected x,y,owner lines before DONE", "ERROR cell is already occupied"}},
      {"a refused yxboard leaves the position", "start 9\n" + four + "yxboard\n0,0,1\n9,9,1\ndone\nturn 8,0\n",
       {"OK", "ERROR coordinates outside the board", "5,0"}},
      {"the menus' questions", "yxshowinfo\nstart 9\nyxshowinfo\n",
       {"MESSAGE INFO MAX_THREAD_NUM 1", "MESSAGE INFO MAX_HASH_SIZE 0", "OK", "MESSAGE INFO MAX_THREAD_NUM 1",
        "MESSAGE INFO MAX_HASH_SIZE 0"}},
      {"words with nothing to answer", "yxhashclear\nyxstop\nstop\nSTOP\nstart 9\nyxhashclear\nyxstop\n"
       "yxquerydatabaseallt\n4,4\ndone\nyxquerydatabaseallt\ndone\nabout\n",
       {"OK", "         Morvel v1.2", "by the Morvel developers, 2026", "https://github.com/morvel-engine/morvel",
        ""}},
      {"takeback frees the point for a turn", "start 9\n" + four + "takeback 4,4\nturn 4,4\n",
       {"OK", "OK", "5,0"}},
      {"takeback's refusals",
       "takeback 1,1\nstart 9\ntakeback 1,1\ntakeback 9,1\ntakeback -1,0\ntakeback 1\ntakeback x,y\ntakeback 1,1,1\n"
       "takeback " + std::string(200, '1') + "\n" + four + "takeback 5,0\nturn 8,0\n",
       {kNoGame, "OK", "ERROR no stone at that point", "ERROR coordinates outside the board",
        "ERROR coordinates outside the board", "ERROR expected TAKEBACK x,y", "ERROR expected TAKEBACK x,y",
        "ERROR expected TAKEBACK x,y", "ERROR expected TAKEBACK x,y", "ERROR no stone at that point", "5,0"}},
      {"a taken-back game plays on as the same game", "start 9\nturn 4,4\ntakeback 4,4\ntakeback 4,4\nturn 4,4\n",
       {"OK", "*", "OK", "ERROR no stone at that point", "!4,4"}},
      {"the input ends inside a yxboard", "start 9\nyxboard\n4,4,1\n", {"OK"}},
  };
  for (const Session& s : sessions) {
    EXPECT_EQ(testing::matchSession(runScript(s.script), s.expected, 9, 9), "") << s.name;
  }
}

// A takeback rebuilds the model as a BOARD of the stones left would: the
// same move, in a position where only the order of its stones differs.
TEST(BoardProgramCommands, TakebackLeavesTheModelOfTheStonesLeft) {
  const std::string stones = "7,7,2\n8,8,1\n8,7,2\n6,6,1\n9,7,2\n";
  const std::string viaTakeback = runScript("start 15\nINFO timeout_turn 0\nyxboard\n" + stones +
                                            "5,5,1\ndone\ntakeback 5,5\nboard\n" + stones + "done\n");
  const std::string viaBoard = runScript("start 15\nINFO timeout_turn 0\nboard\n" + stones + "done\n");
  const auto a = testing::splitLines(viaTakeback), b = testing::splitLines(viaBoard);
  ASSERT_EQ(a.size(), 3u) << viaTakeback;
  ASSERT_EQ(b.size(), 2u) << viaBoard;
  EXPECT_EQ(a[1], "OK");
  EXPECT_EQ(a[2], b[1]);
}

TEST(BoardProgramCommands, LevelsAreReadAsBoardsSendThem) {
  const struct {
    const char* info;
    int nodes, depth;
  } cases[] = {
      {"", 0, 0},
      {"INFO max_node 100000\n", 100000, 0},
      {"INFO max_node 5\n", kLeastNodeCap, 0},
      {"INFO max_node 100000\nINFO max_node x\nINFO max_node\n", 100000, 0},
      {"INFO max_node 100000\nINFO max_node -1\n", 0, 0},
      {"INFO max_node 100000\nINFO max_node 0\n", 0, 0},
      {"INFO MAX_NODE 99999999999\n", 2147483647, 0},
      {"INFO max_depth 9\n", 0, 9},
      {"INFO max_depth 9\nINFO max_depth 1e3\n", 0, 9},
      {"INFO max_depth 9\nINFO max_depth -2\n", 0, 0},
      {"INFO max_depth 225\nINFO max_node 20000\n", 20000, 225},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    CommandLoop loop(out);
    loop.feed(std::string("start 9\n") + c.info);
    EXPECT_EQ(thinkCaps.nodes, c.nodes) << c.info;
    EXPECT_EQ(thinkCaps.depth, c.depth) << c.info;
    EXPECT_EQ(out.str(), "OK\n") << c.info;
    loop.feed("END\n");
  }
}

// The depths a capped think iterates, from its summaries, and the nodes of
// a think under a node cap: the limits of a board that lets time never
// decide.
TEST(BoardProgramCommands, CapsBindAThinkWithUnlimitedTime) {
  const std::string unlimited = "INFO timeout_turn 2000000\nINFO timeout_match 100000000\nINFO time_left 100000000\n";
  const std::string position = "board\n7,7,2\n8,8,1\n8,7,2\n6,6,1\n9,7,2\ndone\n";
  const struct {
    const char* level;
    std::vector<int> depths;  // of the summaries, the move's last
  } cases[] = {
      {"INFO max_depth 9\n", {6, 8, 8}},
      {"INFO max_depth 4\n", {4, 4}},
      {"INFO max_depth 2\n", {3, 3}},
      {"INFO max_depth 6\n", {6, 6}},
  };
  for (const auto& c : cases) {
    const auto lines = testing::splitLines(runScript("start 15\n" + unlimited + c.level + "info show_detail 2\n" + position));
    std::vector<int> depths;
    for (const auto& line : lines) {
      if (line.rfind("MESSAGE depth ", 0) == 0) depths.push_back(std::stoi(line.substr(14)));
    }
    EXPECT_EQ(depths, c.depths) << c.level;
  }
  for (const int cap : {10000, 40000}) {
    const auto lines = testing::splitLines(runScript("start 15\n" + unlimited + "INFO max_node " + std::to_string(cap) +
                                                     "\ninfo show_detail 2\n" + position));
    ASSERT_GE(lines.size(), 3u);
    long long nodes = -1;
    for (const auto& line : lines) {
      if (line.rfind("INFO TOTALNODES ", 0) == 0) nodes = std::stoll(line.substr(16));
    }
    EXPECT_GT(nodes, 0) << cap;
    EXPECT_LE(nodes, 2LL * cap) << cap;
    EXPECT_TRUE(testing::isMoveLine(lines.back(), 15, 15)) << lines.back();
  }
}

}  // namespace
}  // namespace morvel
