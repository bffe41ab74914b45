// Random command streams, mixing valid commands, wrong arguments and noise:
// the loop must answer with known replies only, keep every move legal, and
// never crash (the sanitizer run checks the memory side).
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/command_loop.h"
#include "think/think_report.h"
#include "support/session_match.h"

namespace morvel {
namespace {

std::string randomNumber(std::mt19937& rng) {
  const char* odd[] = {"-1", "21", "99999999999", "x", "", "+3", "1e3", "0"};
  if (rng() % 4 == 0) return odd[rng() % 8];
  return std::to_string(rng() % 22);
}

std::string randomCommand(std::mt19937& rng) {
  switch (rng() % 24) {
    case 0: return "START " + randomNumber(rng) + "\n";
    case 1: return "RECTSTART " + randomNumber(rng) + "," + randomNumber(rng) + "\n";
    case 2: return "RESTART\r\n";
    case 3: return "BEGIN\n";
    case 4:
    case 5:
    case 6: return "TURN " + randomNumber(rng) + "," + randomNumber(rng) + "\n";
    case 7: {
      std::string block = "BOARD\n";
      for (int i = static_cast<int>(rng() % 6); i > 0; --i) {
        block += randomNumber(rng) + "," + randomNumber(rng) + "," + std::to_string(1 + rng() % 3) + "\n";
      }
      return block + "DONE\n";
    }
    case 8: return "INFO " + std::string(rng() % 2 ? "timeout_turn " : "time_left ") + randomNumber(rng) + "\n";
    case 9: return "ABOUT\n";
    case 10: return "PLAY 1,1\n";
    case 11: return std::string(rng() % 300, 'Z') + "\n";
    case 12: return std::string(1, static_cast<char>(rng() % 256)) + "\n";
    case 13: return "INFO rule " + randomNumber(rng) + "\n";
    case 14: return "YXSHOWFORBID\n";
    case 15: {
      // Analysis boards' words, in their lower case.
      std::string block = rng() % 2 ? "yxboard\n" : "yxquerydatabaseallt\n";
      for (int i = static_cast<int>(rng() % 6); i > 0; --i) {
        block += randomNumber(rng) + "," + randomNumber(rng) + "," + std::to_string(1 + rng() % 3) + "\n";
      }
      return block + "done\n";
    }
    case 16: return "takeback " + randomNumber(rng) + "," + randomNumber(rng) + "\n";
    case 17: return rng() % 2 ? "yxstop\n" : "STOP\n";
    case 18: return rng() % 2 ? "yxshowinfo\n" : "yxhashclear\n";
    case 19: return "INFO max_node " + randomNumber(rng) + "\n";
    case 20: return "INFO max_depth " + randomNumber(rng) + "\n";
    case 21: return "yxnbest " + randomNumber(rng) + "\n";
    case 22: return "INFO strength " + randomNumber(rng) + "\n";
    default: return "INFO timeout_turn 600\n";
  }
}

bool knownReply(const std::string& line) {
  static const std::set<std::string> fixed = {"OK", "UNKNOWN", "", "         Morvel v1.2", "by the Morvel developers, 2026",
                                               "https://github.com/morvel-engine/morvel"};
  const std::regex forbidden("FORBID (\\d{4})*[.]");
  return fixed.count(line) || line.rfind("ERROR ", 0) == 0 || line.rfind("MESSAGE ", 0) == 0 ||
         line.rfind("INFO ", 0) == 0 ||
         std::regex_match(line, forbidden) ||
         testing::isMoveLine(line, 21, 21);
}

// With the search's detail asked for, the lines of a think are MESSAGE
// lines that end in a move of the usual form; asked for nothing, only the
// forced-win line may come before a move.
void checkLinesOfThinks(const std::vector<std::string>& lines, int stream, const std::string& detail) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("MESSAGE ", 0) != 0) continue;
    // The one reply to an INFO rule with a value Morvel does not play.
    const std::regex refusal("MESSAGE rule [-+]*\\d+ is not supported; playing (free style|exact five|renju)");
    if (std::regex_match(line, refusal)) continue;
    // YXSHOWINFO's answer.
    if (line == "MESSAGE INFO MAX_THREAD_NUM 1" || line == "MESSAGE INFO MAX_HASH_SIZE 0") continue;
    const bool forcedWin = line.size() > 11 && line.compare(line.size() - 3, 3, "...") == 0;
    ASSERT_TRUE(thinkDetail != 0 || forcedWin) << "stream " << stream << ", " << detail << ": " << line;
    ASSERT_LT(i + 1, lines.size()) << "stream " << stream << ": a think's line after its move";
    const std::string& next = lines[i + 1];
    ASSERT_TRUE(next.rfind("MESSAGE ", 0) == 0 || next.rfind("INFO ", 0) == 0 || testing::isMoveLine(next, 21, 21))
        << "stream " << stream << ": " << line << " then " << next;
  }
}

TEST(ProtocolFuzz, RandomStreamsGetKnownRepliesOnly) {
  std::mt19937 rng(4242);
  // Every bit combination and values that ask for nothing, one a stream.
  const char* details[] = {"0", "1", "2", "3", "7", "-1", "x", "", "4", "99999999999", "+3", "3 2"};
  for (int stream = 0; stream < 40; ++stream) {
    const std::string detail = std::string("INFO show_detail ") + details[stream % 12] + "\n";
    std::string script = "START " + std::to_string(5 + rng() % 17) + "\n" + detail;
    for (int i = 0; i < 60; ++i) script += randomCommand(rng);
    std::istringstream in(script);
    std::ostringstream out;
    ASSERT_EQ(runCommandLoop(in, out), 0);
    const auto lines = testing::splitLines(out.str());
    for (const auto& line : lines) {
      ASSERT_TRUE(knownReply(line)) << "stream " << stream << " replied: " << line;
    }
    checkLinesOfThinks(lines, stream, detail);
  }
  thinkDetail = 0;
}

}  // namespace
}  // namespace morvel
