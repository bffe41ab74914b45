// What a brain prints when an analysing board program asks for the search's
// detail (INFO show_detail), read whole from a brain process on fixed
// positions: every line before the move a MESSAGE of a known form or the
// INFO block that follows each summary and repeats it in boards' words, each
// root move's search begun and ended in order, every line of best moves
// legal on the board, and the last BEST and the last line naming the move
// played. Asked for nothing (or for nothing valid), the brain prints what it
// always has.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/brain_process.h"

namespace morvel {
namespace {

struct Diagram {
  const char* name;
  std::vector<const char*> rows;  // X Morvel (owner 1), O the opponent; 15x15
};

std::string boardCommand(const Diagram& d) {
  std::string text = "BOARD\n";
  for (std::size_t y = 0; y < d.rows.size(); ++y) {
    for (std::size_t x = 0; d.rows[y][x] != '\0'; ++x) {
      const char c = d.rows[y][x];
      if (c == 'X' || c == 'O') text += std::to_string(x) + "," + std::to_string(y) + (c == 'X' ? ",1\n" : ",2\n");
    }
  }
  return text + "DONE\n";
}

bool emptyOnBoard(const Diagram& d, int x, int y) {
  if (x < 0 || y < 0 || x >= 15 || y >= 15) return false;
  if (static_cast<std::size_t>(y) >= d.rows.size()) return true;
  const std::string row = d.rows[static_cast<std::size_t>(y)];
  return static_cast<std::size_t>(x) >= row.size() || (row[static_cast<std::size_t>(x)] != 'X' && row[static_cast<std::size_t>(x)] != 'O');
}

std::vector<std::string> linesOf(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> think(const Diagram& d, const std::string& detail) {
  const auto run = testing::runBrain("START 15\nINFO timeout_turn 1000\nINFO time_left 100000\n" + detail +
                                     boardCommand(d) + "END\n");
  EXPECT_EQ(run.exitStatus, 0) << d.name;
  return linesOf(run.output);
}

const Diagram kQuiet{"a quiet middle game", {"", "", "", "", "", "", "......O", ".......X", ".......XO"}};
// Morvel's forced win by continuous threats, too deep for the shallow
// ordering: announced as MESSAGE 3..., a five on Morvel's seventh ply.
const Diagram kForcedWin{"a forced win",
                         {"", "", "", "", ".....OX", "....X..O", "......O.OX", ".....X", "....X..O", ".....XO"}};
const Diagram kLost{"a lost position", {"X", "", "", "", "", "", "", "...OOOO", "", "", "", "", "", "", "X.....X"}};
const Diagram kFive{"an immediate five", {"", ".XXXX", "", ".OOO.O"}};

const std::regex kRealtime(R"(MESSAGE REALTIME (REFRESH|(POS|DONE|BEST|LOST) (\d+),(\d+)))");
const std::regex kSummary(R"(MESSAGE depth (\d+)(\*?) ev (-?\d+|[+-]M\d+) n (\d+) tm (\d+) pv((?: \d+,\d+)+))");
const std::regex kForcedWinLine(R"(MESSAGE (\d+)\.\.\.)");
const std::regex kMove(R"((\d+),(\d+))");

// The block after a summary: the same depth, nodes, score and line, the
// time and speed in its units, and the score as a chance of winning.
std::size_t checkSearchBlock(const std::vector<std::string>& lines, std::size_t at, const std::smatch& summary,
                             const char* name) {
  const std::string depth = summary[1], ev = summary[3], nodes = summary[4], ms = summary[5];
  const std::string pv = summary[6];
  const std::vector<std::string> expected = {"INFO PV 0", "INFO NUMPV 1", "INFO DEPTH " + depth,
                                             "INFO SELDEPTH " + depth, "INFO NODES " + nodes,
                                             "INFO TOTALNODES " + nodes, "INFO TOTALTIME " + ms, "INFO SPEED *",
                                             "INFO EVAL " + ev, "INFO WINRATE *", "INFO BESTLINE" + pv, "INFO PV DONE"};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    if (at + k >= lines.size()) {
      ADD_FAILURE() << name << ": the block ends early";
      return lines.size();
    }
    const std::string& line = lines[at + k];
    if (expected[k].back() != '*') {
      EXPECT_EQ(line, expected[k]) << name;
      continue;
    }
    const std::string prefix = expected[k].substr(0, expected[k].size() - 1);
    if (line.rfind(prefix, 0) != 0) {
      ADD_FAILURE() << name << ": " << line << " where " << prefix << "was due";
      continue;
    }
    const double value = std::stod(line.substr(prefix.size()));
    if (prefix == "INFO WINRATE ") {
      const double expectedRate = ev[0] == '+' ? 1.0 : ev[0] == '-' && ev[1] == 'M' ? 0.0 : 1.0 / (1.0 + std::exp(-std::stod(ev) / 400.0));
      EXPECT_NEAR(value, expectedRate, 0.00005) << name << ": " << line << " for ev " << ev;
      EXPECT_EQ(line.size() - line.find('.'), 5u) << name << ": four decimals in " << line;
    } else {
      EXPECT_GE(value, 0.0) << name << ": " << line;
    }
  }
  return at + expected.size();
}

struct Think {
  std::vector<std::string> summaries;  // the ev and pv of each, as printed
  std::string lastEv, lastPv, lastBest, move;
  bool forcedWinLine = false;
  std::string evBeforeForcedWin;
};

// Reads a whole think with every bit on, checking each line as it goes.
Think readThink(const Diagram& d, const std::vector<std::string>& lines) {
  Think t;
  EXPECT_GE(lines.size(), 3u) << d.name;
  if (lines.size() < 3) return t;
  EXPECT_EQ(lines.front(), "OK");
  t.move = lines.back();
  EXPECT_TRUE(std::regex_match(t.move, kMove)) << d.name << ": " << t.move;
  std::string searching;  // the root move whose search has begun
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::smatch m;
    EXPECT_EQ(line.rfind("MESSAGE ", 0), 0u) << d.name << ": " << line;
    if (std::regex_match(line, m, kRealtime)) {
      const std::string what = m[2];
      const std::string cell = m[3].str() + "," + m[4].str();
      if (what == "POS") {
        EXPECT_EQ(searching, "") << d.name << ": POS before the last DONE";
        searching = cell;
      } else if (what == "DONE") {
        EXPECT_EQ(searching, cell) << d.name << ": DONE of another move";
        searching = "";
      } else if (what == "LOST") {
        EXPECT_EQ(searching, cell) << d.name << ": LOST outside its move's search";
      } else if (what == "BEST") {
        t.lastBest = cell;
      } else {
        EXPECT_EQ(searching, "") << d.name << ": REFRESH within a root move";
      }
      if (!what.empty()) {
        EXPECT_TRUE(emptyOnBoard(d, std::stoi(m[3]), std::stoi(m[4]))) << line;
      }
    } else if (std::regex_match(line, m, kSummary)) {
      t.lastEv = m[3];
      t.lastPv = m[6].str().substr(1);
      t.summaries.push_back(line);
      i = checkSearchBlock(lines, i + 1, m, d.name) - 1;
      std::set<std::string> seen;
      std::istringstream pv(t.lastPv);
      for (std::string cell; pv >> cell;) {
        const auto comma = cell.find(',');
        EXPECT_TRUE(emptyOnBoard(d, std::stoi(cell.substr(0, comma)), std::stoi(cell.substr(comma + 1))))
            << d.name << ": " << line;
        EXPECT_TRUE(seen.insert(cell).second) << d.name << ": a cell twice in " << line;
      }
    } else if (std::regex_match(line, m, kForcedWinLine)) {
      t.forcedWinLine = true;
      t.evBeforeForcedWin = t.lastEv;
    } else {
      ADD_FAILURE() << d.name << ": a line of no known form: " << line;
    }
  }
  EXPECT_EQ(lines[lines.size() - 2], "MESSAGE REALTIME BEST " + t.move) << d.name << ": BEST last, naming the move";
  EXPECT_EQ(t.lastPv.substr(0, t.lastPv.find(' ')), t.move) << d.name << ": the last line starts with the move";
  return t;
}

TEST(BrainProcess, SearchDetailOnFixedPositions) {
  const Think quiet = readThink(kQuiet, think(kQuiet, "INFO show_detail 3\n"));
  EXPECT_GE(quiet.summaries.size(), 2u) << "a summary for every depth and one for the move";
  EXPECT_NE(quiet.summaries.front().find("depth 6 "), std::string::npos) << quiet.summaries.front();

  const Think win = readThink(kForcedWin, think(kForcedWin, "INFO show_detail 3\n"));
  EXPECT_TRUE(win.forcedWinLine);
  EXPECT_EQ(win.evBeforeForcedWin, "+M7") << "MESSAGE 3... is a five on the seventh ply";

  const Think lost = readThink(kLost, think(kLost, "INFO show_detail 3\n"));
  EXPECT_EQ(lost.lastEv.substr(0, 2), "-M") << lost.lastEv;

  const Think five = readThink(kFive, think(kFive, "INFO show_detail 3\n"));
  ASSERT_EQ(five.summaries.size(), 1u);
  EXPECT_EQ(five.summaries[0].rfind("MESSAGE depth 0 ev +M1 n ", 0), 0u) << five.summaries[0];
}

// One bit alone gives its own lines only; anything that is not a positive
// number, and bits beyond the two, leave the output as it always was.
TEST(BrainProcess, SearchDetailBitsAndValuesThatAskForNothing) {
  // The five is at either end of the four.
  const auto five = [](const std::vector<std::string>& lines) { return lines.back() == "0,1" || lines.back() == "5,1"; };
  const auto onlyLive = think(kFive, "INFO show_detail 1\n");
  ASSERT_EQ(onlyLive.size(), 3u);
  EXPECT_TRUE(five(onlyLive));
  EXPECT_EQ(onlyLive[1], "MESSAGE REALTIME BEST " + onlyLive[2]);
  const auto onlySummary = think(kFive, "INFO SHOW_DETAIL 2\n");
  ASSERT_EQ(onlySummary.size(), 15u);
  EXPECT_EQ(onlySummary[1].rfind("MESSAGE depth 0 ev +M1 ", 0), 0u) << onlySummary[1];
  EXPECT_EQ(onlySummary[2], "INFO PV 0");
  EXPECT_EQ(onlySummary[12], "INFO BESTLINE " + onlySummary[14]) << "the block's line is the move played";
  for (const char* detail : {"", "INFO show_detail 0\n", "INFO show_detail -3\n", "INFO show_detail x\n",
                             "INFO show_detail\n", "INFO show_detail 4\n", "INFO show_detail 3\nINFO show_detail 0\n"}) {
    const auto lines = think(kFive, detail);
    EXPECT_EQ(lines.size(), 2u) << detail;
    EXPECT_TRUE(five(lines)) << detail;
    const auto win = think(kForcedWin, detail);
    EXPECT_EQ(win.size(), 3u) << detail;
    EXPECT_EQ(win[1], "MESSAGE 3...") << detail;
  }
}

}  // namespace
}  // namespace morvel
