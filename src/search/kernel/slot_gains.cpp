#include "search/kernel/slot_gains.h"

namespace morvel {

namespace {

void sumSlotGains(const SideState& side, long long* sums) {
  for (int s = 0; s < kSlotPad + 5; ++s) sums[s] = 0;
  for (int w = 0; w < side.windowCount; ++w) {
    for (const int s : side.windowSlots[w]) sums[s] += packedGain(side.need[w]);
  }
}

}  // namespace

void rebuildSlotGains(SideState& side) { sumSlotGains(side, side.slotGains); }

int slotGainScoreRecounted(const SideState& mover, const SideState& other, int s) {
  long long own = 0, theirs = 0;
  for (int i = 0; i < mover.cellWindowCount[s]; ++i) own += packedGain(mover.need[mover.cellWindows[s][i]]);
  for (int i = 0; i < other.cellWindowCount[s]; ++i) theirs += packedGain(other.need[other.cellWindows[s][i]]);
  return advanceSum(own) + blockSum(theirs);
}

}  // namespace morvel
