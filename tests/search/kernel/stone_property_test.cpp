// Random nested trial stones checked against a brute-force reference that
// knows nothing of buckets: plain need counts and empty-cell sets per window.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "search/kernel/stone.h"
#include "support/plain_stone.h"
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

// The same placements and undos on the model and, side by side, with the
// plain stones of tests/support: every step from the model's state of the
// moment (a placement, and an undo that reached the low buckets, must leave
// every bucket in the plain order; a quick undo the buckets of need 2 and
// less, and the same windows in each other bucket), and the whole sequence
// on a plain copy that never syncs (the low buckets stay in the plain order
// however the high ones drift).
void runAgainstPlainStones(std::mt19937& rng, int width, int height, int& quickUndos) {
  testing::loadRandomPosition(rng, width, height);
  testing::ShadowSide plainX(sideX), plainO(sideO), stepX(sideX), stepO(sideO);
  struct PairedTrial {
    bool engine;
    UndoRecord record, plainRecord;
  };
  std::vector<PairedTrial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  for (int step = 0; step < 60; ++step) {
    testing::copyRanking(stepX.side, sideX);
    testing::copyRanking(stepO.side, sideO);
    bool exact = true;
    if (stack.empty() || (stack.size() < 20 && rng() % 3 != 0)) {
      const int slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
      if (taken[slot]) continue;
      const int limit = rng() % 4 ? 6 : std::uniform_int_distribution<int>(3, 6)(rng);
      PairedTrial t{rng() % 2 == 0, {}, {}};
      UndoRecord stepRecord;
      placeStone(t.engine ? sideX : sideO, t.engine ? sideO : sideX, slot, limit, t.record);
      testing::plainPlaceStone(t.engine ? plainX.side : plainO.side, t.engine ? plainO.side : plainX.side, slot, limit,
                               t.plainRecord);
      testing::plainPlaceStone(t.engine ? stepX.side : stepO.side, t.engine ? stepO.side : stepX.side, slot, limit,
                               stepRecord);
      ASSERT_EQ(t.record.reachedLowBuckets, stepRecord.reachedLowBuckets) << "step " << step;
      taken[slot] = true;
      stack.push_back(t);
    } else {
      const PairedTrial& t = stack.back();
      quickUndos += !t.record.reachedLowBuckets;
      exact = t.record.reachedLowBuckets;
      undoStone(t.engine ? sideX : sideO, t.engine ? sideO : sideX, t.record);
      testing::plainUndoStone(t.engine ? plainX.side : plainO.side, t.engine ? plainO.side : plainX.side,
                              t.plainRecord);
      testing::plainUndoStone(t.engine ? stepX.side : stepO.side, t.engine ? stepO.side : stepX.side, t.record);
      taken[t.record.slot] = false;
      stack.pop_back();
    }
    for (const auto& [model, plain, shadowStep, name] :
         {std::tuple{&sideX, &plainX, &stepX, "X"}, std::tuple{&sideO, &plainO, &stepO, "O"}}) {
      const testing::SideCopy now = testing::copyOf(*model);
      const testing::SideCopy fromStep = testing::copyOf(shadowStep->side);
      ASSERT_EQ(exact ? testing::differenceAnywhere(now, fromStep) : testing::differenceOutsideOrderFrom(now, fromStep, 3),
                "")
          << "side " << name << ", this step " << step;
      ASSERT_EQ(testing::differenceOutsideOrderFrom(now, testing::copyOf(plain->side), 3), "")
          << "side " << name << ", whole sequence at step " << step;
    }
  }
}

TEST(StoneProperty, StonesLeaveThePlainStonesOrder) {
  std::mt19937 rng(20261215);
  int quickUndos = 0;
  testing::onBoards(600, {{5, 5}, {9, 7}, {15, 15}, {20, 20}},
                    [&](int width, int height) { runAgainstPlainStones(rng, width, height, quickUndos); });
  EXPECT_GT(quickUndos, 1000);
}

}  // namespace
}  // namespace morvel
