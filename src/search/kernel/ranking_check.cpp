#include "search/kernel/ranking_check.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

#include "model/forbidden_point.h"

namespace morvel {

namespace {

// Windows of need 2 and less are live under every limit the searches use;
// their sets are read cell by cell.
constexpr int kSetCheckedUpTo = 2;
// Bucket edges checked on every call: the buckets the searches read.
constexpr int kEdgeCheckedBuckets = 6;

[[noreturn]] void rankingBroken(const char* what, int window, const char* after) {
  std::fprintf(stderr, "ranking check failed after %s: %s (window %d)\n", after, what, window);
  std::abort();
}

// Through windowWords: a test's shadow copy of a side has words of its own
// behind the model's set headers.
int membersOf(const SideState& side, int w) {
  const SetWord* words = side.windowWords + w * side.windowStride;
  int n = 0;
  for (int i = 0; i < side.windows[w].wordCount; ++i) n += std::popcount(words[i]);
  return n;
}

void checkWindow(const SideState& side, int w, RankingRegime regime, const char* after) {
  const int p = side.rankPos[w];
  if (p < 0 || p >= side.windowCount || side.rankOrder[p] != w) rankingBroken("rankPos and rankOrder disagree", w, after);
  const int k = side.need[w];
  if (k < 0 || k >= kBucketCount) rankingBroken("need out of range", w, after);
  if (k < regime.sortedBelow) {
    const int end = k + 1 < kBucketCount ? side.bucketStart[k + 1] : side.windowCount;
    if (p < side.bucketStart[k] || p >= end) rankingBroken("window outside its bucket", w, after);
  } else if (p < side.bucketStart[regime.sortedBelow]) {
    rankingBroken("loose window among the sorted buckets", w, after);
  }
  // A stone removes one member and one from the need, a kill raises the need
  // alone: a set never holds more cells than its window needs stones.
  if (k <= kSetCheckedUpTo && membersOf(side, w) > k) rankingBroken("set larger than the need", w, after);
}

void checkLowEdges(const SideState& side, RankingRegime regime, const char* after) {
  if (side.bucketStart[0] != 0) rankingBroken("bucket 0 does not start at 0", -1, after);
  const int buckets = regime.sortedBelow < kEdgeCheckedBuckets ? regime.sortedBelow : kEdgeCheckedBuckets;
  for (int k = 0; k < buckets; ++k) {
    const int first = side.bucketStart[k], end = side.bucketStart[k + 1];
    if (first > end || end > side.windowCount) rankingBroken("bucket starts out of order", -1, after);
    if (first == end) continue;
    if (side.need[side.rankOrder[first]] != k) rankingBroken("first window of a bucket", side.rankOrder[first], after);
    if (side.need[side.rankOrder[end - 1]] != k) rankingBroken("last window of a bucket", side.rankOrder[end - 1], after);
  }
}

}  // namespace

void checkRankingAround(const SideState& side, int slot, RankingRegime regime, const char* after) {
  for (int i = 0; i < side.cellWindowCount[slot]; ++i) checkWindow(side, side.cellWindows[slot][i], regime, after);
  for (int i = 0; i < side.extendedWindowCount[slot]; ++i) {
    checkWindow(side, side.extendedWindows[slot][i], regime, after);
  }
  checkLowEdges(side, regime, after);
}

void checkWholeRanking(const SideState& side, RankingRegime regime, const char* after) {
  for (int w = 0; w < side.windowCount; ++w) checkWindow(side, w, regime, after);
  checkLowEdges(side, regime, after);
}

void checkAllowedStone(const SideState& side, int slot) {
  if (!side.hasForbiddenPoints) return;
  const int cell = slotToCell[slot];
  const ForbiddenShape shape = forbiddenShape(stoneGrid, cell, side.stoneCode);
  if (shape == ForbiddenShape::none) return;
  std::fprintf(stderr, "a trial stone on a forbidden point: cell %d, %s\n", cell, forbiddenShapeName(shape).data());
  std::abort();
}

}  // namespace morvel
