#include "search/kernel/double_four.h"

#include "search/kernel/search_rule.h"
#include "search/kernel/window_sets.h"

namespace morvel {

void findDoubleFourMove(const SideState& mover, const SideState& other, int ply, int& move) {
  CellSet& shared = plySets[ply];
  const int block = other.bucketStart[2] != 0 ? firstMember(other.windows[other.rankOrder[0]]) : -1;
  // Against a four only its block can be the move: the first pair that
  // meets there. Otherwise the first pair's shared cell.
  if (block >= 0) {
    const auto holdsBlock = [block](const CellSet& window) { return hasMember(window, block); };
    visitDoubleFourPairs(mover, mover.bucketStart[2], mover.bucketStart[3], holdsBlock,
                         [&](const CellSet&, const CellSet&) {
                           move = block;
                           return true;
                         });
    return;
  }
  visitDoubleFourPairs(mover, [&](const CellSet& a, const CellSet& b) {
    copySet(shared, a);
    intersectInto(shared, b);
    move = firstMember(shared);
    return true;
  });
}

void findAllowedDoubleFourMove(const SideState& mover, const SideState& other, int ply, int& move) {
  // The forced block that the mate check found is allowed, and white may
  // play any pair's cell.
  if (!mover.hasForbiddenPoints || other.bucketStart[2] != 0) {
    findDoubleFourMove(mover, other, ply, move);
    return;
  }
  visitDoubleFourPairs(mover, [&](const CellSet& a, const CellSet& b) {
    if (!allowedDoubleFourPair(mover, a, b)) return false;
    move = sharedCell(a, b);
    return true;
  });
}

void cellsMeetingEveryAllowedDoubleFour(const SideState& side, CellSet& set) {
  fillSet(set);
  visitDoubleFourPairs(side, [&](const CellSet& a, const CellSet& b) {
    if (allowedDoubleFourPair(side, a, b)) intersectWithUnion(set, a, b);
    return false;
  });
}

}  // namespace morvel
