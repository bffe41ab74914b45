// A leaf stone must show its quiet leaf exactly what a plain stone shows it,
// and leave behind what a plain stone and its undo leave behind, except for
// the order inside the buckets of need 3 and more. Checked on random
// positions, with real trial stones nested around the leaf stones so that
// the rankings have drifted as they do in a search.
#include "search/kernel/leaf_stone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/random.h"
#include "search/alphabeta/quiescence.h"
#include "search/kernel/node_counter.h"
#include "support/evaluation_reference.h"
#include "support/plain_stone.h"
#include "support/random_position.h"
#include "support/side_copy.h"

namespace morvel {
namespace {

using testing::copyOf;
using testing::restore;
using testing::SideCopy;

// What a quiet leaf reads of one side: the boundaries of the low buckets,
// their windows in order and the sets of those windows.
struct LowView {
  std::vector<int> starts;
  std::vector<int> order;
  std::vector<SetWord> words;
  bool operator==(const LowView&) const = default;
};

LowView lowViewOf(const SideState& side) {
  LowView v;
  v.starts.assign(side.bucketStart, side.bucketStart + 4);
  for (int p = 0; p < side.bucketStart[3]; ++p) {
    const int w = side.rankOrder[p];
    v.order.push_back(w);
    v.words.insert(v.words.end(), side.windows[w].words, side.windows[w].words + side.windows[w].wordCount);
  }
  return v;
}

// After the undo: everything equal but the order inside the high buckets,
// which must still hold the same windows, with rankPos the inverse order.
void expectSameModulo(const SideCopy& leaf, const SideCopy& real) {
  ASSERT_EQ(testing::differenceOutsideOrderFrom(leaf, real, 3), "");
}

struct Counts {
  int leaves = 0, refused = 0, lowered = 0, raisedLow = 0, killedLow = 0, killedHigh = 0;
};

// One leaf on slot for mover, both ways from the same state; the model is
// left as the leaf stone leaves it.
template <SearchRule rule>
void compareLeaf(SideState& mover, SideState& other, int slot, int ply, std::mt19937& rng, Counts& counts) {
  const SideCopy m0 = copyOf(mover), o0 = copyOf(other);
  const auto seed = static_cast<std::uint32_t>(rng());
  const int alpha = std::uniform_int_distribution<int>(-400, 300)(rng);
  const int beta = alpha + std::uniform_int_distribution<int>(1, 300)(rng);

  ExactFiveUndoRecord record;
  testing::plainPlaceStone(mover, other, slot, 6, record);
  const LowView realMover = lowViewOf(mover), realOther = lowViewOf(other);
  const int realStatic = testing::staticEvaluation(other, mover);
  seedRandom(seed);
  const std::uint64_t n0 = searchNodeCount;
  const int realValue = quiescenceNode<rule>(other, mover, alpha, beta, ply);
  const std::uint64_t realNodes = searchNodeCount - n0;
  testing::plainUndoStone(mover, other, record);
  const SideCopy mReal = copyOf(mover), oReal = copyOf(other);

  restore(mover, m0);
  restore(other, o0);
  for (int i = 0; i < mover.cellWindowCount[slot]; ++i) counts.lowered += mover.need[mover.cellWindows[slot][i]] == 3;
  for (int j = 0; j < other.cellWindowCount[slot]; ++j) counts.raisedLow += other.need[other.cellWindows[slot][j]] <= 2;
  const bool quiet = mover.bucketStart[2] == 0;
  for (int i = 0; i < mover.extendedWindowCount[slot] && quiet; ++i) {
    const int k = mover.need[mover.extendedWindows[slot][i]];
    counts.killedLow += k <= 2;
    counts.killedHigh += k == 3 || k == 4;
  }
  LeafStoneFor<rule> leaf;
  if (!placeLeafStone<rule>(mover, other, slot, leaf)) {
    ++counts.refused;
    const SideCopy m1 = copyOf(mover), o1 = copyOf(other);
    ASSERT_EQ(m1.order, m0.order) << "a refused leaf stone changes nothing";
    ASSERT_EQ(o1.order, o0.order);
    ASSERT_EQ(m1.words, m0.words);
    restore(mover, mReal);
    restore(other, oReal);
    return;
  }
  ++counts.leaves;
  ASSERT_EQ(lowViewOf(mover), realMover);
  ASSERT_EQ(lowViewOf(other), realOther);
  ASSERT_EQ(testing::staticEvaluation(other, mover) + leaf.evaluationShift, realStatic);
  seedRandom(seed);
  const std::uint64_t n1 = searchNodeCount;
  ASSERT_EQ(quiescenceNode<rule>(other, mover, alpha, beta, ply, leaf.evaluationShift), realValue);
  ASSERT_EQ(searchNodeCount - n1, realNodes);
  undoLeafStone<rule>(mover, other, leaf);
  expectSameModulo(copyOf(mover), mReal);
  expectSameModulo(copyOf(other), oReal);
}

template <SearchRule rule>
void runGame(std::mt19937& rng, int width, int height, Counts& counts) {
  testing::loadRandomPosition(rng, width, height,
                              rule == SearchRule::exactFive ? WindowRule::exactFive : WindowRule::freeStyle);
  if (rng() % 2 == 0 && freeSlotCount > 1) testing::cutSlotSpace(rng, 3);
  struct Trial {
    bool engine;
    UndoRecordFor<rule> record;
  };
  std::vector<Trial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  for (int step = 0; step < 40; ++step) {
    const int slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
    const bool engine = rng() % 2 == 0;
    SideState& mover = engine ? sideX : sideO;
    SideState& other = engine ? sideO : sideX;
    if (!taken[slot]) {
      compareLeaf<rule>(mover, other, slot, 1 + static_cast<int>(stack.size()), rng, counts);
      if (::testing::Test::HasFatalFailure()) return;
    }
    if (!taken[slot] && stack.size() < 12 && rng() % 2 == 0) {
      stack.push_back({engine, {}});
      placeStone<rule>(mover, other, slot, 6, stack.back().record);
      taken[slot] = true;
    } else if (!stack.empty() && rng() % 3 == 0) {
      const Trial& t = stack.back();
      undoStone<rule>(t.engine ? sideX : sideO, t.engine ? sideO : sideX, t.record);
      taken[t.record.slot] = false;
      stack.pop_back();
    }
  }
}

TEST(LeafStone, QuietLeavesSeeWhatAPlainStoneShowsThem) {
  std::mt19937 rng(20261212);
  Counts counts;
  testing::onBoards(600, {{5, 5}, {9, 7}, {15, 15}, {6, 21}, {20, 20}},
                    [&](int width, int height) { runGame<SearchRule::freeStyle>(rng, width, height, counts); });
  // Both ways out of placeLeafStone, and the windows it moves, must occur.
  EXPECT_GT(counts.leaves, 1000);
  EXPECT_GT(counts.refused, 100);
  EXPECT_GT(counts.lowered, 100);
  EXPECT_GT(counts.raisedLow, 100);
}

// Under exact five a leaf stone also kills windows of its own side, in the
// low buckets and above them.
TEST(LeafStone, UnderExactFiveQuietLeavesSeeWhatAPlainStoneShowsThem) {
  std::mt19937 rng(20261213);
  Counts counts;
  testing::onBoards(600, {{5, 5}, {9, 7}, {15, 15}, {6, 21}, {20, 20}},
                    [&](int width, int height) { runGame<SearchRule::exactFive>(rng, width, height, counts); });
  EXPECT_GT(counts.leaves, 1000);
  EXPECT_GT(counts.killedLow, 100);
  EXPECT_GT(counts.killedHigh, 100);
}

}  // namespace
}  // namespace morvel
