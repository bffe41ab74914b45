#pragma once
// A consistency check of the rankings, run after every trial stone, undo,
// settle and stoneless move of the searches in builds configured with
// MORVEL_CHECK_RANKING (the sanitizer and fuzz builds), the way an engine
// checks its position after every move in a debug build. Each kind of stone
// keeps only part of the ranking exact (see the regimes next to each kind);
// the check holds it to exactly that part, looking only at the windows the
// stone touched and the edges of the low buckets, so that it allocates
// nothing and stays cheap enough to run everywhere. A broken ranking ends
// the process with a message on standard error.
#include "model/board.h"

#ifndef MORVEL_CHECK_RANKING
#define MORVEL_CHECK_RANKING 0
#endif

namespace morvel {

inline constexpr bool kCheckRanking = MORVEL_CHECK_RANKING != 0;

// What a kind of stone keeps exact in one side's ranking: every window of
// need below sortedBelow stands inside its own bucket, and those buckets'
// starts are right; the windows above stand after them, in any order. No
// window's set holds more cells than its need (the low windows' sets are
// what the searches read).
struct RankingRegime {
  int sortedBelow;
};

// placeStone and undoStone, leaf stones, and any ranking once settled.
inline constexpr RankingRegime kWholeRanking{kBucketCount};

// Checks side's windows through slot, those a stone there would stretch to
// six, and the edges of its low buckets.
void checkRankingAround(const SideState& side, int slot, RankingRegime regime, const char* after);

inline void checkBothAround(const SideState& mover, const SideState& other, int slot, RankingRegime moverRegime,
                            RankingRegime otherRegime, const char* after) {
  checkRankingAround(mover, slot, moverRegime, after);
  checkRankingAround(other, slot, otherRegime, after);
}

// Checks every window of side.
void checkWholeRanking(const SideState& side, RankingRegime regime, const char* after);

// Checks that a trial stone of side on slot, about to go into the grid of
// stones, is not on one of the side's forbidden points (renju's black): the
// searches never play one.
void checkAllowedStone(const SideState& side, int slot);

}  // namespace morvel
