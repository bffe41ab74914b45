// Several best lines (YXNBEST) and strength levels (INFO strength), as a
// board program asks for them.
#include <gtest/gtest.h>

#include <set>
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

using testing::runScript;

const std::string kLimits = "INFO timeout_turn 1500\nINFO time_left 100000\n";

// The blocks of the last depth before the move: the line number, NUMPV and
// the first move of each.
struct Blocks {
  std::vector<std::string> firstMoves;
  std::vector<int> numbers;
  int numpv = 0;
  std::string move;
};

Blocks lastBlocks(const std::string& output) {
  Blocks b;
  const auto lines = testing::splitLines(output);
  for (const auto& line : lines) {
    if (line.rfind("MESSAGE depth ", 0) == 0) b = Blocks{};
    if (line.rfind("INFO PV ", 0) == 0 && line != "INFO PV DONE") b.numbers.push_back(std::stoi(line.substr(8)));
    if (line.rfind("INFO NUMPV ", 0) == 0) b.numpv = std::stoi(line.substr(11));
    if (line.rfind("INFO BESTLINE ", 0) == 0) b.firstMoves.push_back(line.substr(14, line.find(' ', 14) - 14));
  }
  if (!lines.empty()) b.move = lines.back();
  return b;
}

TEST(BestLines, ThreeLinesWithThreeMovesAndTheFirstPlayed) {
  const std::string output = runScript("start 15\n" + kLimits + "info show_detail 2\nyxboard\n7,7,2\n8,8,1\n8,7,2\ndone\n"
                                       "yxnbest 3\n");
  const Blocks b = lastBlocks(output);
  ASSERT_EQ(b.firstMoves.size(), 3u) << output;
  EXPECT_EQ(b.numbers, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(b.numpv, 3);
  EXPECT_EQ(std::set<std::string>(b.firstMoves.begin(), b.firstMoves.end()).size(), 3u) << output;
  EXPECT_EQ(b.firstMoves[0], b.move);
  // Without the detail, only the move.
  const auto plain = testing::splitLines(runScript("start 15\n" + kLimits + "yxboard\n7,7,2\n8,8,1\n8,7,2\ndone\nyxnbest 3\n"));
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_TRUE(testing::isMoveLine(plain[1], 15, 15)) << plain[1];
}

TEST(BestLines, FewMovesOrBadValues) {
  const std::string kNoGame = "ERROR no game in progress: send START or RECTSTART first";
  const std::string kBad = "ERROR expected YXNBEST n, n from 1 to 10";
  // 5x5 full but for 4,4 (no five anywhere: the colours alternate by columns
  // two by two).
  std::string full = "yxboard\n";
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      if (x == 4 && y == 4) continue;
      full += std::to_string(x) + "," + std::to_string(y) + "," + (((x / 2) + y) % 2 == 0 ? "1" : "2") + "\n";
    }
  }
  const struct {
    const char* name;
    std::string script;
    std::vector<std::string> expected;
  } cases[] = {
      {"one free point", "start 5\n" + full + "done\nyxnbest 3\n", {"OK", "4,4"}},
      {"no game", "yxnbest 3\n", {kNoGame}},
      {"bad values", "start 15\nyxnbest 0\nyxnbest -2\nyxnbest x\nyxnbest 3,3\n", {"OK", kBad, kBad, kBad, kBad}},
      {"an empty board", "start 15\n" + kLimits + "yxnbest 2\n", {"OK", "*"}},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::matchSession(runScript(c.script), c.expected, 15, 15), "") << c.name;
  // More than ten lines are ten, or as many as the moves there are.
  const Blocks many = lastBlocks(runScript("start 15\n" + kLimits + "info show_detail 2\nyxboard\n7,7,2\n8,8,1\ndone\n"
                                           "yxnbest 99\n"));
  EXPECT_GE(many.numpv, 5);
  EXPECT_LE(many.numpv, 10);
  const Blocks one = lastBlocks(runScript("start 5\n" + kLimits + "info show_detail 2\n" + full + "done\nyxnbest 3\n"));
  EXPECT_EQ(one.numpv, 1);
}

