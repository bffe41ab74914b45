// Exact five: a row of six or more wins nothing, so a side's window also
// dies while its own stone stands just beyond either end. Checked against a
// recount from the stones, for real stones and for every trial-stone kind.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/apply_move.h"
#include "search/kernel/stone.h"
#include "search/kernel/threat_stone.h"
#include "support/model_check.h"
#include "support/plain_stone.h"
#include "support/position.h"
#include "support/random_position.h"
#include "support/side_copy.h"

namespace morvel {
namespace {

constexpr SearchRule kExact = SearchRule::exactFive;

int windowsOfNeed(const SideState& side, int need) { return side.bucketStart[need + 1] - side.bucketStart[need]; }

// One row of a 9x5 board, the engine's stones on it; how many fives and
// fours the engine has under each rule.
struct LineCase {
  const char* row;
  int freeFives, freeFours, exactFives, exactFours;
};

TEST(ExactFive, OverlinesAndTheirFoursAreNoWins) {
  const LineCase cases[] = {
      {"XXXXXX...", 2, 1, 0, 0},  // a six, and the cell after it would make seven
      {"XXXXX....", 1, 1, 1, 0},  // exactly five at the edge; six if stretched
      {"XXXX.X...", 0, 2, 0, 0},  // filling the gap makes six
      {"X.XXX.X..", 0, 2, 0, 2},  // two fours on one line, each an exact five
      {".XXXX....", 0, 2, 0, 2},  // an open four: both ends make exactly five
      {"XXXXX.X..", 1, 2, 1, 0},  // a five whose far neighbour is its own stone
  };
  for (const LineCase& c : cases) {
    for (const WindowRule rule : {WindowRule::freeStyle, WindowRule::exactFive}) {
      testing::loadPosition(9, 5, {".........", ".........", c.row}, rule);
      const bool exact = rule == WindowRule::exactFive;
      EXPECT_EQ(windowsOfNeed(sideX, 0), exact ? c.exactFives : c.freeFives) << c.row << (exact ? " exact" : " free");
      EXPECT_EQ(windowsOfNeed(sideX, 1), exact ? c.exactFours : c.freeFours) << c.row << (exact ? " exact" : " free");
    }
  }
  releaseBoard();
}

// The other side's stone beyond a window's end changes nothing for it.
TEST(ExactFive, TheOpponentsStoneBeyondAFourLeavesIt) {
  testing::loadPosition(9, 5, {".........", ".........", "OXXXX...."}, WindowRule::exactFive);
  EXPECT_EQ(windowsOfNeed(sideX, 1), 1);
  releaseBoard();
}

// Real stones, a cut of the slot space, more real stones: the model holds
// exactly the live windows of the stones after each.
TEST(ExactFive, RealStonesKeepExactlyTheLiveWindows) {
  std::mt19937 rng(20261213);
  testing::onBoards(1500, {{5, 5}, {9, 7}, {15, 15}, {21, 6}}, [&](int width, int height) {
    std::vector<char> stones;
    testing::loadRandomPosition(rng, width, height, WindowRule::exactFive, &stones);
    ASSERT_EQ(testing::checkModelAgainstStones(width, height, stones), "");
    testing::cutSlotSpace(rng, 3);
    for (int i = 0; i < 6; ++i) {
      const int cell = static_cast<int>(rng() % static_cast<unsigned>(width * height));
      if (stones[cell] != '.') continue;
      const char letter = rng() % 2 ? 'X' : 'O';
      applyMove(cell, letter);
      stones[cell] = letter;
      ASSERT_EQ(testing::checkModelAgainstStones(width, height, stones), "") << "after a stone on " << cell;
    }
  });
}

struct Trial {
  int kind;  // 0 placeStone, 1 attacker threat stone, 2 defender threat stone
  bool engine;
  ExactFiveUndoRecord record, plainRecord;
  ExactFiveThreatStoneRecord threatRecord;
  int slot;
};

// Nested trial stones of every kind at limit 6 on a random exact-five
// position: after each placement and undo the windows alive in the model
// (need below 6) are exactly those of the stones; placeStone also keeps the
// order of the plain stones, the threat stones the order that the
// forced-win search reads.
void runTrialStones(std::mt19937& rng, int width, int height, int& kills) {
  std::vector<char> stones;
  testing::loadRandomPosition(rng, width, height, WindowRule::exactFive, &stones);
  testing::ShadowSide plainX(sideX), plainO(sideO);
  std::vector<Trial> stack;
  // The threat stones keep part of the ranking loose, each side by its role:
  // one kind per sequence, and in a forced-win search one attacker.
  const bool threatKinds = rng() % 2 == 0;
  const bool engineAttacks = rng() % 2 == 0;
  for (int step = 0; step < 40; ++step) {
    if (stack.empty() || (stack.size() < 12 && rng() % 3 != 0)) {
      const int slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
      if (stones[slotToCell[slot]] != '.') continue;
      Trial t{threatKinds ? 1 + static_cast<int>(rng() % 2) : 0, rng() % 2 == 0, {}, {}, {}, slot};
      if (t.kind != 0) t.engine = (t.kind == 1) == engineAttacks;
      SideState& mover = t.engine ? sideX : sideO;
      SideState& other = t.engine ? sideO : sideX;
      kills += stoneKillsOwnWindow<kExact>(mover, slot, 6);
      if (t.kind == 0) {
        placeStone<kExact>(mover, other, slot, 6, t.record);
        testing::plainPlaceStone(t.engine ? plainX.side : plainO.side, t.engine ? plainO.side : plainX.side, slot, 6,
                                 t.plainRecord);
      } else if (t.kind == 1) {
        placeAttackerStone<kExact>(mover, other, slot, 6, t.threatRecord);
      } else {
        placeDefenderStone<kExact>(mover, other, slot, 6, t.threatRecord);
      }
      stones[slotToCell[slot]] = t.engine ? 'X' : 'O';
      stack.push_back(t);
    } else {
      const Trial& t = stack.back();
      SideState& mover = t.engine ? sideX : sideO;
      SideState& other = t.engine ? sideO : sideX;
      if (t.kind == 0) {
        undoStone<kExact>(mover, other, t.record);
        testing::plainUndoStone(t.engine ? plainX.side : plainO.side, t.engine ? plainO.side : plainX.side,
                                t.plainRecord);
      } else if (t.kind == 1) {
        undoAttackerStone<kExact>(mover, other, t.threatRecord);
      } else {
        undoDefenderStone<kExact>(mover, other, t.threatRecord);
      }
      stones[slotToCell[t.slot]] = '.';
      stack.pop_back();
    }
    ASSERT_EQ(testing::checkTrialPositionAgainstStones(width, height, stones), "") << "step " << step;
    if (!threatKinds) {
      ASSERT_EQ(testing::differenceOutsideOrderFrom(testing::copyOf(sideX), testing::copyOf(plainX.side), 3), "") << "step " << step;
      ASSERT_EQ(testing::differenceOutsideOrderFrom(testing::copyOf(sideO), testing::copyOf(plainO.side), 3), "") << "step " << step;
    }
  }
  while (!stack.empty()) {
    const Trial& t = stack.back();
    SideState& mover = t.engine ? sideX : sideO;
    SideState& other = t.engine ? sideO : sideX;
    if (t.kind == 0) undoStone<kExact>(mover, other, t.record);
    if (t.kind == 1) undoAttackerStone<kExact>(mover, other, t.threatRecord);
    if (t.kind == 2) undoDefenderStone<kExact>(mover, other, t.threatRecord);
    stones[slotToCell[t.slot]] = '.';
    stack.pop_back();
  }
  if (threatKinds) {
    settleLooseWindows(engineAttacks ? sideX : sideO, kAttackerLooseNeed);
    settleLooseWindows(engineAttacks ? sideO : sideX, kDefenderLooseNeed);
  }
  ASSERT_EQ(testing::checkTrialPositionAgainstStones(width, height, stones), "") << "all taken back";
}

TEST(ExactFive, TrialStonesKeepExactlyTheLiveWindows) {
  std::mt19937 rng(20261214);
  int kills = 0;
  testing::onBoards(1500, {{5, 5}, {9, 7}, {15, 15}, {7, 21}},
                    [&](int width, int height) { runTrialStones(rng, width, height, kills); });
  EXPECT_GT(kills, 1000);
}

}  // namespace
}  // namespace morvel
