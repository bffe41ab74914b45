#pragma once
// A brute-force reference for trial stones that knows nothing of buckets:
// plain need counts and member lists per window, checked against the ranked
// model after every placement and undo.
#include <array>
#include <string>
#include <vector>

#include "model/board.h"

namespace morvel::testing {

struct WindowMembers {
  int count = 0;
  std::array<int, 5> slots{};  // ascending; a window has five cells
  bool operator==(const WindowMembers&) const = default;
};

struct SideSnapshot {
  std::vector<int> need;
  std::vector<WindowMembers> members;  // per window
  std::vector<int> bucketStart;
};

SideSnapshot snapshot(const SideState& side);

// The reference effect of a stone: the mover's live windows through the slot
// lose it and need one fewer; the other side's are raised to the limit.
void referencePlace(SideSnapshot& mover, SideSnapshot& other, const SideState& moverSide,
                    const SideState& otherSide, int slot, int limit);

// Empty when the ranking invariant holds and needs and sets equal the
// reference; otherwise the first difference.
std::string compare(const SideState& side, const SideSnapshot& ref);

}  // namespace morvel::testing
