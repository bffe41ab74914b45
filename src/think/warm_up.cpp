#include "think/warm_up.h"

#include <ostream>

#include "model/apply_move.h"
#include "model/board.h"
#include "model/game_rule.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "think/think.h"

namespace morvel {

namespace {

// An opening of 15x15 near the centre, on which a think runs its candidate
// scoring, both forced-win searches and the alpha-beta search to depth 8 or
// more. Points as x, y, in the order played.
constexpr int kSide = 15;
constexpr int kMoves[][2] = {{6, 8}, {8, 9}, {8, 8}, {7, 8}, {7, 9}, {6, 7}, {5, 6}, {5, 7}, {7, 7}, {8, 6}};

}  // namespace

void warmUp(int milliseconds, GameRule rule) {
  const RandomState random = randomState();
  std::ostream* const output = thinkOutput;
  thinkOutput = nullptr;
  // Thinks again until the time is used: however slow the first-tier code,
  // the host sees the hot functions run for that long.
  const Ticks end = readCounter() + counterFrequency() * milliseconds / 1000;
  for (Ticks now = readCounter(); now < end; now = readCounter()) {
    if (setupBoard(kSide, kSide) != 0) break;
    // The position has an even number of stones: X, to move, is black.
    applyGameRule(rule, 'X');
    int mover = 0;
    for (const auto& move : kMoves) {
      applyMove(move[0] + move[1] * kSide, mover == 0 ? 'X' : 'O');
      mover ^= 1;
    }
    // A game time well beyond the turn time: the turn time alone binds.
    const Ticks budget = end - now;
    think('X', budget, 10 * budget);
  }
  releaseBoard();
  thinkOutput = output;
  setRandomState(random);
}
}  // namespace morvel
