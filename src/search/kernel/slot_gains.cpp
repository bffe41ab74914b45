#include "search/kernel/slot_gains.h"

namespace morvel {

namespace {

void sumSlotGains(const SideState& side, long long* sums) {
  for (int s = 0; s < kSlotPad + 5; ++s) sums[s] = 0;
  for (int w = 0; w < side.windowCount; ++w) {
    for (const int s : side.windowSlots[w]) sums[s] += packedGain(side.need[w]);
  }
}

long long recount[kSlotPad + 5];

}  // namespace

void rebuildSlotGains(SideState& side) { sumSlotGains(side, side.slotGains); }

bool slotGainsMatch(const SideState& side) {
  sumSlotGains(side, recount);
  for (int s = 0; s < freeSlotCount; ++s) {
    if (recount[s] != side.slotGains[s]) return false;
  }
  return true;
}

}  // namespace morvel
