#include "search/alphabeta/candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

#include "search/kernel/stone.h"
#include "support/position.h"
#include "support/random_position.h"

namespace morvel {
namespace {

using Rows = std::initializer_list<const char*>;

class CandidatesTest : public ::testing::Test {
 protected:
  void TearDown() override { releaseBoard(); }
  std::vector<int> generate(int minCount) {
    const int n = generateScoredCandidates(sideX, sideO, candidates, 1, minCount, scores);
    return {candidates, candidates + n};
  }
  // The score of a candidate of the last call.
  int scoreOf(int slot) const {
    for (int i = 0; i < kMaxCells; ++i) {
      if (candidates[i] == slot) return scores[i];
    }
    return -1;
  }
  int candidates[kMaxCells];
  int scores[kMaxCells];
};

TEST_F(CandidatesTest, ThreatsOfTheOpponentDecideTheSet) {
  {
    const auto p = testing::loadPosition(15, 15, {"OOOO.", "", "X"});
    EXPECT_EQ(generate(12), std::vector<int>{p.slot(4, 0)}) << "the block of a four, whatever minCount";
    EXPECT_EQ(scoreOf(p.slot(4, 0)), 0);
  }
  {
    const auto p = testing::loadPosition(15, 15, {".OOO", "", "", "", "", "", "X"});
    EXPECT_EQ(generate(12), (std::vector<int>{p.slot(0, 0), p.slot(4, 0), p.slot(5, 0)}))
        << "the three cells of a double-four point";
  }
  {
    testing::loadPosition(15, 15, {".OOO", "", "", "", "", "X", "", "", "", "", ".OOO"});
    EXPECT_EQ(generate(12).size(), 0u) << "double-four points that no cell meets";
  }
}

TEST_F(CandidatesTest, QuietSetWidensOnlyWhenTooSmall) {
  testing::loadPosition(15, 15, {"", "", "", "", "", "", "", ".......X"});
  EXPECT_EQ(generate(12).size(), 32u) << "cells of the windows through the stone";
  EXPECT_EQ(generate(40).size(), 224u) << "every cell of a live window";
}

TEST_F(CandidatesTest, OrderingScoreAdvancesOwnWindowsAndBlocksTheOpponents) {
  const auto p = testing::loadPosition(15, 15, {"", "", "", "", "", "", "", ".......X"});
  generate(12);
  // Next to the stone: four own windows of need 4 (99 each), sixteen
  // untouched (1 each); the opponent's windows there are all untouched (0).
  EXPECT_EQ(scoreOf(p.slot(8, 7)), 4 * 99 + 16);
  const auto q = testing::loadPosition(15, 15, {"", "", "", "", "", "", "", ".......O"});
  generate(12);
  EXPECT_EQ(scoreOf(q.slot(8, 7)), 4 * 1 + 16);
}

// The score by its definition, cell by cell: the gains of the windows
// through the cell by their needs.
int scoreByDefinition(const SideState& mover, const SideState& other, int c) {
  static const int advance[7] = {0, 0, 500, 200, 99, 1, 0};
  static const int block[7] = {0, 0, 300, 100, 1, 0, 0};
  int score = 0;
  for (int i = 0; i < mover.cellWindowCount[c]; ++i) score += advance[mover.need[mover.cellWindows[c][i]]];
  for (int i = 0; i < other.cellWindowCount[c]; ++i) score += block[other.need[other.cellWindows[c][i]]];
  return score;
}

// Random games, some cut down to part of their slots, with nested trial
// stones of both sides that keep the slot gains: every candidate's score
// matches the definition, at every depth and after the undos.
TEST_F(CandidatesTest, ScoresSummedWindowByWindowEqualTheDefinition) {
  std::mt19937 rng(20261212);
  int compared = 0;
  for (int game = 0; game < 300; ++game) {
    const int size = game % 3 == 0 ? 9 : game % 3 == 1 ? 15 : 21;
    testing::loadRandomPosition(rng, size, size);
    if (game % 2 == 0) testing::cutSlotSpace(rng, 4);
    std::vector<UndoRecord> records(8);
    std::vector<int> placed;
    for (int depth = 0; depth < 8 && depth < freeSlotCount; ++depth) {
      SideState& mover = depth % 2 == 0 ? sideX : sideO;
      SideState& other = depth % 2 == 0 ? sideO : sideX;
      const int n = generateScoredCandidates(mover, other, candidates, depth + 1, 12, scores);
      // The forced block of a four is not scored.
      for (int i = 0; i < n && other.bucketStart[2] == 0; ++i) {
        ASSERT_EQ(scores[i], scoreByDefinition(mover, other, candidates[i]))
            << "game " << game << " depth " << depth;
        ++compared;
      }
      int slot;
      do slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
      while (std::find(placed.begin(), placed.end(), slot) != placed.end());
      placeStone<SearchRule::freeStyle, true>(mover, other, slot, 6, records[depth]);
      placed.push_back(slot);
    }
    for (int depth = static_cast<int>(placed.size()) - 1; depth >= 0; --depth) {
      undoStone<SearchRule::freeStyle, true>(depth % 2 == 0 ? sideX : sideO, depth % 2 == 0 ? sideO : sideX,
                                             records[depth]);
    }
    const int n = generateScoredCandidates(sideX, sideO, candidates, 1, 12, scores);
    for (int i = 0; i < n && sideO.bucketStart[2] == 0; ++i) {
      ASSERT_EQ(scores[i], scoreByDefinition(sideX, sideO, candidates[i])) << "game " << game;
    }
  }
  EXPECT_GT(compared, 20000);
}

// A board where each of the opponent's 1292 windows holds three of its
// stones, so that three of each window's five slots are pads: the gains that
// the pads take never reach a real slot's score, however often it is read.
TEST_F(CandidatesTest, ManyCallsKeepTheScoresExact) {
  testing::loadStripedBoard(3);
  for (int call = 0; call < 10000; ++call) {
    const int n = generateScoredCandidates(sideO, sideX, candidates, 1, 12, scores);
    ASSERT_GT(n, 0);
    if (call % 2500 == 0) {
      for (int i = 0; i < n; ++i) ASSERT_EQ(scores[i], scoreByDefinition(sideO, sideX, candidates[i]));
    }
  }
}

}  // namespace
}  // namespace morvel
