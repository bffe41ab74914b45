// The forced-win search's stones must show that search exactly what real
// stones show it (every need and set, each side's ranking below its loose
// need in order, and the start of the loose need), and once settled leave a
// whole ranking with the same needs, starts and low order as real stones.
// Checked by running both side by side, nested as in a search, on a shadow
// copy of the model.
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
void expectSameForTheThreatSearch(const SideState& model, const Shadow& real, int looseNeed) {
  const int n = model.windowCount;
  ASSERT_TRUE(std::equal(model.need, model.need + n, real.need.begin()));
  ASSERT_TRUE(std::equal(model.windowWords, model.windowWords + real.words.size(), real.words.begin()));
  ASSERT_TRUE(std::equal(model.bucketStart, model.bucketStart + looseNeed + 1, real.start.begin()));
  const int loose = real.start[looseNeed];
  ASSERT_TRUE(std::equal(model.rankOrder, model.rankOrder + loose, real.order.begin()));
  ASSERT_EQ(sorted(model.rankOrder + loose, model.rankOrder + n), sorted(real.order.data() + loose, real.order.data() + n));
  for (int p = 0; p < n; ++p) ASSERT_EQ(model.rankPos[model.rankOrder[p]], p);
}

// Once settled: a whole ranking, equal to the real one but for the order
// inside the buckets from the loose need up.
void expectSettledLike(const SideState& model, const Shadow& real, int looseNeed) {
  const int n = model.windowCount;
  ASSERT_TRUE(std::equal(model.need, model.need + n, real.need.begin()));
  ASSERT_TRUE(std::equal(model.bucketStart, model.bucketStart + kBucketCount, real.start.begin()));
  const int loose = real.start[looseNeed];
  ASSERT_TRUE(std::equal(model.rankOrder, model.rankOrder + loose, real.order.begin()));
  for (int k = looseNeed; k < kBucketCount; ++k) {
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

void countMoves(const SideState& mover, const SideState& other, int slot, int limit, int moverLoose, int otherLoose,
                Counts& counts) {
  for (int i = 0; i < mover.cellWindowCount[slot]; ++i) {
    const int k = mover.need[mover.cellWindows[slot][i]];
    counts.looseMoves += k > moverLoose && k < limit;
    counts.crossings += k == moverLoose && k < limit;
  }
  for (int j = 0; j < other.cellWindowCount[slot]; ++j) {
    const int k = other.need[other.cellWindows[slot][j]];
    counts.crossings += k < otherLoose && limit > otherLoose;
  }
}

// One side attacks, the other defends, as in one forced-win search; both
// move, in random order.
void runSearchLikeSequence(std::mt19937& rng, int width, int height, Counts& counts) {
  testing::loadRandomPosition(rng, width, height);
  if (rng() % 2 == 0 && freeSlotCount > 1) testing::cutSlotSpace(rng, 3);
  const bool engineAttacks = rng() % 2 == 0;
  SideState& attacker = engineAttacks ? sideX : sideO;
  SideState& defender = engineAttacks ? sideO : sideX;
  Shadow realAttacker(attacker), realDefender(defender);
  struct Trial {
    bool attacking;
    ThreatStoneRecord record;
    UndoRecord realRecord;
  };
  std::vector<Trial> stack;
  const auto undoTop = [&] {
    const Trial& t = stack.back();
    if (t.attacking) {
      undoAttackerStone(attacker, defender, t.record);
      undoStone(realAttacker.side, realDefender.side, t.realRecord);
    } else {
      undoDefenderStone(defender, attacker, t.record);
      undoStone(realDefender.side, realAttacker.side, t.realRecord);
    }
    stack.pop_back();
  };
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
      if (t.attacking) {
        countMoves(attacker, defender, slot, limit, kAttackerLooseNeed, kDefenderLooseNeed, counts);
        placeAttackerStone(attacker, defender, slot, limit, t.record);
        placeStone(realAttacker.side, realDefender.side, slot, limit, t.realRecord);
      } else {
        countMoves(defender, attacker, slot, limit, kDefenderLooseNeed, kAttackerLooseNeed, counts);
        placeDefenderStone(defender, attacker, slot, limit, t.record);
        placeStone(realDefender.side, realAttacker.side, slot, limit, t.realRecord);
      }
      taken[slot] = true;
      stack.push_back(t);
      ++counts.stones;
    } else {
      taken[stack.back().record.slot] = false;
      undoTop();
    }
    expectSameForTheThreatSearch(attacker, realAttacker, kAttackerLooseNeed);
    expectSameForTheThreatSearch(defender, realDefender, kDefenderLooseNeed);
    if (::testing::Test::HasFatalFailure()) return;
  }
  while (!stack.empty()) undoTop();
  settleLooseWindows(attacker, kAttackerLooseNeed);
  settleLooseWindows(defender, kDefenderLooseNeed);
  expectSettledLike(attacker, realAttacker, kAttackerLooseNeed);
  expectSettledLike(defender, realDefender, kDefenderLooseNeed);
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
