/*
 * Answers whether a side may play a slot under forbidden points, and pushes forbidden root
 * candidates behind the allowed ones.
 */
#include "think/forbidden_moves.h"

#include "model/forbidden_point.h"
#include "search/kernel/score.h"

namespace morvel {

// Sides without forbidden points never reach the grid check.
bool isForbiddenSlot(const SideState& mover, int slot) {
  return mover.hasForbiddenPoints && isForbidden(stoneGrid, slotToCell[slot], mover.stoneCode);
}

void demoteForbiddenCandidates(const SideState& mover, int* candidates, int count, int* scores) {
  if (!mover.hasForbiddenPoints) return;
  int forbidden[kMaxCells];
  int forbiddenCount = 0;
  int allowed = 0;
  // A stable partition: allowed candidates shift forward in place with their scores, while
  // forbidden ones wait in a side buffer.
  for (int i = 0; i < count; ++i) {
    if (isForbiddenSlot(mover, candidates[i])) {
      forbidden[forbiddenCount++] = candidates[i];
      continue;
    }
    candidates[allowed] = candidates[i];
    scores[allowed] = scores[i];
    ++allowed;
  }
  for (int i = 0; i < forbiddenCount; ++i) {
    candidates[allowed + i] = forbidden[i];
    scores[allowed + i] = 1 - kInfinity;
  }
}

}  // namespace morvel
