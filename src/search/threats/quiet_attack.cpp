#include "search/threats/quiet_attack.h"

#include "search/kernel/window_sets.h"

namespace morvel {

// The new need-2 windows are the attacker's need-3 windows through s:
// with s counted, such a window and another need-2 window that form a
// double four span four cells.
bool stoneMakesThreat(const SideState& attacker, int s) {
  const int* list = attacker.cellWindows[s];
  const int count = attacker.cellWindowCount[s];
  int fresh[kMaxWindowsPerCell];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const int w = list[i];
    const int k = attacker.need[w];
    if (k <= 2) return true;
    fresh[n] = w;
    n += k == 3;
  }
  for (int i = 0; i < n; ++i) {
    const CellSet& a = attacker.windows[fresh[i]];
    for (int p = attacker.bucketStart[2]; p < attacker.bucketStart[3]; ++p) {
      if (unionCount(a, attacker.windows[attacker.rankOrder[p]]) == 4) return true;
    }
    for (int j = i + 1; j < n; ++j) {
      if (unionCount(a, attacker.windows[fresh[j]]) == 4) return true;
    }
  }
  return false;
}

}  // namespace morvel
