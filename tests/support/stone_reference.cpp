/*
 * Keeps a plain copy of one side's needs and window member lists: snapshot builds it,
 * referencePlace advances it for each stone, and compare checks the live SideState against it.
 * compare first checks the ranking arrays and bucket starts against the side's own needs, then
 * checks needs and sets against the copy, and returns the first mismatch as text.
 */
#include "support/stone_reference.h"

#include <algorithm>

namespace morvel::testing {

namespace {

WindowMembers membersOf(const CellSet& set) {
  int listed[kMaxSetMembers];
  WindowMembers out;
  out.count = listMembers(listed, set);
  if (out.count > 5) out.count = 6;  // more than a window can hold: never equal to the reference
  // Only the first five listed members are copied; the remaining array entries stay zero, as
  // WindowMembers initialises them.
  std::copy(listed, listed + std::min(out.count, 5), out.slots.begin());
  return out;
}

void removeSlot(WindowMembers& window, int slot) {
  int kept = 0;
  for (int i = 0; i < window.count; ++i) {
    if (window.slots[i] != slot) window.slots[kept++] = window.slots[i];
  }
  // Zeroing the freed tail keeps a shortened list equal, under the defaulted ==, to what membersOf
  // builds for the same set.
  for (int i = kept; i < 5; ++i) window.slots[i] = 0;
  window.count = kept;
}

}  // namespace

SideSnapshot snapshot(const SideState& side) {
  SideSnapshot s;
  s.need.assign(side.need, side.need + side.windowCount);
  for (int w = 0; w < side.windowCount; ++w) s.members.push_back(membersOf(side.windows[w]));
  s.bucketStart.assign(side.bucketStart, side.bucketStart + kBucketCount);
  return s;
}

void referencePlace(SideSnapshot& mover, SideSnapshot& other, const SideState& moverSide,
                    const SideState& otherSide, int slot, int limit) {
  for (int i = 0; i < moverSide.cellWindowCount[slot]; ++i) {
    const int w = moverSide.cellWindows[slot][i];
    if (mover.need[w] >= limit) continue;
    --mover.need[w];
    removeSlot(mover.members[static_cast<std::size_t>(w)], slot);
  }
  for (int i = 0; i < otherSide.cellWindowCount[slot]; ++i) {
    const int w = otherSide.cellWindows[slot][i];
    if (other.need[w] < limit) other.need[w] = limit;
  }
}

std::string compare(const SideState& side, const SideSnapshot& ref) {
  std::vector<int> seen(static_cast<std::size_t>(side.windowCount), 0);
  for (int p = 0; p < side.windowCount; ++p) {
    const int w = side.rankOrder[p];
    // Bounds are checked before seen is indexed, and the post-increment flags a window listed
    // twice.
    if (w < 0 || w >= side.windowCount || seen[w]++) return "rankOrder is no permutation";
    if (side.rankPos[w] != p) return "rankPos is not inverse";
    if (p > 0 && side.need[side.rankOrder[p - 1]] > side.need[w]) return "rankOrder not sorted";
  }
  std::vector<int> withNeed(kBucketCount, 0);
  for (int w = 0; w < side.windowCount; ++w) ++withNeed[side.need[w]];
  // bucketStart[k] must be the number of windows with need below k; with needs 2, 3, 3 that is 0
  // at k=2, 1 at k=3 and 3 at k=4.
  for (int k = 0, below = 0; k < kBucketCount; below += withNeed[k++]) {
    if (side.bucketStart[k] != below) return "bucketStart[" + std::to_string(k) + "] wrong";
  }
  for (int w = 0; w < side.windowCount; ++w) {
    if (side.need[w] != ref.need[w]) return "need of window " + std::to_string(w);
    if (membersOf(side.windows[w]) != ref.members[static_cast<std::size_t>(w)]) {
      return "set of window " + std::to_string(w);
    }
  }
  return {};
}

}  // namespace morvel::testing
