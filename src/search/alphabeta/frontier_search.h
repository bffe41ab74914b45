#pragma once
// The body of the frontier node as a template over whether it keeps the
// principal line and over the rule; frontier.cpp instantiates free style's
// plain one and other_builds.cpp the rest. Include only there.
#include "search/alphabeta/frontier.h"
#include "search/alphabeta/principal_line.h"
#include "search/alphabeta/quiescence.h"
#include "search/kernel/double_four.h"
#include "search/kernel/mate_check.h"
#include "search/kernel/node_counter.h"
#include "search/kernel/score.h"
#include "search/kernel/window_sets.h"
#include "search/threats/threat_search.h"

namespace morvel {

namespace frontier_detail {

// The most advanced windows of both sides, widened only while the set stays
// small.
inline void quietCandidates(const SideState& mover, const SideState& other, CellSet& set) {
  clearSet(set);
  for (int k = 2; k <= 4; ++k) {
    addWindowsUpTo(mover, k, set);
    addWindowsUpTo(other, k, set);
    if (countMembers(set) > 14) return;
  }
}

}  // namespace frontier_detail

// The frontier's body for both kinds, as alpha_beta_search.h has the
// node's: kLine also keeps the move that last raised alpha as the line.
template <bool kLine, SearchRule rule>
int frontierSearch(SideState& mover, SideState& other, int ply, int alpha, int beta, int& bestMove) {
  bestMove = -1;
  ++searchNodeCount;
  if constexpr (kLine) clearLine(ply);
  const int decided = mateCheckFor<rule>(mover, other, ply);
  if (decided != 0) return decided;
  const int threat = mateCheckFor<rule>(other, mover, ply);
  CellSet& set = plySets[ply];
  const bool quiet = threat == 0;
  if (threat != 0 && other.bucketStart[2] != 0) {
    copySet(set, other.windows[other.rankOrder[0]]);
  } else if (threat != 0) {
    cellsMeetingEveryDoubleFourFor<rule>(other, set);
    addWindowsUpTo(mover, 2, set);
    if (countMembers(set) == 0) return alpha;
  } else {
    frontier_detail::quietCandidates(mover, other, set);
  }
  int moves[kMaxSetMembers];
  const int count = listMembers(moves, set);
  if (count == 0) return 0;
  if (beta > winAt(ply + 5)) beta = winAt(ply + 5);
  for (int i = 0; i < count && moves[i] < freeSlotCount && alpha < beta; ++i) {
    if (forbiddenMove<rule>(mover, moves[i])) continue;
    int v;
    if (rule == SearchRule::freeStyle && quiet) {
      v = -quiescenceAfterQuietStone(mover, other, moves[i], -beta, -alpha, ply + 1);
    } else {
      v = -quiescenceAfterStone<rule>(mover, other, moves[i], -beta, -alpha, ply + 1);
    }
    if (v > alpha) {
      alpha = v;
      bestMove = moves[i];
      if constexpr (kLine) endLineWith(ply, moves[i]);
    }
  }
  return alpha;
}


}  // namespace morvel
