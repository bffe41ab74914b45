// The forced-win search's stones must show that search exactly what real
// stones show it (every need and set, each side's buckets below its loose
// need, the order of needs 0 to 2), and once settled leave a whole ranking
// with the same needs, starts and low order as real stones. An attacker's
// stone before a leaf must show the leaf what a real stone shows it.
// Checked by running both side by side, nested as in a search, with the
// plain stones of tests/support on a shadow copy of the model.
#include "search/kernel/threat_stone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/plain_stone.h"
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
// need 2 and less in order, their sets, and the starts up to need 3.
void expectSameForALeaf(const SideState& model, const Shadow& real) {
  const testing::SideCopy m = copyOf(model), r = copyOf(real.side);
  ASSERT_TRUE(std::equal(m.start.begin(), m.start.begin() + 4, r.start.begin()));
  ASSERT_TRUE(std::equal(m.order.begin(), m.order.begin() + r.start[3], r.order.begin()));
  const auto stride = static_cast<std::size_t>(model.windowStride);
  for (int p = 0; p < r.start[3]; ++p) {
    const auto first = static_cast<std::size_t>(r.order[p]) * stride;
    ASSERT_TRUE(std::equal(m.words.begin() + first, m.words.begin() + first + stride, r.words.begin() + first))
        << "set of window " << r.order[p];
  }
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
      testing::plainUndoStone(realAttacker.side, realDefender.side, t.realRecord);
    } else {
      undoDefenderStone(defender, attacker, t.record);
      testing::plainUndoStone(realDefender.side, realAttacker.side, t.realRecord);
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
    testing::plainPlaceStone(realAttacker.side, realDefender.side, slot, 4, realRecord);
    ++counts.leafStones;
    counts.leafKills += record.raisedCount;
    expectSameForALeaf(attacker, realAttacker);
    expectSameForALeaf(defender, realDefender);
    undoAttackerStone(attacker, defender, record);
    testing::plainUndoStone(realAttacker.side, realDefender.side, realRecord);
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
        testing::plainPlaceStone(realAttacker.side, realDefender.side, slot, limit, t.realRecord);
      } else {
        countMoves(defender, attacker, slot, limit, kDefenderLooseNeed, kAttackerLooseNeed, counts);
        placeDefenderStone(defender, attacker, slot, limit, t.record);
        testing::plainPlaceStone(realDefender.side, realAttacker.side, slot, limit, t.realRecord);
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

TEST(ThreatStone, ShowsTheThreatSearchWhatPlainStonesShowIt) {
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

// A defender stone and an attacker stone right before a leaf, where no stone
// of a higher limit follows them, show the leaf the same at limit 4 as a
// reply of limit 5 before an attacker stone of limit 4, or as a counter-four
// pair of limit 6; taken back, they leave the same ranking but for the order
// inside the buckets read as sets.
void runPairBeforeALeaf(std::mt19937& rng, int width, int height, int& pairs) {
  testing::loadRandomPosition(rng, width, height);
  if (freeSlotCount < 8) return;
  const bool engineAttacks = rng() % 2 == 0;
  SideState& attacker = engineAttacks ? sideX : sideO;
  SideState& defender = engineAttacks ? sideO : sideX;
  Shadow higherAttacker(attacker), higherDefender(defender);
  std::vector<int> slots(static_cast<std::size_t>(freeSlotCount));
  for (int s = 0; s < freeSlotCount; ++s) slots[s] = s;
  std::shuffle(slots.begin(), slots.end(), rng);
  // Stones of the search above, the same on both.
  const int above = static_cast<int>(rng() % 5);
  std::vector<ThreatStoneRecord> records(static_cast<std::size_t>(above) + 2), shadowRecords(records.size());
  for (int i = 0; i < above; ++i) {
    if (i % 2 == 0) {
      placeAttackerStone(attacker, defender, slots[i], 6, records[i]);
      placeAttackerStone(higherAttacker.side, higherDefender.side, slots[i], 6, shadowRecords[i]);
    } else {
      placeDefenderStone(defender, attacker, slots[i], 6, records[i]);
      placeDefenderStone(higherDefender.side, higherAttacker.side, slots[i], 6, shadowRecords[i]);
    }
  }
  const int reply = slots[above], answer = slots[above + 1];
  const bool counterFour = rng() % 2 == 0;
  placeDefenderStone(defender, attacker, reply, 4, records[above]);
  placeAttackerStone(attacker, defender, answer, 4, records[above + 1]);
  placeDefenderStone(higherDefender.side, higherAttacker.side, reply, counterFour ? 6 : 5, shadowRecords[above]);
  placeAttackerStone(higherAttacker.side, higherDefender.side, answer, counterFour ? 6 : 4, shadowRecords[above + 1]);
  ++pairs;
  expectSameForALeaf(attacker, higherAttacker);
  expectSameForALeaf(defender, higherDefender);
  for (int i = above + 1; i >= 0; --i) {
    const bool attacking = i == above + 1 || (i < above && i % 2 == 0);
    if (attacking) {
      undoAttackerStone(attacker, defender, records[i]);
      undoAttackerStone(higherAttacker.side, higherDefender.side, shadowRecords[i]);
    } else {
      undoDefenderStone(defender, attacker, records[i]);
      undoDefenderStone(higherDefender.side, higherAttacker.side, shadowRecords[i]);
    }
  }
  expectSameForTheThreatSearch(attacker, higherAttacker, kAttackerLooseNeed);
  expectSameForTheThreatSearch(defender, higherDefender, kDefenderLooseNeed);
}

TEST(ThreatStone, StonesOfLimitFourBeforeALeafShowItWhatHigherLimitsShow) {
  std::mt19937 rng(20261215);
  int pairs = 0;
  testing::onBoards(3000, {{7, 7}, {9, 12}, {15, 15}, {20, 20}},
                    [&](int width, int height) { runPairBeforeALeaf(rng, width, height, pairs); });
  EXPECT_GT(pairs, 2000);
}

}  // namespace
}  // namespace morvel
