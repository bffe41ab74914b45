#include "search/threats/lost_reply.h"

#include "search/kernel/window_sets.h"

namespace morvel {

// The windows that hold slot die with the stone; the mate check then sees
// only the others. Its two quick answers on their union come first, as in
// the check itself. Otherwise a pair of the others forms a double four
// exactly when slot lies outside the pair's three cells, which the cells
// meeting every pair tell for all replies of the node at once.
bool LostReplies::leavesDoubleFour(int slot) {
  const int end = attacker_.bucketStart[3];
  int kept = 0;
  clearSet(scratch_);
  for (int p = 0; p < end; ++p) {
    const CellSet& window = attacker_.windows[attacker_.rankOrder[p]];
    if (hasMember(window, slot)) continue;
    ++kept;
    unionInto(scratch_, window);
  }
  if (kept >= 3) {
    const int cells = countMembers(scratch_);
    if (cells % 2 == 1) return true;
    if (cells == 2 * kept) return false;
  }
  if (!meetingKnown_) {
    cellsMeetingEveryDoubleFour(attacker_, meetingEvery_);
    meetingKnown_ = true;
  }
  return !hasMember(meetingEvery_, slot);
}

}  // namespace morvel
