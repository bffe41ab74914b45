// Self-play under exact five and under renju through the match tool,
// judged by the tool; then each finished game's final position goes into the
// model as a BOARD puts it there, and the model must hold a five (a need-0
// window) for the side the judge named the winner and for no other. Under
// renju no black move of the engine may be a forbidden point.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "model/apply_move.h"
#include "model/board.h"
#include "model/forbidden_point.h"
#include "model/game_rule.h"
#include "support/brain_process.h"
#include "think/search_state.h"

namespace morvel {
namespace {

std::string run(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return "popen failed";
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  return pclose(pipe) == 0 ? output : "failed:\n" + output;
}

bool hasFive(const SideState& side) { return side.bucketStart[1] > 0; }

// Plays the games and returns their SGF collection: two openings, each with
// colours swapped, a quiet one and one where black has an open four, so
// that at least two games end in a five whatever the clock lets the brains
// see.
std::string playedGames(int rule) {
  char sgf[] = "/tmp/morvel-games-XXXXXX";
  const int fd = mkstemp(sgf);
  char openings[] = "/tmp/morvel-openings-XXXXXX";
  const int openingsFd = mkstemp(openings);
  if (fd < 0 || openingsFd < 0) return "mkstemp failed";
  close(fd);
  const std::string lines = "0,0 1,1\n-1,-2 3,3 0,-2 -3,3 1,-2 3,-4 2,-2\n";
  const bool written = write(openingsFd, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
  close(openingsFd);
  const std::string brain = testing::brainPath();
  const std::string output =
      run(std::string("python3 ") + MORVEL_TOOLS_DIR + "/match.py --brain " + brain + " --brain " + brain +
          " --size 11 --turn-ms 600 --match-ms 30000 --rule " + std::to_string(rule) + " --openings " + openings +
          " --pairs 1 --sgf " + sgf);
  std::remove(openings);
  EXPECT_TRUE(written);
  EXPECT_NE(output.find("brain 1: crash 0 hang 0 late 0 illegal 0 unparsable 0 forbidden 0"), std::string::npos)
      << output;
  EXPECT_NE(output.find("brain 2: crash 0 hang 0 late 0 illegal 0 unparsable 0 forbidden 0"), std::string::npos)
      << output;
  std::ifstream in(sgf);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(sgf);
  return text.str();
}

// The games to check: those played here under rule, or the SGF collection
// of a longer run of tools/match.py that MORVEL_RULE_GAMES names.
std::string gamesToCheck(int rule) {
  const char* given = std::getenv("MORVEL_RULE_GAMES");
  if (given == nullptr || *given == '\0') return playedGames(rule);
  std::ifstream in(given);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replays every game of the collection played under a rule other than free
// style, black's stones as the engine's.
void checkGames(const std::string& games) {
  const std::regex gameRe(R"(\(;[^\n]*SZ\[(\d+)\][^\n]*RU\[([14])\][^\n]*RE\[([^\]]*)\][^;\n]*((?:;[BW]\[[a-z]{2}\])*)\))");
  int finished = 0, checked = 0;
  for (auto it = std::sregex_iterator(games.begin(), games.end(), gameRe); it != std::sregex_iterator(); ++it) {
    const int size = std::stoi((*it)[1]);
    const bool renju = (*it)[2] == "4";
    const std::string result = (*it)[3];
    const std::string moves = (*it)[4];
    setupBoard(size, size);
    applyGameRule(renju ? GameRule::renju : GameRule::exactFive, 'X');
    for (std::size_t i = 0; i + 5 < moves.size() + 1; i += 6) {
      const int x = moves[i + 3] - 'a', y = moves[i + 4] - 'a';
      const bool black = moves[i + 1] == 'B';
      if (renju && black) {
        EXPECT_EQ(forbiddenShapeName(forbiddenShape(stoneGrid, x + y * size, kStoneX)), "")
            << "black's move " << i / 6 + 1 << " at " << x << "," << y << moves;
      }
      applyMove(x + y * size, black ? 'X' : 'O');
    }
    rebuildSearchState();
    EXPECT_EQ(hasFive(sideX), result == "B+") << result << moves;
    EXPECT_EQ(hasFive(sideO), result == "W+") << result << moves;
    finished += result == "B+" || result == "W+";
    ++checked;
  }
  releaseBoard();
  int recorded = 0;
  for (std::size_t at = games.find("(;"); at != std::string::npos; at = games.find("(;", at + 1)) ++recorded;
  EXPECT_EQ(checked, recorded) << "every game of the record read";
  EXPECT_GE(finished, 2) << games;
}

TEST(RuleGames, ExactFiveGamesEndWhereTheModelSeesTheFive) { checkGames(gamesToCheck(1)); }

TEST(RuleGames, RenjuGamesEndWhereTheModelSeesTheFiveAndBlackPlaysNoForbiddenPoint) {
  checkGames(gamesToCheck(4));
}

}  // namespace
}  // namespace morvel
