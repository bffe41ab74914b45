// INFO rule: free style and exact five, what Morvel does with values it
// does not play, and when a new rule takes effect.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "protocol/command_loop.h"
#include "support/session_match.h"

namespace morvel {
namespace {

std::string runScript(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(runCommandLoop(in, out), 0);
  return out.str();
}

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
       "START 9\nINFO rule 1\nINFO rule x\nINFO rule -1\nINFO rule 2\nINFO rule 3\nINFO rule 5\n"
       "INFO rule 2147483648\nINFO rule\n" + kSixOrBlock,
       {"OK", "MESSAGE rule -1 is not supported; playing exact five",
        "MESSAGE rule 2 is not supported; playing exact five", "MESSAGE rule 3 is not supported; playing exact five",
        "MESSAGE rule 5 is not supported; playing exact five",
        "MESSAGE rule 2147483648 is not supported; playing exact five", "4,0"}},
      {"a value Morvel does not play under free style", "INFO Rule 4\nSTART 9\n" + kSixOrBlock,
       {"MESSAGE rule 4 is not supported; playing free style", "OK", "4,4"}},
  };
  for (const RuleSession& s : sessions) {
    EXPECT_EQ(testing::matchSession(runScript(s.script), s.expected, 9, 9), "") << s.name;
  }
}

}  // namespace
}  // namespace morvel
