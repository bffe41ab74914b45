/*
 * Tests the word-packed cell sets, which store cells as bits in 64-bit words. Members are listed
 * in ascending order, and fills and narrowing work on whole words. Window sets are laid out with a
 * spare zero word after each set.
 */
#include "model/cell_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace morvel {
namespace {

TEST(CellSet, WordCountCoversEveryCell) {
  // The word count is the cell count divided by 64 and rounded up, so 65 cells need 2 words and
  // 441 need 7.
  const struct { int cells, words; } cases[] = {{1, 1}, {25, 1}, {64, 1}, {65, 2}, {441, 7}};
  for (const auto& c : cases) EXPECT_EQ(wordCountFor(c.cells), c.words) << c.cells << " cells";
}

TEST(CellSet, ListCountAndFirstAgreeOnMembers) {
  const std::vector<std::vector<int>> cases = {
      {}, {37}, {0, 3, 31, 32, 63, 64, 440}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                      24, 25, 26, 27, 28, 29, 30, 31, 0, 1, 2, 3, 4}};
  for (const auto& members : cases) {
    SetArray a = createSets(1, 441);
    CellSet& s = a.sets[0];
    for (int m : members) insertMember(s, m);
    std::vector<int> expected = members;
    std::sort(expected.begin(), expected.end());
    // The buffer has room for every bit of the set and is prefilled with -7. It is then cut to the
    // count that listMembers returns, which must match the sorted input.
    std::vector<int> listed(kSetWordBits * s.wordCount, -7);
    listed.resize(static_cast<std::size_t>(listMembers(listed.data(), s)));
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(countMembers(s), static_cast<int>(expected.size()));
    // An empty set reports -1 as its first member.
    EXPECT_EQ(firstMember(s), expected.empty() ? -1 : expected.front());
    for (int m : expected) EXPECT_TRUE(hasMember(s, m));
  }
}

TEST(CellSet, MemberBitLayout) {
  SetArray a = createSets(1, 441);
  insertMember(a.sets[0], 440);
  // Cell 440 is bit 440 - 6 * 64 = 56 of word 6.
  EXPECT_EQ(a.sets[0].words[6], SetWord{1} << 56);
  removeMember(a.sets[0], 440);
  EXPECT_EQ(countMembers(a.sets[0]), 0);
}

TEST(CellSet, FillCoversWholeWordsAndSubtractSelfEmpties) {
  SetArray a = createSets(2, 25);
  fillSet(a.sets[0]);
  // Filling sets every bit of the whole words, so a 25-cell set counts 64 members.
  EXPECT_EQ(countMembers(a.sets[0]), 64);
  subtractFrom(a.sets[0], a.sets[0]);
  EXPECT_EQ(countMembers(a.sets[0]), 0);
}

TEST(CellSet, TwoSetOperations) {
  SetArray a = createSets(2, 100);
  CellSet& x = a.sets[0];
  CellSet& y = a.sets[1];
  for (int m : {1, 40, 70}) insertMember(x, m);
  for (int m : {40, 99}) insertMember(y, m);
  // Starting from x = {1,40,70} and y = {40,99}, the union has 4 members and intersecting with y
  // leaves {40,99}. After 1 is added back, subtracting y leaves only 1.
  unionInto(x, y);
  EXPECT_EQ(countMembers(x), 4);
  intersectInto(x, y);
  EXPECT_EQ(countMembers(x), 2);
  insertMember(x, 1);
  subtractFrom(x, y);
  EXPECT_EQ(firstMember(x), 1);
  EXPECT_EQ(countMembers(x), 1);
  copySet(x, y);
  EXPECT_EQ(countMembers(x), 2);
  clearSet(x);
  EXPECT_EQ(countMembers(x), 0);
}

TEST(CellSet, WindowSetsCarryOneZeroSpareWord) {
  SetArray a = createWindowSets(3, 441);
  ASSERT_EQ(a.sets[0].wordCount, 7);
  // Window sets of 441 cells use 7 words but are spaced 8 apart, and the eighth word stays zero
  // even after fillSet.
  EXPECT_EQ(a.sets[1].words - a.sets[0].words, 8);
  removeFromEach(3, a.sets.data(), 5);
  fillSet(a.sets[0]);
  EXPECT_EQ(a.sets[0].words[7], 0u);
}

// Narrowing keeps the members below the slot count and makes every
// operation ignore the words past them; it never widens a set again.
TEST(CellSet, NarrowedSetsWorkOnTheirLowWordsOnly) {
  SetArray a = createSets(2, 441);
  CellSet& x = a.sets[0];
  CellSet& y = a.sets[1];
  fillSet(y);
  clearSet(x);
  for (int m : {0, 63, 64, 127}) insertMember(x, m);
  // Keeping 128 slots leaves the two words that hold 0, 63, 64 and 127.
  narrowSets(a, 128);
  EXPECT_EQ(x.wordCount, 2);
  EXPECT_EQ(countMembers(x), 4);
  EXPECT_EQ(countMembers(y), 128) << "a filled set covers the kept words only";
  intersectInto(y, x);
  std::vector<int> listed(kSetWordBits * 7, -1);
  listed.resize(static_cast<std::size_t>(listMembers(listed.data(), y)));
  EXPECT_EQ(listed, (std::vector<int>{0, 63, 64, 127}));
  narrowSets(a, 400);
  EXPECT_EQ(x.wordCount, 2) << "never widened";
  narrowSets(a, 0);
  EXPECT_EQ(x.wordCount, 1) << "at least one word";
}

}  // namespace
}  // namespace morvel
