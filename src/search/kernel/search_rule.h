#pragma once
// The searches are built once per rule. Free style's build never looks for
// windows that a stone kills on its own side: it is the code the engine
// would have if no other rule existed, and pays nothing for them. The
// exact-five build also kills, with every stone, the mover's windows that
// the stone would stretch to six (the slot's extendedWindows list, empty
// for a side under free style), and takes that into account wherever a
// search answers a move without placing its stone. The renju build is the
// exact-five build (black's windows are exact five's, white's free style's)
// that also keeps the grid of stones with every trial stone, and never lets
// black play a forbidden point: black cannot block there either.
#include "model/board.h"
#include "model/forbidden_point.h"
#include "search/kernel/ranking_check.h"

namespace morvel {

enum class SearchRule { freeStyle, exactFive, renju };

constexpr bool killsOwnWindows(SearchRule rule) { return rule != SearchRule::freeStyle; }

// The build that plays the model's rules as they stand.
inline SearchRule searchRuleOfModel() {
  if (sideX.hasForbiddenPoints || sideO.hasForbiddenPoints) return SearchRule::renju;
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

// Whether side may not play slot as the board stands, trial stones
// included. Only renju forbids anything.
template <SearchRule rule>
inline bool forbiddenMove(const SideState& side, int slot) {
  if constexpr (rule == SearchRule::renju) {
    return side.hasForbiddenPoints && isForbidden(stoneGrid, slotToCell[slot], side.stoneCode);
  }
  return false;
}

// Whether a double-four point of side may be forbidden to it, so that only
// a mate check tells whether it wins.
template <SearchRule rule>
inline bool doubleFourMayBeForbidden(const SideState& side) {
  if constexpr (rule == SearchRule::renju) return side.hasForbiddenPoints;
  return false;
}

// Leaves out of moves the slots that side may not play; returns how many
// are left, in the same order.
template <SearchRule rule>
inline int dropForbiddenMoves(const SideState& side, int* moves, int count) {
  if constexpr (rule == SearchRule::renju) {
    if (!side.hasForbiddenPoints) return count;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      if (!forbiddenMove<rule>(side, moves[i])) moves[kept++] = moves[i];
    }
    return kept;
  }
  return count;
}

// A trial stone of side on slot, and its undo, in the grid of stones that
// renju's test of forbidden points reads; nothing under the other rules.
template <SearchRule rule>
inline void markTrialStone(const SideState& side, int slot) {
  if constexpr (rule == SearchRule::renju) {
    if constexpr (kCheckRanking) checkAllowedStone(side, slot);
    stoneGrid.put(slotToCell[slot], side.stoneCode);
  }
}
template <SearchRule rule>
inline void clearTrialStone(int slot) {
  if constexpr (rule == SearchRule::renju) stoneGrid.put(slotToCell[slot], kNoStone);
}

}  // namespace morvel
