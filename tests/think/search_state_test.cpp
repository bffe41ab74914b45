/*
 * Loads small positions and checks the search model built from them: windows are ranked and
 * bucketed by need, and the per-cell and per-window slot lists must agree. The compaction tests
 * renumber chosen cells as slots 0 upward. They check that windows, slot maps and set widths
 * follow the renumbering, and that they still do after a real stone on a cell that lost its slot.
 */
#include "think/search_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "model/apply_move.h"
#include "support/model_check.h"
#include "support/position.h"

namespace morvel {
namespace {

class SearchStateTest : public ::testing::Test {
 protected:
  void TearDown() override { releaseBoard(); }
};

// The window-by-window slot lists hold exactly the pairs of the cell lists.
void expectSlotListsTransposeCellLists() {
  for (const SideState* side : {&sideX, &sideO}) {
    std::vector<std::pair<int, int>> byCell, byWindow;
    for (int s = 0; s < freeSlotCount; ++s) {
      for (int i = 0; i < side->cellWindowCount[s]; ++i) byCell.emplace_back(side->cellWindows[s][i], s);
    }
    for (int w = 0; w < side->windowCount; ++w) {
      for (int i = 0; i < side->windowSlotCount[w]; ++i) byWindow.emplace_back(w, side->windowSlots[w][i]);
      // Unused tail entries of a window's slot list hold kSlotPad plus their position, never a
      // real slot.
      for (int i = side->windowSlotCount[w]; i < 5; ++i) EXPECT_EQ(side->windowSlots[w][i], kSlotPad + i);
    }
    // Sorting both lists makes the check independent of order, so they must hold the same pairs
    // the same number of times.
    std::sort(byCell.begin(), byCell.end());
    std::sort(byWindow.begin(), byWindow.end());
    EXPECT_EQ(byWindow, byCell);
  }
}

TEST_F(SearchStateTest, EmptyBoardPutsEveryWindowInBucketFive) {
  testing::loadPosition(15, 15, {});
  // No window needs less than five, and all 572 need less than six: 165 rows, 165 columns and 242
  // diagonals of a 15x15 board.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(sideX.bucketStart[k], 0);
  EXPECT_EQ(sideX.bucketStart[6], 572);
  EXPECT_EQ(sideO.bucketStart[174], 572);
  // The centre lies in five windows in each of the four directions.
  EXPECT_EQ(sideX.cellWindowCount[7 + 7 * 15], 20);
  expectSlotListsTransposeCellLists();
}

TEST_F(SearchStateTest, RankingSortsByNeedThenWindowIndex) {
  const auto p = testing::loadPosition(9, 9, {"XXX", "", "", "", "......X"});
  int previousNeed = 0, previousWindow = -1;
  for (int pos = 0; pos < sideX.windowCount; ++pos) {
    const int w = sideX.rankOrder[pos];
    EXPECT_EQ(sideX.rankPos[w], pos);
    EXPECT_EQ(sideX.need[w], countMembers(sideX.windows[w]));
    if (sideX.need[w] == previousNeed) {
      EXPECT_GT(w, previousWindow);
    }
    EXPECT_GE(sideX.need[w], previousNeed);
    previousNeed = sideX.need[w];
    previousWindow = w;
  }
  // The row window with three stones is the only one of need 2.
  EXPECT_EQ(sideX.bucketStart[2], 0);
  EXPECT_EQ(sideX.bucketStart[3], 1);
  EXPECT_EQ(sideX.need[sideX.rankOrder[0]], 2);
  // That window spans columns 0 to 4 of row 0, so the empty (3,0) is still one of its members.
  EXPECT_TRUE(hasMember(sideX.windows[sideX.rankOrder[0]], p.slot(3, 0)));
}

TEST_F(SearchStateTest, FiveOnTheBoardIsRankedFirst) {
  testing::loadPosition(9, 9, {"OOOOO"});
  EXPECT_EQ(sideO.bucketStart[0], 0);
  EXPECT_EQ(sideO.bucketStart[1], 1);
  EXPECT_EQ(sideO.need[sideO.rankOrder[0]], 0);
}

TEST_F(SearchStateTest, CompactionRenumbersCandidatesBestFirst) {
  const auto p = testing::loadPosition(9, 9, {"X"});
  const int cells[3] = {p.cell(2, 2), p.cell(0, 1), p.cell(8, 8)};
  const int candidates[3] = {p.slot(2, 2), p.slot(0, 1), p.slot(8, 8)};
  std::vector<int> windowsBefore;
  for (int c : candidates) windowsBefore.push_back(sideO.cellWindowCount[c]);
  // The candidates become slots 0, 1 and 2 in the order given, and each keeps its window count.
  compactSlots(candidates, 3);
  EXPECT_EQ(freeSlotCount, 3);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(cellToSlot[cells[j]], j);
    EXPECT_EQ(slotToCell[j], cells[j]);
    EXPECT_EQ(sideO.cellWindowCount[j], windowsBefore[j]);
  }
  for (SideState* side : {&sideX, &sideO}) {
    for (int w = 0; w < side->windowCount; ++w) {
      // No set may keep any slot numbered from 3 up to 81, the cell count of a 9x9 board.
      for (int s = 3; s < 81; ++s) EXPECT_FALSE(hasMember(side->windows[w], s));
    }
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < side->cellWindowCount[j]; ++i) {
        EXPECT_TRUE(hasMember(side->windows[side->cellWindows[j][i]], j));
      }
    }
  }
  expectSlotListsTransposeCellLists();
  EXPECT_FALSE(cellHasSlot(p.cell(5, 5)));
  EXPECT_FALSE(cellHasSlot(p.cell(0, 0)));
  // Three slots need one word: every set of the model is narrowed to it.
  EXPECT_EQ(sideX.windows[0].wordCount, 1);
  EXPECT_EQ(sideO.windows[sideO.windowCount - 1].wordCount, 1);
  EXPECT_EQ(plySets[35].wordCount, 1);
  EXPECT_EQ(poolSets[0].wordCount, 1);
}

