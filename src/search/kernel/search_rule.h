#pragma once
// The searches are built once per rule. Free style's build never looks for
// windows that a stone kills on its own side: it is the code the engine
// would have if no other rule existed, and pays nothing for them. The
// exact-five build also kills, with every stone, the mover's windows that
// the stone would stretch to six (the slot's extendedWindows list, empty
// for a side under free style), and takes that into account wherever a
// search answers a move without placing its stone.
#include "model/board.h"

namespace morvel {

enum class SearchRule { freeStyle, exactFive };

constexpr bool killsOwnWindows(SearchRule rule) { return rule != SearchRule::freeStyle; }

// The build that plays the model's window rules as they stand.
inline SearchRule searchRuleOfModel() {
  return sideX.rule == WindowRule::freeStyle && sideO.rule == WindowRule::freeStyle ? SearchRule::freeStyle
                                                                                    : SearchRule::exactFive;
}

// Whether a stone of side on slot kills a window of its own that is still
// alive below limit. Never under free style.
template <SearchRule rule>
inline bool stoneKillsOwnWindow(const SideState& side, int slot, int limit) {
  if constexpr (killsOwnWindows(rule)) {
    const int* list = side.extendedWindows[slot];
    for (int i = 0; i < side.extendedWindowCount[slot]; ++i) {
      if (side.need[list[i]] < limit) return true;
    }
  }
  return false;
}

}  // namespace morvel