// Renju on 7x7 with Morvel black and eight free points, 2,5 among them
// forbidden (a double four): more lines asked for than there are allowed
// moves must not list the forbidden point, nor try it as a root move.
TEST(BestLines, NeverAForbiddenPoint) {
  const std::string stones =
      "3,4,1 4,3,2 0,3,1 5,5,2 3,0,1 1,6,2 5,2,1 5,6,2 4,6,1 6,3,2 0,6,1 4,1,2 6,5,1 6,6,2 0,5,1 1,3,2 5,3,1 1,1,2 "
      "3,3,1 4,2,2 2,2,1 3,6,2 5,4,1 0,1,2 2,4,1 0,2,2 1,5,1 3,2,2 1,4,1 2,0,2 2,1,1 6,2,2 4,0,1 0,4,2 5,0,1 5,1,2 "
      "6,1,1 1,2,2 1,0,1 6,0,2 0,0,1 4,4,2 4,5,1 6,4,2";
  std::string position = "info rule 4\nstart 7\n" + kLimits + "info show_detail 2\nyxboard\n";
  for (char c : stones) position += c == ' ' ? '\n' : c;
  position += "\ndone\n";
  EXPECT_EQ(testing::splitLines(runScript(position + "yxshowforbid\n")).back(), "FORBID 0205.");
  for (const char* ask : {"yxnbest 10\n", "info strength 0\nyxnbest 1\n"}) {
    const std::string output = runScript(position + ask);
    int lines = 0;
    for (const auto& line : testing::splitLines(output)) {
      if (line.rfind("INFO BESTLINE ", 0) != 0) continue;
      ++lines;
      EXPECT_NE(line.substr(14, 3), "2,5") << ask << output;
    }
    EXPECT_GE(lines, 1) << ask;
    EXPECT_NE(testing::splitLines(output).back(), "2,5") << ask;
  }
}

TEST(Strength, ValuesAsBoardsSendThem) {
  const struct {
    const char* info;
    int strength;
  } cases[] = {
      {"", 100},
      {"INFO strength 25\n", 25},
      {"INFO strength -5\n", 0},
      {"INFO strength 250\n", 100},
      {"INFO strength 40\nINFO strength x\nINFO strength\n", 40},
      {"INFO STRENGTH 0\n", 0},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    CommandLoop loop(out);
    loop.feed(std::string("start 9\n") + c.info);
    EXPECT_EQ(thinkCaps.strength, c.strength) << c.info;
    EXPECT_EQ(out.str(), "OK\n") << c.info;
    loop.feed("END\n");
  }
}

// Every level completes its own five and blocks the opponent's four, on
// either side of the board, whatever its draws; from 40 up it also blocks an
// open three (below, a beginner may overlook one, as beginners do).
TEST(Strength, EveryLevelTakesItsFiveAndBlocksAFour) {
  const struct {
    const char* name;
    std::string position;
    std::set<std::string> answers;
    int fromStrength;
  } cases[] = {
      {"its own four", "board\n3,7,1\n4,7,1\n5,7,1\n6,7,1\n2,7,2\n7,3,2\n8,8,2\n10,10,2\ndone\n", {"7,7"}, 0},
      {"the opponent's four", "board\n3,7,2\n4,7,2\n5,7,2\n6,7,2\n2,7,1\n9,9,1\n10,3,1\ndone\n", {"7,7"}, 0},
      {"the opponent's open four points", "board\n4,7,2\n5,7,2\n6,7,2\n7,6,1\n9,9,1\ndone\n", {"3,7", "7,7", "2,7", "8,7"},
       40},
  };
  for (const int strength : {0, 25, 50, 75}) {
    for (const auto& c : cases) {
      if (strength < c.fromStrength) continue;
      for (int round = 0; round < 3; ++round) {
        const auto lines = testing::splitLines(
            runScript("start 15\n" + kLimits + "INFO strength " + std::to_string(strength) + "\n" + c.position));
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(c.answers.count(lines.back())) << c.name << " at strength " << strength << ": " << lines.back();
      }
    }
  }
}

}  // namespace
}  // namespace morvel
