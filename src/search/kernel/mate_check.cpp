#include "search/kernel/mate_check.h"

#include "search/kernel/double_four.h"
#include "search/kernel/score.h"
#include "search/kernel/window_sets.h"

namespace morvel {

namespace {

const auto kFound = [](const CellSet&, const CellSet&) { return true; };

// Some pair of windows at rank positions [begin, end) forms a double four.
bool hasDoubleFourPair(const SideState& side, int begin, int end) {
  return visitDoubleFourPairs(side, begin, end, anyWindow, kFound);
}

// The same, among the windows that hold slot.
bool hasDoubleFourPairThrough(const SideState& side, int begin, int end, int slot) {
  const auto holds = [slot](const CellSet& window) { return hasMember(window, slot); };
  return visitDoubleFourPairs(side, begin, end, holds, kFound);
}

// A double-four pair among the windows at rank positions [begin, end) whose
// shared cell the mover may play.
bool hasAllowedDoubleFourPair(const SideState& mover, int begin, int end) {
  return visitDoubleFourPairs(mover, begin, end, anyWindow, [&mover](const CellSet& a, const CellSet& b) {
    return allowedDoubleFourPair(mover, a, b);
  });
}

}  // namespace

int mateCheck(const SideState& mover, const SideState& other, int ply) {
  if (other.bucketStart[1] != 0) return lossAt(ply);
  if (mover.bucketStart[2] != 0) return winAt(ply + 1);

  CellSet& scratch = plySets[ply];
  const int fours = other.bucketStart[2];
  if (fours >= 2) {
    clearSet(scratch);
    addWindowsUpTo(other, 1, scratch);
    if (countMembers(scratch) >= 2) return lossAt(ply + 2);
  }
  if (fours >= 1) {
    // One block is forced; it wins only if it is a double-four point.
    const int block = firstMember(other.windows[other.rankOrder[0]]);
    return hasDoubleFourPairThrough(mover, mover.bucketStart[2], mover.bucketStart[3], block) ? winAt(ply + 3) : 0;
  }

  const int threes = mover.bucketStart[3];
  if (threes >= 3) {
    // An odd union means two windows share exactly one cell; 2m cells mean
    // none share any. Both settle the answer without the pair loop.
    clearSet(scratch);
    addWindowsUpTo(mover, 2, scratch);
    const int cells = countMembers(scratch);
    if (cells % 2 == 1) return winAt(ply + 3);
    if (cells == 2 * threes) return 0;
  }
  return hasDoubleFourPair(mover, 0, threes) ? winAt(ply + 3) : 0;
}

int renjuMateCheck(const SideState& mover, const SideState& other, int ply) {
  if (!mover.hasForbiddenPoints) return mateCheck(mover, other, ply);
  if (other.bucketStart[1] != 0) return lossAt(ply);
  // Completing a five is never forbidden.
  if (mover.bucketStart[2] != 0) return winAt(ply + 1);
  const int fours = other.bucketStart[2];
  if (fours >= 2) {
    CellSet& scratch = plySets[ply];
    clearSet(scratch);
    addWindowsUpTo(other, 1, scratch);
    if (countMembers(scratch) >= 2) return lossAt(ply + 2);
  }
  if (fours >= 1) {
    const int block = firstMember(other.windows[other.rankOrder[0]]);
    if (forbiddenMove<SearchRule::renju>(mover, block)) return lossAt(ply + 2);
    return hasDoubleFourPairThrough(mover, mover.bucketStart[2], mover.bucketStart[3], block) ? winAt(ply + 3) : 0;
  }
  return hasAllowedDoubleFourPair(mover, 0, mover.bucketStart[3]) ? winAt(ply + 3) : 0;
}

}  // namespace morvel
