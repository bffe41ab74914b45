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

namespace {

// Below every ordering score (they are sums of gains, never negative).
constexpr int kTriedScore = -9999;

// Lazy selection of the untried candidate with the highest score, the
// higher slot winning a tie. The scores sit in candidate order, so the
// maximum is a plain (vectorised) reduction and only its place is searched.
int selectBest(const int* candidates, int count, int* scores) {
  int top = scores[0];
  for (int i = 1; i < count; ++i) top = scores[i] > top ? scores[i] : top;
  int i = count - 1;
  while (scores[i] != top) --i;
  scores[i] = kTriedScore;
  return candidates[i];
}

// kLine: also keep the principal line; off, this is the plain search, which
// compiles to what it was before lines existed.
template <bool kLine>
int searchNode(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta, int& bestMove) {
  bestMove = -1;
  ++searchNodeCount;
  if constexpr (kLine) clearLine(ply);
  const int decided = mateCheck(mover, other, ply);
  if (decided != 0) {
    if (decided == winAt(ply + 3)) findDoubleFourMove(mover, other, ply, bestMove);
    return decided;
  }
  if (deadlinePassed()) return alpha;
  int candidates[kMaxSetMembers];
  int moveScores[kMaxCells];
  const int count = generateScoredCandidates(mover, other, candidates, ply, searchWidth, moveScores);
  if (count == 0) return alpha;
  if (beta > winAt(ply + 5)) beta = winAt(ply + 5);
  const int take = count < searchWidth ? count : searchWidth;
  if (take <= 0 || alpha >= beta) return alpha;

  CellSet& untried = plySets[ply];
  int tryOrder[kMaxSetMembers + 12];
  int scores[kMaxSetMembers];
  for (int i = 0; i < count; ++i) scores[i] = moveScores[candidates[i]];
  int tryLength = take;
  for (int i = 0; i < tryLength && alpha < beta; ++i) {
    if (i < take) tryOrder[i] = selectBest(candidates, count, scores);
    // Replies of the children that are no candidates, or were tried, cost
    // only this test.
    while (!hasMember(untried, tryOrder[i])) {
      if (++i >= tryLength) return alpha;
    }
    const int m = tryOrder[i];
    UndoRecord record;
    placeStone(mover, other, m, 6, record);
    int reply = -1;
    int v;
    if constexpr (kLine) {
      v = ply + 2 == maxPly ? -frontierNodeTracingLine(other, mover, ply + 1, -beta, -alpha, reply)
                            : -searchNode<true>(other, mover, ply + 1, maxPly, -beta, -alpha, reply);
    } else {
      v = ply + 2 == maxPly ? -frontierNode(other, mover, ply + 1, -beta, -alpha, reply)
                            : -searchNode<false>(other, mover, ply + 1, maxPly, -beta, -alpha, reply);
    }
    if (reply != -1) tryOrder[tryLength++] = reply;
    if (v > alpha) {
      alpha = v;
      bestMove = m;
      if constexpr (kLine) extendLine(ply, m);
    }
    undoStone(mover, other, record);
    removeMember(untried, m);
  }
  return alpha;
}

}  // namespace

int alphaBetaNode(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta, int& bestMove) {
  return searchNode<false>(mover, other, ply, maxPly, alpha, beta, bestMove);
}

int alphaBetaNodeTracingLine(SideState& mover, SideState& other, int ply, int maxPly, int alpha, int beta,
                             int& bestMove) {
  return searchNode<true>(mover, other, ply, maxPly, alpha, beta, bestMove);
}

}  // namespace morvel
