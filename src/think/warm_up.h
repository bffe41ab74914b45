#pragma once
// A host that compiles code just in time (V8 running the WebAssembly build)
// runs the engine's hot functions in a quick first-tier form until they have
// run for a while. A fresh engine's first think would then time its trial
// placements at a speed it will not have a moment later, and size its
// forced-win searches by it: a third of the nodes later thinks get. A short
// think on a fixed middle game, before the engine takes its first command,
// lets the host compile what the searches run. The searches are built once
// per rule (search_rule.h), so the warm-up thinks under the rule the session
// is expected to play.
#include "model/game_rule.h"

namespace morvel {

// Long enough for V8 to have the searches' functions in optimised code, and
// short enough not to hold up a page that waits for its engine.
constexpr int kWarmUpMilliseconds = 250;

// Thinks on a fixed position with the searches' build for rule (under
// renju the side to move is black), for about `milliseconds`. Leaves no
// board set up, and the random generator as it was, so that the session
// after it plays as one without it.
void warmUp(int milliseconds, GameRule rule = GameRule::freeStyle);

}  // namespace morvel
