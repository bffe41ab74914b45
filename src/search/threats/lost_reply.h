#pragma once
// Defender replies that leave a double-four point standing, answered without
// their stone. Where the attacker threatens with double-four points only
// (no four of either side), a reply that makes no four of the defender's own
// kills only the attacker's windows through its cell; if a double-four pair
// survives that, the attack node after the stone only counts itself and
// finds the attacker's mate at once. Most replies to a double threat end so.
#include "model/board.h"

namespace morvel {

// The replies of one defence node in the position described above.
class LostReplies {
 public:
  // meetingEvery and scratch are sets this holds for the node's replies.
  LostReplies(const SideState& attacker, CellSet& meetingEvery, CellSet& scratch)
      : attacker_(attacker), meetingEvery_(meetingEvery), scratch_(scratch) {}

  // Whether the attacker's mate check would find a double-four point after a
  // defender stone on slot: the check's own steps on the attacker's need-2
  // windows that do not hold slot.
  bool leavesDoubleFour(int slot);

 private:
  const SideState& attacker_;
  CellSet& meetingEvery_;  // the cells in every double-four pair, once known
  CellSet& scratch_;
  bool meetingKnown_ = false;
};

}  // namespace morvel
