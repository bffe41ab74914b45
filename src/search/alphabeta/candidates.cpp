#include "search/alphabeta/candidates.h"

#include <cstdio>
#include <cstdlib>

#include "search/kernel/double_four.h"
#include "search/kernel/mate_check.h"
#include "search/kernel/ranking_check.h"
#include "search/kernel/slot_gains.h"
#include "search/kernel/window_sets.h"

namespace morvel {

template <SearchRule rule>
int generateScoredCandidates(const SideState& mover, const SideState& other, int* candidates, int ply,
                             int minCount, int* scores) {
  CellSet& set = plySets[ply];
  int n = 0;
  if (mateCheckFor<rule>(other, mover, ply) > 0) {
    if (other.bucketStart[2] != 0) {
      copySet(set, other.windows[other.rankOrder[0]]);
      candidates[0] = firstMember(set);
      scores[0] = 0;
      return 1;
    }
    // Against a double-four point: the cells that meet every one, and the
    // cells where the mover makes a four of its own.
    cellsMeetingEveryDoubleFourFor<rule>(other, set);
    addWindowsUpTo(mover, 2, set);
    n = listMembers(candidates, set);
    // A filled set holds numbers past the last slot until a pair narrows it;
    // never hand those on as moves.
    while (n > 0 && candidates[n - 1] >= freeSlotCount) --n;
  } else {
    // Windows that hold a stone first; untouched ones only if too few cells.
    clearSet(set);
    for (int k = 4;;) {
      addWindowsUpTo(mover, k, set);
      addWindowsUpTo(other, k, set);
      ++k;
      n = listMembers(candidates, set);
      if (n >= minCount || k > 5) break;
    }
  }
  for (int i = 0; i < n; ++i) scores[i] = slotGainScore(mover, other, candidates[i]);
  if constexpr (kCheckRanking) {
    // The kept sums are right only while every stone above the node kept
    // them: checked where they are read.
    for (int i = 0; i < n; ++i) {
      if (scores[i] == slotGainScoreRecounted(mover, other, candidates[i])) continue;
      std::fprintf(stderr, "slot gains check failed: slot %d scored %d, recounted %d\n", candidates[i], scores[i],
                   slotGainScoreRecounted(mover, other, candidates[i]));
      std::abort();
    }
  }
  return n;
}

template int generateScoredCandidates<SearchRule::freeStyle>(const SideState&, const SideState&, int*, int, int, int*);
template int generateScoredCandidates<SearchRule::exactFive>(const SideState&, const SideState&, int*, int, int, int*);
template int generateScoredCandidates<SearchRule::renju>(const SideState&, const SideState&, int*, int, int, int*);

}  // namespace morvel
