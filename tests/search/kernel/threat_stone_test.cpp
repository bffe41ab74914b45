// The forced-win search's stones must show that search exactly what real
// stones show it (every need and set, the ranking up to need 3 in order and
// the start of need 4), and once settled leave a whole ranking with the
// same needs, starts and low order as real stones. Checked by running both
// side by side, nested as in a search, on a shadow copy of the model.
#include "search/kernel/threat_stone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/random_position.h"

namespace morvel {
namespace {

// A second ranking of one side, moved by real stones: the same window
// lists, its own needs, order, starts and set words.
struct Shadow {
  std::vector<int> need, order, pos, start;
  std::vector<SetWord> words;
  SideState side;

  explicit Shadow(const SideState& model) : side(model) {
    const auto n = static_cast<std::size_t>(model.windowCount);
    need.assign(model.need, model.need + n);
    order.assign(model.rankOrder, model.rankOrder + n);
    pos.assign(model.rankPos, model.rankPos + n);
    start.assign(model.bucketStart, model.bucketStart + kBucketCount);
    words.assign(model.windowWords, model.windowWords + n * static_cast<std::size_t>(model.windowStride));
    side.need = need.data();
    side.rankOrder = order.data();
    side.rankPos = pos.data();
    side.bucketStart = start.data();
    side.windowWords = words.data();
  }
};

std::vector<int> sorted(const int* begin, const int* end) {
  std::vector<int> v(begin, end);
  std::sort(v.begin(), v.end());
  return v;
}

// While stones stand: what the forced-win search may read is equal, the
// loose stretch holds the same windows, and rankPos stays the inverse.
void expectSameForTheThreatSearch(const SideState& model, const Shadow& real) {
  const int n = model.windowCount;
  ASSERT_TRUE(std::equal(model.need, model.need + n, real.need.begin()));
  ASSERT_TRUE(std::equal(model.windowWords, model.windowWords + real.words.size(), real.words.begin()));
  ASSERT_TRUE(std::equal(model.bucketStart, model.bucketStart + kLooseNeed + 1, real.start.begin()));
  const int loose = real.start[kLooseNeed];
  ASSERT_TRUE(std::equal(model.rankOrder, model.rankOrder + loose, real.order.begin()));
  ASSERT_EQ(sorted(model.rankOrder + loose, model.rankOrder + n), sorted(real.order.data() + loose, real.order.data() + n));
  for (int p = 0; p < n; ++p) ASSERT_EQ(model.rankPos[model.rankOrder[p]], p);
}

// Once settled: a whole ranking, equal to the real one but for the order
// inside the buckets of need 4 and more.
void expectSettledLike(const SideState& model, const Shadow& real) {
  const int n = model.windowCount;
  ASSERT_TRUE(std::equal(model.need, model.need + n, real.need.begin()));
  ASSERT_TRUE(std::equal(model.bucketStart, model.bucketStart + kBucketCount, real.start.begin()));
  const int loose = real.start[kLooseNeed];
  ASSERT_TRUE(std::equal(model.rankOrder, model.rankOrder + loose, real.order.begin()));
  for (int k = kLooseNeed; k < kBucketCount; ++k) {
    const int end = k + 1 < kBucketCount ? real.start[k + 1] : n;
    ASSERT_EQ(sorted(model.rankOrder + real.start[k], model.rankOrder + end),
              sorted(real.order.data() + real.start[k], real.order.data() + end))
        << "bucket " << k;
  }
  for (int p = 0; p < n; ++p) ASSERT_EQ(model.rankPos[model.rankOrder[p]], p);
}

struct Counts {
  int stones = 0, looseMoves = 0, crossings = 0;
};

void countMoves(const SideState& mover, const SideState& other, int slot, int limit, Counts& counts) {
  for (int i = 0; i < mover.cellWindowCount[slot]; ++i) {
    const int k = mover.need[mover.cellWindows[slot][i]];
    counts.looseMoves += k > kLooseNeed && k < limit;
    counts.crossings += k == kLooseNeed && k < limit;
  }
  for (int j = 0; j < other.cellWindowCount[slot]; ++j) {
    const int k = other.need[other.cellWindows[slot][j]];
    counts.crossings += k < kLooseNeed && limit > kLooseNeed;
  }
}

void runSearchLikeSequence(std::mt19937& rng, int width, int height, Counts& counts) {
  testing::loadRandomPosition(rng, width, height);
  if (rng() % 2 == 0 && freeSlotCount > 1) testing::cutSlotSpace(rng, 3);
  Shadow realX(sideX), realO(sideO);
  struct Trial {
    bool engine;
    ThreatStoneRecord record;
    UndoRecord realRecord;
  };
  std::vector<Trial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  for (int step = 0; step < 80; ++step) {
    const bool place = stack.empty() || (stack.size() < 24 && rng() % 3 != 0);
    if (place) {
      const int slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
      if (taken[slot]) continue;
      // The search's limits run from 3 to 6; a larger one now and then
      // checks that nothing rests on 6 being the top.
      const int limit = rng() % 8 ? std::uniform_int_distribution<int>(3, 6)(rng) : 40;
      Trial t{rng() % 2 == 0, {}, {}};
      SideState& mover = t.engine ? sideX : sideO;
      SideState& other = t.engine ? sideO : sideX;
      countMoves(mover, other, slot, limit, counts);
      placeThreatStone(mover, other, slot, limit, t.record);
      placeStone(t.engine ? realX.side : realO.side, t.engine ? realO.side : realX.side, slot, limit, t.realRecord);
      taken[slot] = true;
      stack.push_back(t);
      ++counts.stones;
    } else {
      const Trial& t = stack.back();
      undoThreatStone(t.engine ? sideX : sideO, t.engine ? sideO : sideX, t.record);
      undoStone(t.engine ? realX.side : realO.side, t.engine ? realO.side : realX.side, t.realRecord);
      taken[t.record.slot] = false;
      stack.pop_back();
    }
    expectSameForTheThreatSearch(sideX, realX);
    expectSameForTheThreatSearch(sideO, realO);
    if (::testing::Test::HasFatalFailure()) return;
  }
  while (!stack.empty()) {
    const Trial& t = stack.back();
    undoThreatStone(t.engine ? sideX : sideO, t.engine ? sideO : sideX, t.record);
    undoStone(t.engine ? realX.side : realO.side, t.engine ? realO.side : realX.side, t.realRecord);
    stack.pop_back();
  }
  settleLooseWindows(sideX);
  settleLooseWindows(sideO);
  expectSettledLike(sideX, realX);
  expectSettledLike(sideO, realO);
}

TEST(ThreatStone, ShowsTheThreatSearchWhatRealStonesShowIt) {
  std::mt19937 rng(20261213);
  Counts counts;
  const int sizes[][2] = {{5, 5}, {9, 7}, {15, 15}, {6, 21}, {20, 20}};
  for (int sequence = 0; sequence < 500; ++sequence) {
    const auto* size = sizes[sequence % 5];
    runSearchLikeSequence(rng, size[0], size[1], counts);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "sequence " << sequence;
      break;
    }
  }
  releaseBoard();
  // Windows that stay loose and windows that cross need 4 must both occur.
  EXPECT_GT(counts.stones, 10000);
  EXPECT_GT(counts.looseMoves, 10000);
  EXPECT_GT(counts.crossings, 1000);
}

}  // namespace
}  // namespace morvel
