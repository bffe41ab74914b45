// Two fast games of the engine against itself through the match tool, as a
// manager plays them: no illegal move, no crash, no reply past its limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "support/brain_process.h"

namespace {

std::string runMatch(const std::string& arguments) {
  const std::string command = std::string("python3 ") + MORVEL_TOOLS_DIR + "/match.py " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "popen failed";
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  return pclose(pipe) == 0 ? output : "match.py failed:\n" + output;
}

TEST(MatchTool, SelfPlayGamesAreClean) {
  const std::string brain = morvel::testing::brainPath();
  const std::string output =
      runMatch("--brain " + brain + " --brain " + brain + " --size 15 --turn-ms 800 --match-ms 20000 --max-moves 40");
  EXPECT_NE(output.find("game 2:"), std::string::npos) << output;
  EXPECT_NE(output.find("brain 1: crash 0 hang 0 late 0 illegal 0 unparsable 0"), std::string::npos) << output;
  EXPECT_NE(output.find("brain 2: crash 0 hang 0 late 0 illegal 0 unparsable 0"), std::string::npos) << output;
}

// Stand-in brains that fault in one way each, right after START: the judge
// must name the fault and charge it to the brain that made it, in both games.
// The late one sleeps from START on, so it must stay late however long the
// other brain takes to answer its own START (a WebAssembly brain warms up
// first).
TEST(MatchTool, FaultsAreToldApart) {
  const struct { const char* script; const char* counts; } cases[] = {
      {"read a; echo OK; exit 3", "crash 2 hang 0 late 0 illegal 0 unparsable 0"},
      {"read a; echo OK; cat >/dev/null", "crash 0 hang 2 late 0 illegal 0 unparsable 0"},
      {"read a; echo OK; sleep 1.2; echo 1,1; cat >/dev/null", "crash 0 hang 0 late 2 illegal 0 unparsable 0"},
      {"read a; echo OK; echo 7,0; cat >/dev/null", "crash 0 hang 0 late 0 illegal 2 unparsable 0"},
      {"read a; echo OK; echo one,one; cat >/dev/null", "crash 0 hang 0 late 0 illegal 0 unparsable 2"},
      {"read a; echo NO; cat >/dev/null", "crash 0 hang 0 late 0 illegal 0 unparsable 2"},
  };
  const std::string brain = morvel::testing::brainPath();
  for (const auto& c : cases) {
    const std::string output = runMatch("--brain " + brain + " --brain \"sh -c '" + c.script +
                                        "'\" --size 7 --turn-ms 200 --match-ms 5000");
    EXPECT_NE(output.find(std::string("brain 2: ") + c.counts), std::string::npos) << c.script << "\n" << output;
    EXPECT_NE(output.find("brain 1: crash 0 hang 0 late 0 illegal 0 unparsable 0"), std::string::npos) << output;
  }
}

// A crash in a long match is only worth something if it can be replayed: the
// judge prints the game's stones and what the dead process wrote.
TEST(MatchTool, ACrashIsReportedWithItsGameAndItsStandardError) {
  const std::string brain = morvel::testing::brainPath();
  const char* script =
      "read a; echo OK; while read l; do case \\$l in BEGIN*|TURN*|DONE*) break;; esac; done; "
      "echo 0,0; echo out of luck >&2; exit 5";
  const std::string output = runMatch("--brain " + brain + " --brain \"sh -c '" + script +
                                      "'\" --size 7 --turn-ms 200 --match-ms 5000");
  EXPECT_NE(output.find("crash 2 hang 0"), std::string::npos) << output;
  // Game 1: the engine opens, the stand-in answers 0,0 and dies before its
  // second move; game 2: the stand-in opens.
  EXPECT_TRUE(std::regex_search(output, std::regex("moves of game 1:\n  7x7: \\d,\\d 0,0 \\d,\\d\n"))) << output;
  EXPECT_TRUE(std::regex_search(output, std::regex("moves of game 2:\n  7x7: 0,0 \\d,\\d\n"))) << output;
  EXPECT_NE(output.find("brain 2: exit status 5, standard error: ['out of luck']"), std::string::npos) << output;
}

// A process that ends before answering START may be replaced when asked for:
// the stand-in fails its first launch only, and the games then run clean.
TEST(MatchTool, AFailedLaunchIsRetriedOnlyWhenAskedFor) {
  const std::string brain = morvel::testing::brainPath();
  for (const int retries : {0, 1}) {
    char marker[] = "/tmp/morvel-launch-XXXXXX";
    ASSERT_NE(mkdtemp(marker), nullptr);
    const std::string flag = std::string(marker) + "/launched";
    const std::string standIn = "\"sh -c 'if [ -e " + flag + " ]; then exec " + brain + "; fi; touch " + flag +
                                "; exit 1'\"";
    const std::string output = runMatch("--brain " + brain + " --brain " + standIn +
                                        " --size 9 --turn-ms 200 --match-ms 5000 --max-moves 10 --start-retries " +
                                        std::to_string(retries));
    std::remove(flag.c_str());
    rmdir(marker);
    const bool retried = output.find("brain 2 ended before answering START (exit status 1") != std::string::npos;
    EXPECT_EQ(retried, retries == 1) << output;
    EXPECT_NE(output.find(retries == 1 ? "brain 2: crash 0 hang 0" : "brain 2: crash 1 hang 0"), std::string::npos)
        << output;
  }
}

// Stand-ins that play a fixed list of moves, one per request. Under renju
// black's fifth move makes two open threes at 7,7: the judge ends the game
// there, white wins, and the record names the shape.
TEST(MatchTool, AForbiddenMoveLosesUnderRenju) {
  char dir[] = "/tmp/morvel-renju-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const auto standIn = [&](const std::string& name, const std::string& moves) {
    const std::string path = std::string(dir) + "/" + name;
    std::ofstream(path) << "moves=\"" << moves << "\"\n"
                        << "while read l; do case \"$l\" in\n"
                        << "  START*) echo OK;;\n"
                        << "  BEGIN*|TURN*|DONE*) set -- $moves; echo $1; shift; moves=\"$*\";;\n"
                        << "esac; done\n";
    return "\"sh " + path + "\"";
  };
  const std::string black = standIn("black.sh", "7,5 7,6 5,7 6,7 7,7");
  const std::string white = standIn("white.sh", "0,0 2,0 4,0 6,0 8,0");
  const std::string sgf = std::string(dir) + "/games.sgf";
  const std::string output = runMatch("--brain " + black + " --brain " + white +
                                      " --size 15 --turn-ms 500 --match-ms 5000 --rule 4 --sgf " + sgf);
  EXPECT_NE(output.find("game 1: brain 2 wins (forbidden double three)"), std::string::npos) << output;
  EXPECT_NE(output.find("brain 1: crash 0 hang 0 late 0 illegal 0 unparsable 0 forbidden 1"), std::string::npos)
      << output;
  std::stringstream record;
  record << std::ifstream(sgf).rdbuf();
  EXPECT_NE(record.str().find("RU[4]"), std::string::npos) << record.str();
  EXPECT_NE(record.str().find("RE[W+F]C[forbidden double three of sh " + std::string(dir) + "/black.sh (black)]"),
            std::string::npos)
      << record.str();
  for (const char* name : {"black.sh", "white.sh", "games.sgf"}) std::remove((std::string(dir) + "/" + name).c_str());
  rmdir(dir);
}

// The match judge is the renju referee, which wrote the shared positions'
// answers: it still gives them (the first thousand positions; it is slow).
TEST(MatchTool, RenjuJudgeIsTheRefereeOfTheSharedPositions) {
  const std::string file = std::string(MORVEL_TESTS_DIR) + "/support/renju_positions.txt";
  FILE* pipe = popen(("python3 " + std::string(MORVEL_TESTS_DIR) + "/tools/renju_judge.py " + file + " 1000").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  EXPECT_EQ(pclose(pipe), 0) << output;
  EXPECT_EQ(output, "");
}

}  // namespace
