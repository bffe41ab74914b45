// The forced-win search's stones must show that search exactly what real
// stones show it (every need and set, each side's buckets below its loose
// need, the order of needs 0 to 2), and once settled leave a whole ranking
// with the same needs, starts and low order as real stones. An attacker's
// stone before a leaf must show the leaf what a real stone shows it.
// Checked by running both side by side, nested as in a search, on a shadow
// copy of the model.
#include "search/kernel/threat_stone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/random_position.h"
#include "support/side_copy.h"

namespace morvel {
namespace {

using testing::copyOf;

using Shadow = testing::ShadowSide;

// While stones stand: what the forced-win search may read is equal (the
// order of needs 0 to 2, every need, set and bucket start up to the loose
// need), buckets between hold the same windows, the loose stretch holds the
// same windows, and rankPos stays the inverse. The stones never touch the
// starts above the loose need; those are the real stones' business.
void expectSameForTheThreatSearch(const SideState& model, const Shadow& real, int looseNeed) {
  testing::SideCopy m = copyOf(model);
  const testing::SideCopy r = copyOf(real.side);
  ASSERT_TRUE(std::equal(m.start.begin(), m.start.begin() + looseNeed + 1, r.start.begin()));
  std::copy(r.start.begin() + looseNeed + 1, r.start.end(), m.start.begin() + looseNeed + 1);
  ASSERT_EQ(testing::differenceOutsideOrderFrom(m, r, 3, looseNeed), "");
}

// Once settled: a whole ranking, equal to the real one but for the order
// inside the buckets of need 3 and more.
void expectSettledLike(const SideState& model, const Shadow& real) {
  ASSERT_EQ(testing::differenceOutsideOrderFrom(copyOf(model), copyOf(real.side), 3), "");
}

// What a leaf of the forced-win search reads of one side: the windows of
// need 2 and less in order, the starts up to need 3, and every window set.
void expectSameForALeaf(const SideState& model, const Shadow& real) {
  const testing::SideCopy m = copyOf(model), r = copyOf(real.side);
  ASSERT_TRUE(std::equal(m.start.begin(), m.start.begin() + 4, r.start.begin()));
  ASSERT_TRUE(std::equal(m.order.begin(), m.order.begin() + r.start[3], r.order.begin()));
  ASSERT_EQ(m.words, r.words);
}

struct Counts {
  int stones = 0, looseMoves = 0, crossings = 0, leafStones = 0, leafKills = 0;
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
  // An attacker stone before a leaf: checked, then taken back at once.
  const auto probeLeaf = [&] {
    const int slot = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
    if (taken[slot]) return;
    ThreatStoneRecord record;
    UndoRecord realRecord;
    placeAttackerLeafStone(attacker, defender, slot, record);
    placeStone(realAttacker.side, realDefender.side, slot, 4, realRecord);
    ++counts.leafStones;
    counts.leafKills += record.raisedCount;
    expectSameForALeaf(attacker, realAttacker);
    expectSameForALeaf(defender, realDefender);
    undoAttackerStone(attacker, defender, record);
    undoStone(realAttacker.side, realDefender.side, realRecord);
  };
  for (int step = 0; step < 80; ++step) {
    if (rng() % 4 == 0) probeLeaf();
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
  expectSettledLike(attacker, realAttacker);
  expectSettledLike(defender, realDefender);
}

TEST(ThreatStone, ShowsTheThreatSearchWhatRealStonesShowIt) {
  std::mt19937 rng(20261213);
  Counts counts;
  testing::onBoards(500, {{5, 5}, {9, 7}, {15, 15}, {6, 21}, {20, 20}},
                    [&](int width, int height) { runSearchLikeSequence(rng, width, height, counts); });
  // Windows that stay loose and windows that cross need 4 must both occur.
  EXPECT_GT(counts.stones, 10000);
  EXPECT_GT(counts.looseMoves, 10000);
  EXPECT_GT(counts.crossings, 1000);
  EXPECT_GT(counts.leafStones, 5000);
  EXPECT_GT(counts.leafKills, 300);
}

}  // namespace
}  // namespace morvel
