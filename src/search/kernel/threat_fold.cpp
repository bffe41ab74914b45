/*
 * Folds a side's threats into two sets: common, the cells lying on every threat, and keyCells, the
 * cells where a threat is carried out. A four gives its whole set to both. A double-four pair
 * gives the union of its two windows to common and their intersection to keyCells. The count and
 * the first four's first member come back in a ThreatSummary.
 */
#include "search/kernel/threat_fold.h"

#include "search/kernel/double_four.h"
#include "search/kernel/window_sets.h"

namespace morvel {

namespace {

// The fold, over the double-four pairs for which counts(a, b) holds.
template <class Counts>
ThreatSummary foldThreats(const SideState& side, CellSet& common, CellSet& keyCells, Counts&& counts) {
  ThreatSummary summary;
  clearSet(keyCells);
  const int fours = side.bucketStart[2];
  for (int p = 0; p < fours; ++p) {
    const CellSet& four = side.windows[side.rankOrder[p]];
    // The first threat seeds common by copy or, for a pair, by filling it, so that intersecting
    // never starts from an empty set.
    if (summary.count++ == 0) {
      copySet(common, four);
      summary.fourCell = firstMember(four);
    } else {
      intersectInto(common, four);
    }
    unionInto(keyCells, four);
  }
  visitDoubleFourPairs(side, [&](const CellSet& a, const CellSet& b) {
    if (!counts(a, b)) return false;
    if (summary.count++ == 0) fillSet(common);
    intersectWithUnion(common, a, b);
    for (int w = 0; w < keyCells.wordCount; ++w) keyCells.words[w] |= a.words[w] & b.words[w];
    return false;
  });
  return summary;
}

}  // namespace

ThreatSummary collectThreats(const SideState& side, CellSet& common, CellSet& keyCells) {
  return foldThreats(side, common, keyCells, [](const CellSet&, const CellSet&) { return true; });
}

ThreatSummary collectThreatsOfQuietStone(const SideState& side, int slot, const int* lowered, int count,
                                         CellSet& common, CellSet& keyCells) {
  ThreatSummary summary;
  // Both sets are read only when some threat was folded.
  const auto fold = [&](const CellSet& a, const CellSet& b) {
    if (!formsDoubleFour(a, b)) return;
    if (summary.count++ == 0) {
      fillSet(common);
      clearSet(keyCells);
    }
    intersectWithUnion(common, a, b);
    for (int w = 0; w < keyCells.wordCount; ++w) keyCells.words[w] |= a.words[w] & b.words[w];
  };
  // The lowered windows as the stone would leave them: without its cell.
  // Mostly there are none, and no set of them is set up then.
  SetWord words[kMaxWindowsPerCell][wordCountFor(kMaxSetCells)];
  // The stack copies hold count sets, so count is at most kMaxWindowsPerCell.
  const int wordCount = keyCells.wordCount;
  for (int i = 0; i < count; ++i) {
    CellSet copy{wordCount, words[i]};
    copySet(copy, side.windows[lowered[i]]);
    removeMember(copy, slot);
  }
  for (int i = 0; i < count; ++i) {
    const CellSet a{wordCount, words[i]};
    for (int j = i + 1; j < count; ++j) fold(a, CellSet{wordCount, words[j]});
    // Each lowered window is paired with the later lowered ones and with the need-2 windows
    // already there. Pairs of the old need-2 windows alone are left out, as the side has no
    // double-four point before the stone.
    for (int p = side.bucketStart[2]; p < side.bucketStart[3]; ++p) fold(a, side.windows[side.rankOrder[p]]);
  }
  return summary;
}

ThreatSummary collectAllowedThreats(const SideState& side, CellSet& common, CellSet& keyCells) {
  return foldThreats(side, common, keyCells, [&side](const CellSet& a, const CellSet& b) {
    return allowedDoubleFourPair(side, a, b);
  });
}

}  // namespace morvel
