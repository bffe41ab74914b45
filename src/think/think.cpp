#include "think/think.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include "model/board.h"
#include "platform/random.h"
#include "search/kernel/node_counter.h"
#include "search/kernel/score.h"
#include "search/kernel/stone.h"
#include "search/kernel/stop_signal.h"
#include "search/kernel/window_sets.h"
#include "search/threats/threat_search.h"
#include "think/calibration.h"
#include "think/root_scoring.h"
#include "think/root_search.h"
#include "think/search_state.h"
#include "think/think_report.h"
#include "think/think_state.h"
#include "think/time_control.h"

namespace morvel {

namespace {

constexpr int kOwnWinPlies = 28;
constexpr int kOpponentWinPlies = 24;
constexpr int kDeepestIteration = 14;

struct NodeLimits {
  int win;
  int refute;
};

// Times placements on the best cell and turns what is left of the soft
// budget into node limits for the forced-win searches.
template <SearchRule rule>
NodeLimits calibrate(SideState& mover, SideState& other, Ticks softBudget) {
  const PlacementTiming timing = timePlacements<rule>(mover, other);
  const Ticks remaining = softBudget - (timing.end - thinkStart);
  if (fixedSchedule != nullptr) return {fixedSchedule->winNodeLimit, fixedSchedule->refuteNodeLimit};
  const Ticks perBatch = timing.ticks / timing.batches;
  NodeLimits limits{nodeLimitFor(remaining, 30, perBatch), nodeLimitFor(remaining, 150, perBatch)};
  // Under a node cap the forced-win searches get the shares of it that they
  // get of the time, or a level with unlimited time would spend its whole
  // cap on them and never reach the root search.
  if (thinkCaps.nodes > 0) {
    limits.win = std::min(limits.win, thinkCaps.nodes / 30);
    limits.refute = std::min(limits.refute, thinkCaps.nodes / 150);
  }
  return limits;
}

bool immediateAnswer(int candidates) {
  return candidates == 1 || rootScores[0] > kDecidedScore || rootScores[1] < -kDecidedScore;
}

// Every root move must show that it stops a forced win of the opponent.
template <SearchRule rule>
void prepareRefutations(SideState& mover, SideState& other, int nodeLimit) {
  int nodes = 0;
  const int opponentWin = threatSearch<rule>(other, mover, 0, kInfinity, 0, kOpponentWinPlies, &nodes, nodeLimit, bestSlot);
  for (int s = 0; s < freeSlotCount; ++s) refutationCache[s] = opponentWin >= 1 ? -1 : 0;
}

// Twelve root moves and twelve moves a node in busy positions, four in quiet ones.
void chooseSearchWidth() {
  CellSet& active = plySets[0];
  clearSet(active);
  addWindowsUpTo(sideX, 4, active);
  addWindowsUpTo(sideO, 4, active);
  searchWidth = countMembers(active) >= 44 ? 12 : 4;
}

// The head of the ordered candidates, cut at the first move already lost.
int rootListLength() {
  int length = 1;
  while (length < freeSlotCount && length < searchWidth && rootScores[length] > -kDecidedScore) ++length;
  return length;
}

template <SearchRule rule>
void deepen(SideState& mover, SideState& other, int length, Ticks softBudget) {
  int rootList[kMaxCells];
  int first = kFirstIteration;
  int deepest = fixedSchedule != nullptr ? fixedSchedule->maxDepth : kDeepestIteration;
  if (thinkCaps.depth > 0) {
    const int cap = std::max(thinkCaps.depth, kShallowestIteration);
    if (cap < kFirstIteration) first = deepest = cap;
    else deepest = std::min(deepest, cap);
  }
  for (int depth = first; depth <= deepest; depth += 2) {
    for (int i = 0; i < length; ++i) rootList[i] = i;
    reportDepthBegins();
    const Ticks tS = readCounter();
    rootSearch<rule>(mover, other, rootList, length, refutationCache, depth, -kInfinity, kInfinity);
    const Ticks tE = readCounter();
    reportDepth(depth, rootSearchCut);
    if (searchStopped) return;
    deepestIteration = depth;
    // A further iteration only if the last one, times the width, still fits.
    const Ticks remaining = softBudget - (tE - thinkStart);
    if (fixedSchedule == nullptr && tE - tS >= remaining / searchWidth) return;
  }
}

// The manager's limit for this reply, as a last resort behind the schedule:
// the turn time, and a third of the game time left. None when neither is
// known.
Ticks emergencyDeadline(Ticks turnBudget, Ticks leftBudget) {
  if (fixedSchedule != nullptr || (turnBudget == 0 && leftBudget == 0)) return std::numeric_limits<Ticks>::max();
  Ticks limit = std::numeric_limits<Ticks>::max();
  if (turnBudget != 0) limit = turnBudget;
  if (leftBudget != 0) limit = std::min(limit, leftBudget / 3);
  return thinkStart + limit;
}

// The think after the rebuild of the search state, in the searches' build
// for the rule.
template <SearchRule rule>
int thinkUnder(SideState& mover, SideState& other, const ThinkBudgets& budgets) {
  const int candidates = scoreRootCandidates<rule>(mover, other, rootCandidates, 0, freeSlotCount, rootScores);
  compactSlots(rootCandidates, candidates);
  // No candidate, or only forbidden ones (they come last): the caller's
  // fallback finds a cell, an allowed one if any is left.
  if (candidates == 0 || forbiddenMove<rule>(mover, 0)) {
    bestSlot = -1;
    return -1;
  }
  if (immediateAnswer(candidates)) {
    bestSlot = 0;
    reportMovePlayed(0, 0, rootScores[0]);
    reportBestPlayed(0);
    return slotToCell[0];
  }
  bestSlot = -1;
  const NodeLimits limits = calibrate<rule>(mover, other, budgets.soft);
  // The root search reads this limit for the refutation test of every root move.
  refuteNodeLimit = limits.refute;
  winNodeLimit = limits.win;

  int nodes = 0;
  const int ownWin = threatSearch<rule>(mover, other, 0, kInfinity, 0, kOwnWinPlies, &nodes, winNodeLimit, bestSlot);
  if (ownWin >= 1 && bestSlot >= 0 && !forbiddenMove<rule>(mover, bestSlot)) {
    reportMovePlayed(0, bestSlot, ownWin);
    if (thinkOutput != nullptr) *thinkOutput << "MESSAGE " << (kWinScore - ownWin) / 2 << "...\n";
    reportBestPlayed(bestSlot);
    return slotToCell[bestSlot];
  }
  prepareRefutations<rule>(mover, other, limits.refute);
  chooseSearchWidth();
  deepen<rule>(mover, other, rootListLength(), budgets.soft);
  // Only a search stopped by the deadline before its first root move leaves
  // no move of its own; the best-ordered cell is the answer then (the slot
  // left by a forced-win search may be forbidden to the mover).
  if (bestSlot < 0 || forbiddenMove<rule>(mover, bestSlot)) bestSlot = 0;
  reportMovePlayed(deepestIteration, bestSlot, rootScores[bestSlot]);
  reportBestPlayed(bestSlot);
  return slotToCell[bestSlot];
}

}  // namespace

int think(char side, Ticks turnBudget, Ticks leftBudget) {
  if (!boardIsSetUp()) return -1;
  SideState& mover = sideOf(side);
  SideState& other = opponentOf(side);
  const ThinkBudgets budgets = thinkBudgets(turnBudget, leftBudget);
  hardBudget = fixedSchedule != nullptr ? std::numeric_limits<Ticks>::max() : budgets.hard;
  thinkStart = readCounter();
  seedRandom(static_cast<std::uint32_t>(thinkStart));
  const std::uint64_t nodeStop = thinkCaps.nodes > 0 ? searchNodeCount + static_cast<std::uint64_t>(thinkCaps.nodes)
                                                     : std::numeric_limits<std::uint64_t>::max();
  armDeadline(emergencyDeadline(turnBudget, leftBudget), nodeStop);
  deepestIteration = 0;
  winNodeLimit = refuteNodeLimit = 0;
  beginReport();

  rebuildSearchState();
  switch (searchRuleOfModel()) {
    case SearchRule::freeStyle: return thinkUnder<SearchRule::freeStyle>(mover, other, budgets);
    case SearchRule::exactFive: return thinkUnder<SearchRule::exactFive>(mover, other, budgets);
    case SearchRule::renju: break;
  }
  return thinkUnder<SearchRule::renju>(mover, other, budgets);
}

}  // namespace morvel
