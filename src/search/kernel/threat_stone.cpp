#include "search/kernel/threat_stone.h"

namespace morvel {

void reorderAsAStoneWould(SideState& other, int slot, RankingRegime otherRegime) {
  constexpr int kOrderedEdge = 3;
  const rank_detail::Ranking rank = rank_detail::rankingOf(other);
  int moved[kMaxWindowsPerCell];
  const int n = orderedWindowsThrough(other, slot, moved);
  int steps[kMaxWindowsPerCell];
  for (int i = 0; i < n; ++i) {
    steps[i] = kOrderedEdge - rank.need[moved[i]];
    rank_detail::raiseToLimit(rank, moved[i], steps[i], kOrderedEdge);
  }
  for (int i = 0; i < n; ++i) rank_detail::restoreRaised(rank, moved[i], steps[i]);
  if constexpr (kCheckRanking) checkRankingAround(other, slot, otherRegime, "reorderAsAStoneWould");
}

// An in-place counting sort: the bucket starts above the loose need are the
// ones the ranking had before the search (the search never moves them, and
// its undos bring back every need), so each window has a known bucket to go
// to, and every swap puts one window there for good.
void settleLooseWindows(SideState& side, int looseNeed) {
  int* const need = side.need;
  int* const order = side.rankOrder;
  int* const pos = side.rankPos;
  const int* const start = side.bucketStart;
  int next[kBucketCount];
  int top = looseNeed;
  while (top + 1 < kBucketCount && start[top + 1] < side.windowCount) ++top;
  for (int k = looseNeed; k <= top; ++k) next[k] = start[k];
  for (int k = looseNeed; k <= top; ++k) {
    const int end = k < top ? start[k + 1] : side.windowCount;
    while (next[k] < end) {
      const int here = next[k];
      const int w = order[here];
      const int b = need[w];
      if (b == k) {
        ++next[k];
        continue;
      }
      const int there = next[b]++;
      const int u = order[there];
      order[there] = w;
      pos[w] = there;
      order[here] = u;
      pos[u] = here;
    }
  }
  if constexpr (kCheckRanking) checkWholeRanking(side, kWholeRanking, "settleLooseWindows");
}

}  // namespace morvel
