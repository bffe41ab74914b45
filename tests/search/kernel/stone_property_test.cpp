// Random nested trial stones checked against a brute-force reference that
// knows nothing of buckets: plain need counts and empty-cell sets per window.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "search/kernel/stone.h"
#include "support/position.h"
#include "support/random_position.h"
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
  const int sizes[][2] = {{5, 5}, {9, 7}, {15, 15}, {6, 21}};
  for (int sequence = 0; sequence < 2000; ++sequence) {
    const auto* size = sizes[sequence % 4];
    runSequence(rng, size[0], size[1]);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "sequence " << sequence;
      break;
    }
  }
  releaseBoard();
}

}  // namespace
}  // namespace morvel
