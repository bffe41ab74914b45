#pragma once
// Word loops over the ranked window sets that the checks and the searches
// share: pair tests of need-2 windows, which write no scratch set, and the
// union of the windows up to a need.
#include <bit>

#include "model/board.h"
#include "model/cell_set.h"

namespace morvel {

inline int unionCount(const CellSet& a, const CellSet& b) {
  int n = 0;
  for (int i = 0; i < a.wordCount; ++i) n += std::popcount(a.words[i] | b.words[i]);
  return n;
}

// Two need-2 windows of one side whose empty cells number exactly three
// together: the shared cell makes two fours at once.
inline bool formsDoubleFour(const CellSet& a, const CellSet& b) { return unionCount(a, b) == 3; }

}  // namespace morvel

namespace morvel {

// The two lowest members of a set (-1 where there are fewer).
inline void firstTwoMembers(const CellSet& s, int& c0, int& c1) {
  c0 = c1 = -1;
  for (int i = 0; i < s.wordCount; ++i) {
    for (SetWord w = s.words[i]; w != 0; w &= w - 1) {
      const int m = (i << 6) + std::countr_zero(w);
      if (c0 < 0) {
        c0 = m;
      } else {
        c1 = m;
        return;
      }
    }
  }
}

// Visits the pairs of the side's windows at rank positions [begin, end),
// which must all need 2, that form a double four, in rank order (i < j, i
// first). A window for which takesPart is false is left out of every pair
// before any pair test; visit(a, b) returning true ends the walk, and then
// so does the result.
template <class TakesPart, class Visit>
inline bool visitDoubleFourPairs(const SideState& side, int begin, int end, TakesPart&& takesPart, Visit&& visit) {
  for (int i = begin; i < end; ++i) {
    const CellSet& a = side.windows[side.rankOrder[i]];
    if (!takesPart(a)) continue;
    for (int j = i + 1; j < end; ++j) {
      const CellSet& b = side.windows[side.rankOrder[j]];
      if (!takesPart(b)) continue;
      if (formsDoubleFour(a, b) && visit(a, b)) return true;
    }
  }
  return false;
}

// The cell that two windows of a double-four pair share.
inline int sharedCell(const CellSet& a, const CellSet& b) {
  for (int i = 0; i < a.wordCount; ++i) {
    const SetWord both = a.words[i] & b.words[i];
    if (both != 0) return (i << 6) + std::countr_zero(both);
  }
  return -1;
}

// Every window takes part.
inline bool anyWindow(const CellSet&) { return true; }

// The side's need-2 bucket, all of whose windows take part.
template <class Visit>
inline bool visitDoubleFourPairs(const SideState& side, Visit&& visit) {
  return visitDoubleFourPairs(side, side.bucketStart[2], side.bucketStart[3], anyWindow, visit);
}

// common &= (a | b): narrows the cells that meet every threat so far by the
// three cells of one double-four pair.
inline void intersectWithUnion(CellSet& common, const CellSet& a, const CellSet& b) {
  for (int i = 0; i < common.wordCount; ++i) common.words[i] &= a.words[i] | b.words[i];
}

}  // namespace morvel

namespace morvel {

namespace union_detail {

// The union of the listed windows, gathered in N registers and written
// once: every set of a model has the same word count, and a board has at
// most seven words of slots.
template <int N>
inline void uniteListed(const SideState& side, const int* windows, int count, SetWord* out) {
  SetWord acc[N] = {};
  for (int p = 0; p < count; ++p) {
    const SetWord* window = side.windowWords + windows[p] * side.windowStride;
    for (int i = 0; i < N; ++i) acc[i] |= window[i];
  }
  for (int i = 0; i < N; ++i) out[i] |= acc[i];
}

inline void uniteListed(const SideState& side, const int* windows, int count, CellSet& set) {
  switch (set.wordCount) {
    case 1: uniteListed<1>(side, windows, count, set.words); return;
    case 2: uniteListed<2>(side, windows, count, set.words); return;
    case 3: uniteListed<3>(side, windows, count, set.words); return;
    case 4: uniteListed<4>(side, windows, count, set.words); return;
    case 5: uniteListed<5>(side, windows, count, set.words); return;
    case 6: uniteListed<6>(side, windows, count, set.words); return;
    case 7: uniteListed<7>(side, windows, count, set.words); return;
    default:
      for (int p = 0; p < count; ++p) unionInto(set, side.windows[windows[p]]);
  }
}

}  // namespace union_detail

// Unites into set the empty cells of the side's windows that need at most
// need stones (rank positions below bucketStart[need + 1]).
inline void addWindowsUpTo(const SideState& side, int need, CellSet& set) {
  union_detail::uniteListed(side, side.rankOrder, side.bucketStart[need + 1], set);
}

// Unites into set the empty cells of the side's windows through slot.
inline void addWindowsThrough(const SideState& side, int slot, CellSet& set) {
  union_detail::uniteListed(side, side.cellWindows[slot], side.cellWindowCount[slot], set);
}

// The cells that lie in the three cells of every double-four pair of side:
// the only stones that meet all of its double-four points at once.
inline void cellsMeetingEveryDoubleFour(const SideState& side, CellSet& set) {
  fillSet(set);
  visitDoubleFourPairs(side, [&set](const CellSet& a, const CellSet& b) {
    intersectWithUnion(set, a, b);
    return false;
  });
}

}  // namespace morvel
