#pragma once
// The move-ordering score of a cell sums gains over both sides' windows
// through it: what a stone there advances of the mover's windows and what
// it blocks of the other side's, by the need of each window. Summed afresh
// for every ordered node, that is hundreds of scattered additions for the
// few dozen candidates read; so each side keeps the sums per slot, and the
// trial stones that lead to ordered nodes (the root's and the alpha-beta
// nodes' above the frontier) change them for the windows whose need they
// change. Stones further down leave them alone; their subtrees order
// nothing, and the sums are right again once those stones are taken back.
//
// A slot's two sums share one 64-bit word, the advance sum in the low half
// and the block sum in the high half, so that a window's move is one
// addition per slot. Every sum is a real total, never negative and far
// below 2^31, after every single addition, so no half ever borrows from or
// carries into the other.
#include <cstdint>

#include "model/board.h"

namespace morvel {

// Indexed by the need of a window through the cell. Needs 0 and 1 never
// reach a scored cell (the mate checks have answered for them); need 6 is a
// window killed in the search.
constexpr int kAdvanceGain[7] = {0, 0, 500, 200, 99, 1, 0};
constexpr int kBlockGain[7] = {0, 0, 300, 100, 1, 0, 0};
// The need that kills a window in the searches that keep the sums.
constexpr int kGainLimit = 6;

// Both gains of a window of this need, packed as the sums are.
constexpr long long packedGain(int need) {
  return need < 0 || need > kGainLimit ? 0
                                        : kAdvanceGain[need] + static_cast<long long>(kBlockGain[need]) * (1LL << 32);
}

// What a window's two gains change by when a stone lowers it from need k to
// k - 1, and when a stone kills it at need k (raises it to kGainLimit).
struct GainChanges {
  long long lowering[kGainLimit + 1];
  long long killing[kGainLimit + 1];
};

constexpr GainChanges gainChanges() {
  GainChanges changes{};
  for (int k = 0; k <= kGainLimit; ++k) {
    changes.lowering[k] = k == 0 ? 0 : packedGain(k - 1) - packedGain(k);
    changes.killing[k] = packedGain(kGainLimit) - packedGain(k);
  }
  return changes;
}

inline constexpr GainChanges kGainChanges = gainChanges();

// Window w of side changes its gains by change: its five slots' sums
// follow (its pads take the change of missing slots).
inline void addWindowGains(const SideState& side, int w, long long change) {
  const int* slots = side.windowSlots[w];
  for (int i = 0; i < 5; ++i) side.slotGains[slots[i]] += change;
}

inline int advanceSum(long long packed) { return static_cast<int>(static_cast<std::uint32_t>(packed)); }
inline int blockSum(long long packed) { return static_cast<int>(packed >> 32); }

// The ordering score of slot s for a stone of mover.
inline int slotGainScore(const SideState& mover, const SideState& other, int s) {
  return advanceSum(mover.slotGains[s]) + blockSum(other.slotGains[s]);
}

// The sums from the windows' needs, as a rebuilt model or a settled think
// step must start them.
void rebuildSlotGains(SideState& side);

// The ordering score of slot s for a stone of mover summed afresh from the
// windows through it: the kept sums' judge in the checking builds.
int slotGainScoreRecounted(const SideState& mover, const SideState& other, int s);

// Recounts both sides' sums on every slot of the windows a stone on slot
// changes (those through it, and the mover's that it would stretch to six)
// and ends the process with a message on a difference: run after every
// stone that keeps the sums, and its undo, in the checking builds.
void checkSlotGainsAround(const SideState& mover, const SideState& other, int slot, const char* after);

}  // namespace morvel
