#pragma once
// The body of the alpha-beta node as a template over whether it keeps the
// principal line and over the rule; alpha_beta.cpp instantiates free style's
// plain search and other_builds.cpp every other kind. Include only there.
#include "search/alphabeta/alpha_beta.h"
#include "search/alphabeta/candidates.h"
#include "search/alphabeta/frontier.h"
#include "search/alphabeta/principal_line.h"
#include "search/kernel/double_four.h"
#include "search/kernel/mate_check.h"
#include "search/kernel/node_counter.h"
#include "search/kernel/score.h"
#include "search/kernel/stone.h"
#include "search/kernel/stop_signal.h"
#include "search/threats/threat_search.h"

namespace morvel {

namespace alpha_beta_detail {

// Below every ordering score (they are sums of gains, never negative).
constexpr int kTriedScore = -9999;

// Lazy selection of the untried candidate with the highest score, the
// higher slot winning a tie. The scores sit in candidate order, so the
// maximum is a plain (vectorised) reduction and only its place is searched.
inline int selectBest(const int* candidates, int count, int* scores) {
  int top = scores[0];
  for (int i = 1; i < count; ++i) top = scores[i] > top ? scores[i] : top;
  int i = count - 1;
  while (scores[i] != top) --i;
  scores[i] = kTriedScore;
  return candidates[i];
}

}  // namespace alpha_beta_detail

// The node's body, for both kinds: kLine also keeps the principal line; off,
// it is the plain search, which compiles to what it was before lines
// existed. The plain free-style kind is instantiated in its own file, the
// others linked after the hot code so that they move none of it.
template <bool kLine, SearchRule rule>
int alphaBetaSearch(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta, int& bestMove) {
  bestMove = -1;
  ++searchNodeCount;
  if constexpr (kLine) clearLine(ply);
  const int decided = mateCheckFor<rule>(mover, other, ply);
  if (decided != 0) {
    if (decided == winAt(ply + 3)) {
      if constexpr (rule == SearchRule::renju) {
        findAllowedDoubleFourMove(mover, other, ply, bestMove);
      } else {
        findDoubleFourMove(mover, other, ply, bestMove);
      }
    }
    return decided;
  }
  if (deadlinePassed()) return alpha;
  int candidates[kMaxSetMembers];
  int scores[kMaxSetMembers];
  const int count = generateScoredCandidates<rule>(mover, other, candidates, ply, searchWidth, scores);
  if (count == 0) return alpha;
  if (beta > winAt(ply + 5)) beta = winAt(ply + 5);
  const int take = count < searchWidth ? count : searchWidth;
  if (take <= 0 || alpha >= beta) return alpha;

  CellSet& untried = plySets[ply];
  int tryOrder[kMaxSetMembers + 12];
  int tryLength = take;
  for (int i = 0; i < tryLength && alpha < beta; ++i) {
    if (i < take) tryOrder[i] = alpha_beta_detail::selectBest(candidates, count, scores);
    // Replies of the children that are no candidates, or were tried, cost
    // only this test.
    while (!hasMember(untried, tryOrder[i])) {
      if (++i >= tryLength) return alpha;
    }
    const int m = tryOrder[i];
    if (forbiddenMove<rule>(mover, m)) {
      removeMember(untried, m);
      continue;
    }
    UndoRecordFor<rule> record;
    int reply = -1;
    int v;
    // Only a child that orders its moves reads the slot gains: the stone
    // above a frontier node leaves them alone.
    if (ply + 2 == maxPly) {
      placeStone<rule>(mover, other, m, kGainLimit, record);
      v = -frontierSearch<kLine, rule>(other, mover, ply + 1, -beta, -alpha, reply);
      undoStone<rule>(mover, other, record);
    } else {
      placeStone<rule, true>(mover, other, m, kGainLimit, record);
      v = -alphaBetaSearch<kLine, rule>(other, mover, ply + 1, maxPly, -beta, -alpha, reply);
      undoStone<rule, true>(mover, other, record);
    }
    if (reply != -1) tryOrder[tryLength++] = reply;
    if (v > alpha) {
      alpha = v;
      bestMove = m;
      if constexpr (kLine) extendLine(ply, m);
    }
    removeMember(untried, m);
  }
  return alpha;
}


}  // namespace morvel