// After a compaction that keeps every cell of a live window, a real stone on a
// cell that left the slot space changes nothing, and play goes on exactly.
TEST_F(SearchStateTest, StoneOnADroppedCellAfterCompaction) {
  // Both colours in each of the three windows through the corner (0,0).
  auto p = testing::loadPosition(7, 7, {".XO", "XX", "O.O"});
  std::vector<int> kept;
  for (int s = 0; s < freeSlotCount; ++s) {
    // A slot is kept when it lies in a live window of either side, which leaves the corner out.
    if (sideX.cellWindowCount[s] + sideO.cellWindowCount[s] > 0) kept.push_back(s);
  }
  compactSlots(kept.data(), static_cast<int>(kept.size()));
  ASSERT_EQ(testing::checkModelAgainstStones(7, 7, p.stones), "");
  ASSERT_FALSE(cellHasSlot(p.cell(0, 0)));
  const int free = freeSlotCount, xWindows = sideX.windowCount, oWindows = sideO.windowCount;
  applyMove(p.cell(0, 0), 'O');
  p.stones[p.cell(0, 0)] = 'O';
  // The counts must not change, because every window through the corner already holds both
  // colours.
  EXPECT_EQ(freeSlotCount, free);
  EXPECT_EQ(sideX.windowCount, xWindows);
  EXPECT_EQ(sideO.windowCount, oWindows);
  EXPECT_EQ(testing::checkModelAgainstStones(7, 7, p.stones), "");
  // X then plays the cell of slot 0, so the test can check that play goes on matching a model
  // rebuilt from the stones.
  const int best = slotToCell[0];
  applyMove(best, 'X');
  p.stones[best] = 'X';
  EXPECT_EQ(testing::checkModelAgainstStones(7, 7, p.stones), "");
}

}  // namespace
}  // namespace morvel
