#pragma once
// The check shared by the forced-win search's moves answered without their
// stone (quiet attacker moves, lost defender replies): the shortcut must
// leave the model as the stone and its undo did, wherever the search reads it.
#include <gtest/gtest.h>

#include "model/board.h"
#include "search/kernel/threat_stone.h"
#include "support/side_copy.h"

namespace morvel::testing {

// Call right after the stone on slot was taken back, with both sides' copies
// from before the stone; reordered is the side whose windows the stone
// killed. Leaves the model in the stone's state, as the search goes on from
// there. Wrap the call in ASSERT_NO_FATAL_FAILURE.
inline void checkAnsweredWithoutStone(SideState& attacker, SideState& defender, SideState& reordered, int slot,
                                      const SideCopy& attackerBefore, const SideCopy& defenderBefore) {
  const SideCopy attackerAfterStone = copyOf(attacker), defenderAfterStone = copyOf(defender);
  restore(attacker, attackerBefore);
  restore(defender, defenderBefore);
  reorderAsAStoneWould(reordered, slot, &reordered == &attacker ? kAttackerReads : kDefenderReads);
  ASSERT_EQ(differenceOutsideOrderFrom(copyOf(attacker), attackerAfterStone, 3, kAttackerLooseNeed), "")
      << "attacker, slot " << slot;
  ASSERT_EQ(differenceOutsideOrderFrom(copyOf(defender), defenderAfterStone, 3, kDefenderLooseNeed), "")
      << "defender, slot " << slot;
  restore(attacker, attackerAfterStone);
  restore(defender, defenderAfterStone);
}

}  // namespace morvel::testing
