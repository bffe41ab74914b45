// INFO rule: free style, exact five and renju, what Morvel does with values
// it does not play, and when a new rule takes effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/command_loop.h"
#include "support/renju_fixtures.h"
#include "support/run_script.h"
#include "support/session_match.h"

namespace morvel {
namespace {

using testing::runScript;

// BOARD blocks on 9x9, Morvel's stones owner 1.
// Morvel: XXXX.X on row 4, where 4,4 makes six; the opponent: a four on row
// 0 whose 4,0 is an exact five.
const std::string kSixOrBlock = "BOARD\n0,4,1\n1,4,1\n2,4,1\n3,4,1\n5,4,1\n0,0,2\n1,0,2\n2,0,2\n3,0,2\nDONE\n";
// Morvel as the second player (one stone fewer): the same six point, and a
// four on row 7 whose 5,7 is an exact five; the opponent has nothing.
const std::string kSixOrFive =
    "BOARD\n0,4,1\n1,4,1\n2,4,1\n3,4,1\n5,4,1\n1,7,1\n2,7,1\n3,7,1\n4,7,1\n"
    "0,7,2\n8,0,2\n8,2,2\n6,0,2\n0,2,2\n2,2,2\n6,6,2\n8,8,2\n0,6,2\n8,5,2\nDONE\n";
// Morvel as the first player: the opponent's OOOO.O on row 0 (4,0 makes six)
// and its four on row 2 blocked at 0,2, whose 5,2 is its exact five.
const std::string kBlockTheExactFive =
    "BOARD\n0,0,2\n1,0,2\n2,0,2\n3,0,2\n5,0,2\n1,2,2\n2,2,2\n3,2,2\n4,2,2\n"
    "0,2,1\n8,8,1\n8,6,1\n6,8,1\n7,4,1\n0,8,1\n3,6,1\n6,4,1\n8,3,1\nDONE\n";
// Four at the left edge: 4,4 makes exactly five (nothing stands beyond 0,4).
const std::string kFiveAtTheEdge = "BOARD\n0,4,1\n1,4,1\n2,4,1\n3,4,1\n0,0,2\n2,0,2\n4,0,2\n6,0,2\nDONE\n";

// Renju. Morvel's XXX.XX on row 4: 3,4 makes six. Five of Morvel's stones
// and none of the opponent's: an odd count, so Morvel moves second and is
// white, for whom six wins; one stone more makes Morvel black, for whom
// 3,4 is forbidden.
const std::string kOverlineAsWhite = "BOARD\n0,4,1\n1,4,1\n2,4,1\n4,4,1\n5,4,1\nDONE\n";
const std::string kOverlineAsBlack = "BOARD\n0,4,1\n1,4,1\n2,4,1\n4,4,1\n5,4,1\n8,8,1\nDONE\n";
// Morvel's fours-to-be on row 4 and column 4, both closed at one end: 4,4
// makes two fours at once, the win under exact five and forbidden to black
// under renju. Ten stones: Morvel is black.
const std::string kDoubleFourPoint =
    "BOARD\n1,4,1\n2,4,1\n3,4,1\n4,1,1\n4,2,1\n4,3,1\n0,4,2\n6,4,2\n4,0,2\n4,6,2\nDONE\n";
// The same shape for the opponent as black (fifteen stones, Morvel white),
// and a four of Morvel's on column 8 that wins at once.
const std::string kOpponentsDoubleFourPoint =
    "BOARD\n1,4,2\n2,4,2\n3,4,2\n4,1,2\n4,2,2\n4,3,2\n0,8,2\n0,4,1\n6,4,1\n4,0,1\n4,6,1\n"
    "8,2,1\n8,3,1\n8,4,1\n8,5,1\nDONE\n";

// A 6x6 board full but for 3,0 and 2,5, where black would make six: 34
// stones, so Morvel is black, and every free point is forbidden to it.
const std::string kEveryPointForbidden =
    "BOARD\n0,0,1\n1,0,1\n2,0,1\n4,0,1\n5,0,1\n0,1,2\n1,1,1\n2,1,2\n3,1,1\n4,1,2\n5,1,2\n0,2,2\n"
    "1,2,2\n2,2,2\n3,2,1\n4,2,2\n5,2,2\n0,3,1\n1,3,1\n2,3,2\n3,3,1\n4,3,2\n5,3,2\n0,4,1\n1,4,2\n"
    "2,4,2\n3,4,2\n4,4,1\n5,4,2\n0,5,1\n1,5,1\n3,5,1\n4,5,1\n5,5,1\nDONE\n";

struct RuleSession {
  const char* name;
  std::string script;
  std::vector<std::string> expected;
};

TEST(GameRule, SessionsUnderEachRule) {
  const std::vector<RuleSession> sessions = {
      {"free style wins with the six", "START 9\n" + kSixOrBlock, {"OK", "4,4"}},
      {"exact five blocks instead of making six", "INFO rule 1\nSTART 9\n" + kSixOrBlock, {"OK", "4,0"}},
      {"the rule sent after START applies to the empty board", "START 9\nINFO rule 1\n" + kSixOrBlock,
       {"OK", "4,0"}},
      {"exact five takes the five, not the overline", "START 9\nINFO rule 1\n" + kSixOrFive, {"OK", "5,7"}},
      {"exact five blocks the exact five, not the overline point", "START 9\nINFO rule 1\n" + kBlockTheExactFive,
       {"OK", "5,2"}},
      {"an exact five at the edge", "START 9\nINFO rule 1\n" + kFiveAtTheEdge, {"OK", "4,4"}},
      {"back to free style", "INFO rule 1\nSTART 9\nINFO rule 0\n" + kSixOrBlock, {"OK", "4,4"}},
      {"a rule sent mid-game waits for the next BOARD",
       "START 9\nTURN 0,0\nINFO rule 1\n" + kSixOrBlock, {"OK", "*", "4,0"}},
      {"the rule lives across games", "INFO rule 1\nSTART 9\nTURN 0,0\nRESTART\n" + kSixOrBlock + "START 9\n" +
                                          kSixOrBlock,
       {"OK", "*", "OK", "4,0", "OK", "4,0"}},
      {"values Morvel does not play leave the rule",
       "START 9\nINFO rule 1\nINFO rule x\nINFO rule -1\nINFO rule 3\nINFO rule 5\n"
       "INFO rule 2147483648\nINFO rule\n" + kSixOrBlock,
       {"OK", "MESSAGE rule -1 is not supported; playing exact five",
        "MESSAGE rule 3 is not supported; playing exact five",
        "MESSAGE rule 5 is not supported; playing exact five",
        "MESSAGE rule 2147483648 is not supported; playing exact five", "4,0"}},
      {"a value Morvel does not play under free style", "INFO Rule 6\nSTART 9\n" + kSixOrBlock,
       {"MESSAGE rule 6 is not supported; playing free style", "OK", "4,4"}},
      {"renju: white wins with six", "INFO rule 4\nSTART 9\n" + kOverlineAsWhite, {"OK", "3,4"}},
      {"renju: black may not make six", "INFO rule 4\nSTART 9\n" + kOverlineAsBlack, {"OK", "!3,4"}},
      {"analysis boards' renju is 2", "INFO rule 2\nSTART 9\n" + kOverlineAsBlack + "START 9\n" +
                                          kOpponentsDoubleFourPoint + "YXSHOWFORBID\n",
       {"OK", "!3,4", "OK", "*", "FORBID 0404."}},
      {"exact five wins with the double four", "INFO rule 1\nSTART 9\n" + kDoubleFourPoint, {"OK", "4,4"}},
      {"renju: black passes over its double-four point", "INFO rule 4\nSTART 9\n" + kDoubleFourPoint,
       {"OK", "!4,4"}},
      {"renju: black's forbidden points shown", "START 9\nINFO rule 4\n" + kOpponentsDoubleFourPoint +
                                                    "YXSHOWFORBID\n",
       {"OK", "*", "FORBID 0404."}},
      {"no forbidden points under the other rules", "START 9\n" + kOpponentsDoubleFourPoint + "YXSHOWFORBID\n",
       {"OK", "*", "FORBID ."}},
      {"renju: with every free point forbidden, black plays the first", "INFO rule 4\nSTART 6\n" +
                                                                           kEveryPointForbidden + "YXSHOWFORBID\n",
       {"OK", "3,0", "FORBID 0205."}},
      {"renju opens at the centre point", "INFO rule 4\nSTART 15\nBEGIN\nINFO rule 2\nRECTSTART 10,7\nBEGIN\n"
                                           "RECTSTART 6,9\nBEGIN\n",
       {"OK", "7,7", "OK", "5,3", "OK", "3,4"}},
      {"forbidden points need a game", "YXSHOWFORBID\nINFO rule 4\nyxshowforbid\n",
       {"ERROR no game in progress: send START or RECTSTART first",
        "ERROR no game in progress: send START or RECTSTART first"}},
  };
  for (const RuleSession& s : sessions) {
    EXPECT_EQ(testing::matchSession(runScript(s.script), s.expected, 9, 9), "") << s.name;
  }
}

// BEGIN on a board with stones draws a cell of the central square; under
// renju one that is forbidden to Morvel as black must give way to a real
// move. The 6x6 board above with 0,0 white: in the square only 2,5 is free,
// and it makes six; 3,0 makes exactly five. Each BEGIN that draws a taken
// cell thinks, which seeds the draws afresh, so a hundred of them draw 2,5
// all but surely.
TEST(GameRule, BeginNeverPlaysAForbiddenPoint) {
  std::string position = kEveryPointForbidden;  // "BOARD\n0,0,1\n..."
  position.replace(0, 11, "yxboard\n0,0,2");
  std::string script = "INFO rule 4\nSTART 6\n";
  std::vector<std::string> expected = {"OK"};
  for (int i = 0; i < 100; ++i) {
    script += position + "BEGIN\n";
    expected.push_back("3,0");
  }
  EXPECT_EQ(testing::matchSession(runScript(script), expected, 6, 6), "");
}

// The shared fixtures through the protocol, as a board program asks: the
// position set with YXBOARD under renju (black's stones owner 1 when the
// count is even, so that black is to move), then YXSHOWFORBID, which lists
// the fixture's point exactly when it is forbidden.
TEST(GameRule, SharedFixturesThroughTheProtocol) {
  for (const auto& f : testing::readRenjuFixtures(MORVEL_TESTS_DIR "/support/renju_fixtures.txt")) {
    int stones = 0;
    for (const auto& row : f.board) stones += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    const char blackOwner = stones % 2 == 0 ? '1' : '2', whiteOwner = stones % 2 == 0 ? '2' : '1';
    std::string script = "INFO rule 4\nRECTSTART " + std::to_string(f.board[0].size()) + "," +
                         std::to_string(f.board.size()) + "\nyxboard\n";
    for (std::size_t y = 0; y < f.board.size(); ++y) {
      for (std::size_t x = 0; x < f.board[y].size(); ++x) {
        if (f.board[y][x] == '.') continue;
        script += std::to_string(x) + "," + std::to_string(y) + "," + (f.board[y][x] == 'B' ? blackOwner : whiteOwner) + "\n";
      }
    }
    const std::string output = runScript(script + "done\nyxshowforbid\n");
    const auto lines = testing::splitLines(output);
    ASSERT_EQ(lines.size(), 2u) << f.name << "\n" << output;
    char point[5];
    std::snprintf(point, sizeof point, "%02d%02d", f.x, f.y);
    const std::string listed = lines[1].substr(7, lines[1].size() - 8);
    bool found = false;
    for (std::size_t i = 0; i + 4 <= listed.size(); i += 4) found = found || listed.compare(i, 4, point) == 0;
    EXPECT_EQ(found, !f.shape.empty()) << f.name << ": " << lines[1];
  }
  // The position of the five that is no straight four has no forbidden point.
  const std::string example =
      "INFO rule 4\nSTART 15\nyxboard\n4,9,1\n5,9,1\n5,11,1\n6,12,1\n6,8,1\n7,7,1\n8,6,1\n9,5,2\n0,0,2\n0,14,2\n"
      "14,0,2\n14,14,2\n0,7,2\n14,7,2\ndone\nyxshowforbid\n";
  EXPECT_EQ(runScript(example), "OK\nFORBID .\n");
}

// Which side the model gives black's rules to, after a script fed to a loop
// that stays open.
TEST(GameRule, BlackIsTheSideOfTheFirstStone) {
  const struct {
    const char* name;
    const char* script;
    char black;  // 0: neither side has forbidden points
  } cases[] = {
      {"the opponent opens with TURN", "INFO rule 4\nSTART 9\nTURN 4,4\n", 'O'},
      {"Morvel opens with BEGIN", "START 9\nINFO rule 4\nBEGIN\n", 'X'},
      {"a BOARD with an even count", "INFO rule 4\nSTART 9\nBOARD\n0,0,1\n1,1,2\nDONE\n", 'X'},
      {"a BOARD with an odd count", "INFO rule 4\nSTART 9\nBOARD\n0,0,2\nDONE\n", 'O'},
      {"an empty BOARD", "INFO rule 4\nSTART 9\nBOARD\nDONE\n", 'X'},
      {"a rule sent mid-game waits", "START 9\nTURN 4,4\nINFO rule 4\nTURN 0,0\n", 0},
      {"RESTART takes it up", "START 9\nTURN 4,4\nINFO rule 4\nRESTART\nTURN 0,0\n", 'O'},
      {"exact five has no forbidden points", "INFO rule 1\nSTART 9\nBEGIN\n", 0},
      {"2 is renju", "INFO rule 2\nSTART 9\nTURN 4,4\n", 'O'},
      {"YXBOARD settles black as BOARD does", "INFO rule 4\nSTART 9\nyxboard\n0,0,2\ndone\n", 'O'},
      {"a TURN after YXBOARD leaves black as settled", "INFO rule 4\nSTART 9\nyxboard\n0,0,1\n1,1,2\ndone\nturn 2,2\n",
       'X'},
      {"TAKEBACK leaves black as it was, whatever the count", "INFO rule 4\nSTART 9\nyxboard\n0,0,1\n1,1,2\ndone\n"
       "takeback 1,1\n", 'X'},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    CommandLoop loop(out);
    loop.feed(c.script);
    const char black = sideX.hasForbiddenPoints ? 'X' : sideO.hasForbiddenPoints ? 'O' : 0;
    EXPECT_EQ(black, c.black) << c.name << "\n" << out.str();
    if (c.black != 0) {
      EXPECT_EQ(sideOf(c.black).rule, WindowRule::exactFive) << c.name;
      EXPECT_EQ(opponentOf(c.black).rule, WindowRule::freeStyle) << c.name;
    }
    loop.feed("END\n");
  }
}

}  // namespace
}  // namespace morvel
