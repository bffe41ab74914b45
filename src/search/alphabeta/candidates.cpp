#include "search/alphabeta/candidates.h"

#include "search/kernel/double_four.h"
#include "search/kernel/mate_check.h"
#include "search/kernel/window_sets.h"

namespace morvel {

namespace {

// Indexed by the need of a window through the cell. Needs 0 and 1 never
// reach a scored cell (the mate checks have answered for them); need 6 is a
// window killed in the search.
constexpr int kAdvanceGain[7] = {0, 0, 500, 200, 99, 1, 0};
constexpr int kBlockGain[7] = {0, 0, 300, 100, 1, 0, 0};

int gain(const int (&table)[7], int need) { return need >= 0 && need <= 6 ? table[need] : 0; }

// Scores by slot, with room for the pads of the window slot lists.
int slotScores[kSlotPad + 5];

// Adds the gain of every window at rank positions [begin, end), less
// offset, to the scores of its slots.
void addGains(const SideState& side, int begin, int end, const int (&table)[7], int offset, int* scores) {
  for (int p = begin; p < end; ++p) {
    const int w = side.rankOrder[p];
    const int g = gain(table, side.need[w]) - offset;
    if (g == 0) continue;
    const int* slots = side.windowSlots[w];
    for (int i = 0; i < 5; ++i) scores[slots[i]] += g;
  }
}

// The ordering score of a cell is the sum of the gains of both sides'
// windows through it. Summed window by window: all but a few hundred of the
// mover's windows still need five (a gain of 1 each, counted up front), and
// only the other side's windows of need 2 to 4 gain anything, so this visits
// far fewer windows than the cells' window lists hold.
void scoreEverySlot(const SideState& mover, const SideState& other, int* scores) {
  for (int s = 0; s < freeSlotCount; ++s) scores[s] = mover.cellWindowCount[s] * kAdvanceGain[5];
  // The pads take the gains of missing slots; left to sum up from call to
  // call they would overflow in a long game.
  for (int i = 0; i < 5; ++i) scores[kSlotPad + i] = 0;
  addGains(mover, 0, mover.bucketStart[5], kAdvanceGain, kAdvanceGain[5], scores);
  addGains(mover, mover.bucketStart[6], mover.windowCount, kAdvanceGain, kAdvanceGain[5], scores);
  addGains(other, other.bucketStart[2], other.bucketStart[5], kBlockGain, 0, scores);
}

}  // namespace

template <SearchRule rule>
int generateScoredCandidates(const SideState& mover, const SideState& other, int* candidates, int ply,
                             int minCount, int* moveScores) {
  CellSet& set = plySets[ply];
  int n = 0;
  if (mateCheckFor<rule>(other, mover, ply) > 0) {
    if (other.bucketStart[2] != 0) {
      copySet(set, other.windows[other.rankOrder[0]]);
      candidates[0] = firstMember(set);
      moveScores[candidates[0]] = 0;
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
  scoreEverySlot(mover, other, slotScores);
  for (int i = 0; i < n; ++i) moveScores[candidates[i]] = slotScores[candidates[i]];
  return n;
}

template int generateScoredCandidates<SearchRule::freeStyle>(const SideState&, const SideState&, int*, int, int, int*);
template int generateScoredCandidates<SearchRule::exactFive>(const SideState&, const SideState&, int*, int, int, int*);
template int generateScoredCandidates<SearchRule::renju>(const SideState&, const SideState&, int*, int, int, int*);

}  // namespace morvel
