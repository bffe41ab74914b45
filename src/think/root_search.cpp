#include "think/root_search.h"

#include "search/alphabeta/alpha_beta.h"
#include "search/kernel/score.h"
#include "search/kernel/stone.h"
#include "search/kernel/stop_signal.h"
#include "search/threats/threat_search.h"
#include "think/think_report.h"
#include "think/think_state.h"

namespace morvel {

namespace {

constexpr int kRefutePlies = 25;

// Whether the opponent still has a forced win after the engine's stone.
template <SearchRule rule>
int opponentWinAfterMove(SideState& mover, SideState& other) {
  int nodes = 0, unused = -1;
  return threatSearch<rule>(other, mover, 0, kInfinity, 1, kRefutePlies, &nodes, refuteNodeLimit, unused);
}

}  // namespace

template <SearchRule rule>
int rootSearch(SideState& mover, SideState& other, int* rootList, int length, int* refutations, int depth,
               int lowerBound, int upperBound, const int* excluded, int excludedCount) {
  CellSet& listed = plySets[0];
  clearSet(listed);
  for (int i = 0; i < length; ++i) insertMember(listed, rootList[i]);
  for (int i = 0; i < excludedCount; ++i) insertMember(listed, excluded[i]);
  // Lines are traced only for a board program that asked for them; the
  // plain search visits the same nodes.
  const bool traced = reportsSummary();
  rootSearchCut = false;
  for (int i = 0; i < length && lowerBound < upperBound; ++i) {
    if (readCounter() - thinkStart >= hardBudget && bestSlot != -1) {
      rootSearchCut = true;
      return lowerBound;
    }
    const int s = rootList[i];
    reportRootMoveBegins(s);
    int score;
    bool opponentWins = false;
    bool searchLine = false;
    if (refutations[s] > 0) {
      score = -refutations[s];
      opponentWins = true;
    } else {
      UndoRecordFor<rule> record;
      placeStone<rule, true>(mover, other, s, kGainLimit, record);
      int reply = -1;
      score = traced ? -alphaBetaNodeTracingLine<rule>(other, mover, 1, depth, -upperBound, -lowerBound, reply)
                     : -alphaBetaNode<rule>(other, mover, 1, depth, -upperBound, -lowerBound, reply);
      searchLine = traced;
      if (!searchStopped && score > lowerBound && refutations[s] == -1) {
        const int win = opponentWinAfterMove<rule>(mover, other);
        if (!searchStopped) {
          refutations[s] = win;
          if (win > 0) {
            score = -win;
            opponentWins = true;
            searchLine = false;
          }
        }
      }
      undoStone<rule, true>(mover, other, record);
      // The opponent's reply joins the root moves, unless the mover may
      // not play it (as the position at the root stands).
      if (reply != -1 && !hasMember(listed, reply) && !forbiddenMove<rule>(mover, reply)) {
        rootList[length++] = reply;
        insertMember(listed, reply);
      }
    }
    // A search cut short by the deadline proves nothing about its move.
    if (searchStopped) {
      rootSearchCut = true;
      return lowerBound;
    }
    if (opponentWins || score < -kDecidedLine) reportLost(s);
    reportRootMoveEnds(s);
    if (score > lowerBound) {
      lowerBound = score;
      bestSlot = s;
      if (traced) keepBestLine(s, score, searchLine);
      reportBestIfChanged(s);
    }
  }
  return lowerBound;
}

template int rootSearch<SearchRule::freeStyle>(SideState&, SideState&, int*, int, int*, int, int, int, const int*,
                                                 int);
template int rootSearch<SearchRule::exactFive>(SideState&, SideState&, int*, int, int*, int, int, int, const int*,
                                                 int);
template int rootSearch<SearchRule::renju>(SideState&, SideState&, int*, int, int*, int, int, int, const int*,
                                                 int);

}  // namespace morvel
