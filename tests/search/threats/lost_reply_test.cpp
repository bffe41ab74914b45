// A defender reply answered without its stone must be exactly a reply after
// which the attacker's mate check finds a double-four point, and must leave
// the model as the stone and its undo would where the searches read it.
// Checked on random positions where the attacker threatens with double-four
// points only and the defender has no four, inside a forced-win search
// (some threat stones already standing), on whole and on cut slot spaces.
#include "search/threats/lost_reply.h"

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
  int positions = 0, lost = 0, kept = 0;
};

// The replies of a defence node against double-four points: cells of the
// attacker's need-2 windows, without the cells where the defender makes a four.
int listReplies(const SideState& attacker, const SideState& defender, int* replies) {
  CellSet& cells = plySets[3];
  CellSet& fourCells = plySets[4];
  clearSet(cells);
  clearSet(fourCells);
  addWindowsUpTo(attacker, 2, cells);
  addWindowsUpTo(defender, 2, fourCells);
  subtractFrom(cells, fourCells);
  return listMembers(replies, cells);
}

void checkEveryReply(SideState& attacker, SideState& defender, std::mt19937& rng, Counts& counts) {
  constexpr int kPly = 5;
  int replies[kMaxSetMembers];
  const int n = listReplies(attacker, defender, replies);
  LostReplies lost(attacker, poolSets[kMeetingEveryPool + kPly], plySets[kPly + 1]);
  for (int i = 0; i < n; ++i) {
    const int s = replies[i];
    const SideCopy a0 = copyOf(attacker), d0 = copyOf(defender);
    const bool leaves = lost.leavesDoubleFour(s);
    ThreatStoneRecord record;
    placeDefenderStone(defender, attacker, s, std::uniform_int_distribution<int>(5, 6)(rng), record);
    ASSERT_EQ(mateCheck(attacker, defender, kPly + 1), leaves ? 7997 - (kPly + 1) : 0) << "reply " << s;
    undoDefenderStone(defender, attacker, record);
    if (!leaves) {
      ++counts.kept;
      continue;
    }
    ++counts.lost;
    ASSERT_NO_FATAL_FAILURE(testing::checkAnsweredWithoutStone(attacker, defender, attacker, s, a0, d0));
  }
}

void runPosition(std::mt19937& rng, int width, int height, Counts& counts) {
  testing::loadRandomPosition(rng, width, height);
  if (rng() % 3 == 0) testing::cutSlotSpace(rng, 4);
  const bool engineAttacks = rng() % 2 == 0;
  SideState& attacker = engineAttacks ? sideX : sideO;
  SideState& defender = engineAttacks ? sideO : sideX;
  const testing::SearchStones above(rng, attacker, defender);
  // The position of a defence node facing double-four points only.
  if (mateCheck(defender, attacker, 4) == 0 && mateCheck(attacker, defender, 4) > 0 && attacker.bucketStart[2] == 0) {
    ++counts.positions;
    checkEveryReply(attacker, defender, rng, counts);
  }
}

TEST(LostReply, RepliesAnsweredWithoutAStoneLeaveWhatTheStoneWould) {
  std::mt19937 rng(20261212);
  Counts counts;
  testing::onBoards(4000, {{7, 7}, {9, 12}, {15, 15}, {20, 20}},
                    [&](int width, int height) { runPosition(rng, width, height, counts); });
  // Both answers must occur often.
  EXPECT_GT(counts.positions, 100);
  EXPECT_GT(counts.lost, 300);
  EXPECT_GT(counts.kept, 100);
}

}  // namespace
}  // namespace morvel
