/*
 * Checks two set-gathering routines against plain loops over the model: addWindowsUpTo against a
 * union of the windows ranked below the start of bucket need + 1, and addWindowsThrough against a
 * union of one slot's own windows. Each round builds a random position. On odd rounds it cuts the
 * slot space down to the slots some window passes through. On boards with more than 8 free slots
 * it places four trial stones, which are undone in reverse order after the comparisons.
 */
#include "search/kernel/window_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "search/kernel/stone.h"
#include "support/position.h"

namespace morvel {
namespace {

std::vector<int> membersOf(const CellSet& set) {
  // Room for every bit of every word, the most members the set can hold; then shrunk to the count
  // listMembers reports.
  std::vector<int> out(static_cast<std::size_t>(kSetWordBits * set.wordCount));
  out.resize(static_cast<std::size_t>(listMembers(out.data(), set)));
  return out;
}

// The register-gathered union of ranked windows against a plain one, window
// by window, on random positions of every board shape and word count, before
// and after the slot space is cut down, with trial stones on the board.
TEST(WindowSets, RegisterUnionsEqualThePlainUnion) {
  std::mt19937 rng(1212);
  const int sizes[][2] = {{5, 5}, {7, 9}, {11, 11}, {15, 15}, {20, 20}, {21, 21}, {21, 6}};
  for (int round = 0; round < 200; ++round) {
    const auto* size = sizes[round % 7];
    const int cells = size[0] * size[1];
    setupBoard(size[0], size[1]);
    std::vector<int> order(static_cast<std::size_t>(cells));
    for (int c = 0; c < cells; ++c) order[c] = c;
    std::shuffle(order.begin(), order.end(), rng);
    // Between 0 and a third of the cells, e.g. 0 to 8 stones on 5x5 (25 / 3 + 1 = 9 choices),
    // alternating letters starting with X.
    const int stones = static_cast<int>(rng() % static_cast<unsigned>(cells / 3 + 1));
    for (int i = 0; i < stones; ++i) applyMove(order[i], i % 2 ? 'O' : 'X');
    rebuildSearchState();
    if (round % 2 == 1 && freeSlotCount > 0) {
      std::vector<int> kept;
      for (int s = 0; s < freeSlotCount; ++s) {
        // A slot is kept only if some window of either side passes through it; the rest leave the
        // slot space.
        if (sideX.cellWindowCount[s] + sideO.cellWindowCount[s] > 0) kept.push_back(s);
      }
      std::shuffle(kept.begin(), kept.end(), rng);
      compactSlots(kept.data(), static_cast<int>(kept.size()));
    }
    UndoRecord records[4];
    // The trial stones take slots 0 to 3, so only boards with more than 8 free slots get them.
    const int trials = freeSlotCount > 8 ? 4 : 0;
    for (int t = 0; t < trials; ++t) placeStone(t % 2 ? sideO : sideX, t % 2 ? sideX : sideO, t, 6, records[t]);
    for (const SideState* side : {&sideX, &sideO}) {
      for (int need = 0; need <= 5; ++need) {
        CellSet& fast = plySets[1];
        CellSet& plain = plySets[2];
        clearSet(fast);
        clearSet(plain);
        // Both sets start with slot 0, so the gathered union must add to what the set already
        // holds, not overwrite it.
        insertMember(fast, 0);
        insertMember(plain, 0);
        addWindowsUpTo(*side, need, fast);
        // Ranked positions below bucketStart[need + 1] cover the buckets 0 to need.
        for (int p = 0; p < side->bucketStart[need + 1]; ++p) unionInto(plain, side->windows[side->rankOrder[p]]);
        ASSERT_EQ(membersOf(fast), membersOf(plain)) << size[0] << "x" << size[1] << " need " << need;
      }
      for (int s = 0; s < freeSlotCount; s += 7) {
        CellSet& fast = plySets[1];
        CellSet& plain = plySets[2];
        clearSet(fast);
        clearSet(plain);
        addWindowsThrough(*side, s, fast);
        for (int i = 0; i < side->cellWindowCount[s]; ++i) unionInto(plain, side->windows[side->cellWindows[s][i]]);
        ASSERT_EQ(membersOf(fast), membersOf(plain)) << size[0] << "x" << size[1] << " slot " << s;
      }
    }
    // Undone in reverse placement order, so each record meets the state it was made on.
    for (int t = trials - 1; t >= 0; --t) undoStone(t % 2 ? sideO : sideX, t % 2 ? sideX : sideO, records[t]);
  }
  releaseBoard();
}

}  // namespace
}  // namespace morvel
