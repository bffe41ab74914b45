// Random nested trial stones checked against a brute-force reference that
// knows nothing of buckets: plain need counts and empty-cell sets per window.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "search/kernel/stone.h"
#include "support/position.h"
#include "support/random_position.h"
#include "support/side_copy.h"
#include "support/stone_reference.h"

namespace morvel {
namespace {

using testing::compare;
using testing::referencePlace;
using testing::SideSnapshot;
using testing::snapshot;

struct Trial {
  bool engine;
  UndoRecord record;
  SideSnapshot beforeX, beforeO;  // reference needs and sets before the stone
  std::vector<int> bucketsX, bucketsO;  // the model's boundaries before the stone
};

void runSequence(std::mt19937& rng, int width, int height) {
  // A random real position first, so windows of every need take part.
  testing::loadRandomPosition(rng, width, height);
  // The rebuilt state must agree with a recount of the board.
  for (SideState* side : {&sideX, &sideO}) {
    for (int w = 0; w < side->windowCount; ++w) ASSERT_EQ(side->need[w], countMembers(side->windows[w]));
  }
  SideSnapshot refX = snapshot(sideX), refO = snapshot(sideO);
  std::vector<Trial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  for (int step = 0; step < 60; ++step) {
    const bool place = stack.empty() || (stack.size() < 30 && rng() % 3 != 0);
    if (place) {
      int slot;
      do slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
      while (taken[slot] && stack.size() < static_cast<std::size_t>(freeSlotCount));
      if (taken[slot]) continue;
      const int limit = rng() % 2 ? 6 : std::uniform_int_distribution<int>(3, 174)(rng);
      Trial t{rng() % 2 == 0, {}, refX, refO, snapshot(sideX).bucketStart, snapshot(sideO).bucketStart};
      SideState& mover = t.engine ? sideX : sideO;
      SideState& other = t.engine ? sideO : sideX;
      referencePlace(t.engine ? refX : refO, t.engine ? refO : refX, mover, other, slot, limit);
      placeStone(mover, other, slot, limit, t.record);
      taken[slot] = true;
      stack.push_back(std::move(t));
    } else {
      Trial& t = stack.back();
      if (t.engine) {
        undoStone(sideX, sideO, t.record);
      } else {
        undoStone(sideO, sideX, t.record);
      }
      taken[t.record.slot] = false;
      refX = t.beforeX;
      refO = t.beforeO;
      ASSERT_EQ(snapshot(sideX).bucketStart, t.bucketsX);
      ASSERT_EQ(snapshot(sideO).bucketStart, t.bucketsO);
      stack.pop_back();
    }
    ASSERT_EQ(compare(sideX, refX), "") << "side X after step " << step;
    ASSERT_EQ(compare(sideO, refO), "") << "side O after step " << step;
  }
}

TEST(StoneProperty, NestedStonesMatchTheReference) {
  std::mt19937 rng(20261211);
  testing::onBoards(2000, {{5, 5}, {9, 7}, {15, 15}, {6, 21}},
                    [&](int width, int height) { runSequence(rng, width, height); });
}

// Takes a stone back window by window in the order of the cell's lists, the
// plain way; the ranking's low buckets must end in the order this leaves.
void undoInListOrder(SideState& mover, SideState& other, const UndoRecord& record) {
  const rank_detail::Ranking moverRank = rank_detail::rankingOf(mover);
  for (int i = 0; i < mover.cellWindowCount[record.slot]; ++i) {
    const int w = mover.cellWindows[record.slot][i];
    if (mover.need[w] >= record.limit) continue;
    rank_detail::restoreLowered(moverRank, w);
    mover.windowWords[w * mover.windowStride + memberWord(record.slot)] |= memberBit(record.slot);
  }
  const rank_detail::Ranking otherRank = rank_detail::rankingOf(other);
  for (int j = 0; j < other.cellWindowCount[record.slot]; ++j) {
    const int d = record.raiseBy[j];
    if (d > 0) rank_detail::restoreRaised(otherRank, other.cellWindows[record.slot][j], d);
  }
}

void runAgainstListOrder(std::mt19937& rng, int width, int height, int& quickUndos) {
  testing::loadRandomPosition(rng, width, height);
  testing::ShadowSide plainX(sideX), plainO(sideO);
  struct PairedTrial {
    bool engine;
    UndoRecord record, plainRecord;
  };
  std::vector<PairedTrial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  for (int step = 0; step < 60; ++step) {
    if (stack.empty() || (stack.size() < 20 && rng() % 3 != 0)) {
      const int slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
      if (taken[slot]) continue;
      const int limit = rng() % 4 ? 6 : std::uniform_int_distribution<int>(3, 6)(rng);
      PairedTrial t{rng() % 2 == 0, {}, {}};
      placeStone(t.engine ? sideX : sideO, t.engine ? sideO : sideX, slot, limit, t.record);
      placeStone(t.engine ? plainX.side : plainO.side, t.engine ? plainO.side : plainX.side, slot, limit, t.plainRecord);
      taken[slot] = true;
      stack.push_back(t);
    } else {
      const PairedTrial& t = stack.back();
      quickUndos += !t.record.reachedLowBuckets;
      undoStone(t.engine ? sideX : sideO, t.engine ? sideO : sideX, t.record);
      undoInListOrder(t.engine ? plainX.side : plainO.side, t.engine ? plainO.side : plainX.side, t.plainRecord);
      taken[t.record.slot] = false;
      stack.pop_back();
    }
    ASSERT_EQ(testing::differenceOutsideOrderFrom(testing::copyOf(sideX), testing::copyOf(plainX.side), 3), "")
        << "side X after step " << step;
    ASSERT_EQ(testing::differenceOutsideOrderFrom(testing::copyOf(sideO), testing::copyOf(plainO.side), 3), "")
        << "side O after step " << step;
  }
}

// Undos may take the buckets of need 3 and more back in another order,
// which no search reads; everything else must be what the plain undo leaves.
TEST(StoneProperty, UndoLeavesTheLowBucketsAsThePlainUndo) {
  std::mt19937 rng(20261215);
  int quickUndos = 0;
  testing::onBoards(600, {{5, 5}, {9, 7}, {15, 15}, {20, 20}},
                    [&](int width, int height) { runAgainstListOrder(rng, width, height, quickUndos); });
  EXPECT_GT(quickUndos, 1000);
}

}  // namespace
}  // namespace morvel
