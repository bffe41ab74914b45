#pragma once
// What ends a search early, checked by every search now and then: the
// deadline, the backstop that ends a search still running when the
// manager's own limit comes near, so that a reply is never late; a node
// budget, a board program's level; and a person's request to stop, which
// a host that can read its input while it thinks polls for. The move
// choice keeps to its schedule of node limits and depths otherwise.
#include <cstdint>
#include <limits>

#include "platform/clock.h"
#include "search/kernel/node_counter.h"

namespace morvel {

inline Ticks searchDeadline = std::numeric_limits<Ticks>::max();
inline std::uint64_t searchNodeStop = std::numeric_limits<std::uint64_t>::max();
inline bool searchStopped = false;
inline int deadlinePollCountdown = 0;

// True when a request to stop has come in. Installed only by a native
// brain's main, which can look at its input without blocking; it keeps
// what it reads for the command loop.
inline bool (*stopRequestPoll)() = nullptr;

inline void armDeadline(Ticks deadline, std::uint64_t nodeStop = std::numeric_limits<std::uint64_t>::max()) {
  searchDeadline = deadline;
  searchNodeStop = nodeStop;
  searchStopped = false;
  deadlinePollCountdown = 0;
}

// True once the deadline or the node budget has passed, or a stop was
// asked for; looks every 256th call.
inline bool deadlinePassed() {
  if (searchStopped) return true;
  if (--deadlinePollCountdown > 0) return false;
  deadlinePollCountdown = 256;
  if (searchDeadline != std::numeric_limits<Ticks>::max() && readCounter() >= searchDeadline) searchStopped = true;
  if (searchNodeCount >= searchNodeStop) searchStopped = true;
  if (stopRequestPoll != nullptr && stopRequestPoll()) searchStopped = true;
  return searchStopped;
}

}  // namespace morvel
