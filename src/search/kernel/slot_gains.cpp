/*
 * Keeps and checks each side's per-slot packed gain sums. rebuildSlotGains sums every window's
 * packedGain into the slot array from scratch. The checking builds instead recount a slot from the
 * windows listed through it, and abort with both halves printed on any difference.
 * checkSlotGainsAround is the entry run after a stone or its undo; it visits each affected slot
 * once and checks both sides there.
 */
#include "search/kernel/slot_gains.h"

#include <bitset>
#include <cstdio>
#include <cstdlib>

namespace morvel {

namespace {

void sumSlotGains(const SideState& side, long long* sums) {
  // Pad entries past kSlotPad are zeroed as well, since a window's missing slots add into them.
  for (int s = 0; s < kSlotPad + 5; ++s) sums[s] = 0;
  for (int w = 0; w < side.windowCount; ++w) {
    for (const int s : side.windowSlots[w]) sums[s] += packedGain(side.need[w]);
  }
}

long long slotGainsRecounted(const SideState& side, int s) {
  long long sums = 0;
  // Reads the slot's own window list rather than each window's slot list, so it judges the kept
  // sums by a second path.
  for (int i = 0; i < side.cellWindowCount[s]; ++i) sums += packedGain(side.need[side.cellWindows[s][i]]);
  return sums;
}

void checkSlotGains(const SideState& side, int s, const char* after) {
  const long long recounted = slotGainsRecounted(side, s);
  if (side.slotGains[s] == recounted) return;
  std::fprintf(stderr, "slot gains check failed after %s: slot %d kept advance %d block %d, recounted %d and %d\n", after,
               s, advanceSum(side.slotGains[s]), blockSum(side.slotGains[s]), advanceSum(recounted),
               blockSum(recounted));
  std::abort();
}

}  // namespace

void rebuildSlotGains(SideState& side) { sumSlotGains(side, side.slotGains); }

int slotGainScoreRecounted(const SideState& mover, const SideState& other, int s) {
  return advanceSum(slotGainsRecounted(mover, s)) + blockSum(slotGainsRecounted(other, s));
}

void checkSlotGainsAround(const SideState& mover, const SideState& other, int slot, const char* after) {
  std::bitset<kSlotPad> seen;
  const auto checkWindows = [&](const SideState& side, const int* windows, int count) {
    for (int i = 0; i < count; ++i) {
      for (const int s : side.windowSlots[windows[i]]) {
        if (s >= kSlotPad || seen[s]) continue;
        seen[s] = true;
        checkSlotGains(mover, s, after);
        checkSlotGains(other, s, after);
      }
    }
  };
  checkWindows(mover, mover.cellWindows[slot], mover.cellWindowCount[slot]);
  checkWindows(other, other.cellWindows[slot], other.cellWindowCount[slot]);
  checkWindows(mover, mover.extendedWindows[slot], mover.extendedWindowCount[slot]);
}

}  // namespace morvel
