// An attack move answered without its stone must be exactly a move whose
// defence node would report no threat, and must leave the model as the
// stone and its undo would: every need, set and bucket start, and the order
// of every bucket that is read in order. Checked on random positions where
// neither side has a four or a double-four point, inside a forced-win search
// (some threat stones already standing).
#include "search/threats/quiet_attack.h"

#include <gtest/gtest.h>

#include <random>

#include "search/kernel/mate_check.h"
#include "search/kernel/threat_stone.h"
#include "search/kernel/window_sets.h"
#include "search/threats/threat_search.h"
#include "support/random_position.h"
#include "support/side_copy.h"
#include "support/stoneless_move.h"

namespace morvel {
namespace {

using testing::copyOf;
using testing::SideCopy;

struct Counts {
  int quietPositions = 0, threats = 0, quiet = 0, reordered = 0;
};

// The defence node's own test after the stone: nothing to answer.
bool defenceFindsNoThreat(SideState& attacker, SideState& defender, int ply) {
  return mateCheck(defender, attacker, ply) == 0 && mateCheck(attacker, defender, ply) <= 0;
}

bool defenderCanReorder(const SideState& defender, int slot) {
  for (int j = 0; j < defender.cellWindowCount[slot]; ++j) {
    if (defender.need[defender.cellWindows[slot][j]] < kDefenderLooseNeed) return true;
  }
  return false;
}

void checkEveryMove(SideState& attacker, SideState& defender, std::mt19937& rng, Counts& counts) {
  CellSet& cells = plySets[2];
  clearSet(cells);
  addWindowsUpTo(attacker, 3, cells);
  int moves[kMaxSetMembers];
  const int n = listMembers(moves, cells);
  for (int i = 0; i < n; ++i) {
    const int s = moves[i];
    const SideCopy a0 = copyOf(attacker), d0 = copyOf(defender);
    const bool threat = stoneMakesThreat(attacker, s);
    ThreatStoneRecord record;
    placeAttackerStone(attacker, defender, s, std::uniform_int_distribution<int>(4, 6)(rng), record);
    ASSERT_EQ(threat, !defenceFindsNoThreat(attacker, defender, 3)) << "move " << s;
    undoAttackerStone(attacker, defender, record);
    if (threat) {
      ++counts.threats;
      continue;
    }
    ++counts.quiet;
    counts.reordered += defenderCanReorder(defender, s);
    ASSERT_NO_FATAL_FAILURE(testing::checkAnsweredWithoutStone(attacker, defender, defender, s, a0, d0));
  }
}

void runPosition(std::mt19937& rng, int width, int height, Counts& counts) {
  testing::loadRandomPosition(rng, width, height);
  const bool engineAttacks = rng() % 2 == 0;
  SideState& attacker = engineAttacks ? sideX : sideO;
  SideState& defender = engineAttacks ? sideO : sideX;
  const testing::SearchStones above(rng, attacker, defender);
  // The position of an attack node whose moves may be quiet.
  if (mateCheck(attacker, defender, 1) == 0 && mateCheck(defender, attacker, 1) <= 0) {
    ++counts.quietPositions;
    checkEveryMove(attacker, defender, rng, counts);
  }
}

TEST(QuietAttack, MovesAnsweredWithoutAStoneLeaveWhatTheStoneWould) {
  std::mt19937 rng(20261214);
  Counts counts;
  testing::onBoards(4000, {{7, 7}, {9, 12}, {15, 15}, {20, 20}},
                    [&](int width, int height) { runPosition(rng, width, height, counts); });
  // Both answers, and quiet moves that reorder the defender, must occur.
  EXPECT_GT(counts.quietPositions, 100);
  EXPECT_GT(counts.threats, 1000);
  EXPECT_GT(counts.quiet, 1000);
  EXPECT_GT(counts.reordered, 100);
}

}  // namespace
}  // namespace morvel
