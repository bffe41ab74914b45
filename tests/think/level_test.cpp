// Strength levels in whole games, played in-process with the clock and the
// search schedule fixed, so that every game repeats: a lower level loses to
// a higher one, and never misses its own five or the block of a four.
#include "think/level.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "protocol/command_loop.h"
#include "support/session_match.h"
#include "think/think.h"

namespace morvel {
namespace {

constexpr int kSide = 15;

// A clock that moves on at every reading, so that every think draws from
// another seed, the same ones in every run.
Ticks steppingClock() {
  static Ticks now = 0;
  return now += 7919;
}

struct Board {
  char at[kSide][kSide] = {};
  char get(int x, int y) const { return x < 0 || y < 0 || x >= kSide || y >= kSide ? '#' : at[y][x]; }
  // Whether a stone of c on x,y makes five or more.
  bool fiveWith(int x, int y, char c) const {
    static const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& s : steps) {
      int run = 1;
      for (int k = 1; get(x + k * s[0], y + k * s[1]) == c; ++k) ++run;
      for (int k = 1; get(x - k * s[0], y - k * s[1]) == c; ++k) ++run;
      if (run >= 5) return true;
    }
    return false;
  }
  int fivePoints(char c) const {
    int n = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) n += at[y][x] == 0 && fiveWith(x, y, c);
    }
    return n;
  }
};

// One game: strengths[0] plays black, first; returns the winner (0 or 1),
// -1 for none. Checks every move of the players in `checked`.
int playGame(const int strengths[2], bool checked[2], int opening) {
  std::ostringstream out;
  CommandLoop loop(out);
  loop.feed("START 15\n");
  Board board;
  std::vector<std::pair<int, int>> moves = {{7, 7}, {7 + opening % 3 - 1, 8}};
  board.at[7][7] = 'b';
  board.at[8][moves[1].first] = 'w';
  for (int ply = 2; ply < 120; ++ply) {
    const int side = ply % 2;
    const char me = side == 0 ? 'b' : 'w', them = side == 0 ? 'w' : 'b';
    std::string command = "INFO strength " + std::to_string(strengths[side]) + "\nBOARD\n";
    for (std::size_t i = 0; i < moves.size(); ++i) {
      command += std::to_string(moves[i].first) + "," + std::to_string(moves[i].second) + "," +
                 (static_cast<int>(i % 2) == side ? "1" : "2") + "\n";
    }
    out.str("");
    loop.feed(command + "DONE\n");
    const auto lines = testing::splitLines(out.str());
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return -1;
    int x = -1, y = -1;
    char comma = 0;
    std::istringstream(lines.back()) >> x >> comma >> y;
    EXPECT_EQ(board.get(x, y), 0) << lines.back();
    if (board.get(x, y) != 0) return -1;
    if (checked[side]) {
      // A four with one free point can be blocked; two cannot.
      const bool couldWin = board.fivePoints(me) > 0;
      const bool mustBlock = !couldWin && board.fivePoints(them) == 1;
      if (couldWin) {
        EXPECT_TRUE(board.fiveWith(x, y, me)) << "a five missed at ply " << ply;
      }
      if (mustBlock) {
        EXPECT_TRUE(board.fiveWith(x, y, them)) << "a four not blocked at ply " << ply;
      }
    }
    const bool five = board.fiveWith(x, y, me);
    board.at[y][x] = me;
    moves.push_back({x, y});
    if (five) {
      loop.feed("END\n");
      return side;
    }
  }
  loop.feed("END\n");
  return -1;
}

TEST(Level, LowerLevelsLoseAndNeverMissAFiveOrABlock) {
  installClock({steppingClock, 1'000'000'000});
  const FixedSchedule schedule{5'000, 1'000, 10};
  fixedSchedule = &schedule;
  int fullWins = 0;
  for (int game = 0; game < 4; ++game) {
    const int strengths[2] = {game % 2 == 0 ? 0 : 100, game % 2 == 0 ? 100 : 0};
    bool checked[2] = {strengths[0] == 0, strengths[1] == 0};
    const int winner = playGame(strengths, checked, game);
    if (winner >= 0 && strengths[winner] == 100) ++fullWins;
  }
  fixedSchedule = nullptr;
  installClock(systemClock());
  EXPECT_GE(fullWins, 3);
}

TEST(Level, TheCurveFromBeginnerToFull) {
  const Level beginner = levelFor(0), full = levelFor(100);
  EXPECT_EQ(beginner.depthCap, 4);
  EXPECT_GE(beginner.lines, 6);
  EXPECT_EQ(full.depthCap, 0);
  EXPECT_EQ(full.lines, 1);
  EXPECT_EQ(full.ownWinPlies, 28);
  EXPECT_EQ(full.opponentWinPlies, 24);
  int lastDepth = 0, lastPlies = 0;
  for (int s = 0; s < 100; ++s) {
    const Level level = levelFor(s);
    EXPECT_GE(level.depthCap, lastDepth) << s;
    EXPECT_GE(level.ownWinPlies, lastPlies) << s;
    EXPECT_GE(level.lines, 2 + (100 - s) / 25) << s;
    EXPECT_LE(level.depthCap, 14) << s;
    lastDepth = level.depthCap;
    lastPlies = level.ownWinPlies;
  }
}

TEST(Level, ChoiceAmongLines) {
  // A forced win is always taken from 40 on; below, it may be overlooked,
  // and at the very bottom it is taken only when every line wins.
  const Level beginner = levelFor(0), casual = levelFor(25), club = levelFor(50);
  const int win[] = {7990, 10, 5};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(chooseLine(win, 3, club), 0);
  int wins = 0, beginnersWins = 0;
  for (int i = 0; i < 400; ++i) {
    wins += chooseLine(win, 3, casual) == 0;
    beginnersWins += chooseLine(win, 3, beginner) == 0;
  }
  EXPECT_GT(wins, 40);
  EXPECT_LT(wins, 400);
  EXPECT_LT(beginnersWins, 40);
  // The opponent's five on its next move is never let through; a loss
  // further off (an open three) only below 40.
  const int fourLeft[] = {20, -7998, -7998};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(chooseLine(fourLeft, 3, beginner), 0);
  const int threeLeft[] = {20, -7996, -7994};
  int picked[4] = {};
  for (int i = 0; i < 400; ++i) ++picked[chooseLine(threeLeft, 3, beginner)];
  EXPECT_GT(picked[1] + picked[2], 20);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(chooseLine(threeLeft, 3, club), 0);
  // Where every line loses, the level blocks instead of playing its line,
  // but a beginner now and then misses a loss that is still a move away;
  // never a five right after its move.
  int played = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(playsTheLine(-7998, beginner));
    EXPECT_FALSE(playsTheLine(-7996, casual));
    EXPECT_FALSE(playsTheLine(-7996, levelFor(100)));
    EXPECT_TRUE(playsTheLine(-30, club));
    played += playsTheLine(-7996, beginner);
  }
  EXPECT_GT(played, 20);
  EXPECT_LT(played, 300);
  const int close[] = {20, 18, 15, -30};
  for (int& p : picked) p = 0;
  for (int i = 0; i < 400; ++i) ++picked[chooseLine(close, 4, beginner)];
  EXPECT_GT(picked[1], 40);
  EXPECT_GT(picked[2], 40);
  for (int& p : picked) p = 0;
  for (int i = 0; i < 400; ++i) ++picked[chooseLine(close, 4, levelFor(95))];
  EXPECT_GT(picked[0], picked[3] * 5);
}

}  // namespace
}  // namespace morvel
