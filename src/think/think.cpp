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
#include "think/level.h"
#include "think/root_scoring.h"
#include "think/root_search.h"
#include "think/search_state.h"
#include "think/think_report.h"
#include "think/think_state.h"
#include "think/time_control.h"

namespace morvel {

namespace {

constexpr int kDeepestIteration = 14;

// The level of the think in progress (full strength unless a board program
// asked for less), and how many lines it looks for.
Level thinkLevel = levelFor(kFullStrength);
int linesWanted = 1;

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
  if (thinkLevel.nodeSharePercent < 100) {
    limits.win = static_cast<int>(static_cast<long long>(limits.win) * thinkLevel.nodeSharePercent / 100);
    limits.refute = static_cast<int>(static_cast<long long>(limits.refute) * thinkLevel.nodeSharePercent / 100);
  }
  return limits;
}

bool immediateAnswer(int candidates) {
  return candidates == 1 || rootScores[0] > kDecidedScore || rootScores[1] < -kDecidedScore;
}

// A level that may overlook a winning attack or an open three answers at
// once only a five to make or a four to block.
bool immediateAnswerOfBeginner(int candidates) {
  return candidates == 1 || rootScores[0] >= winAt(1) || rootScores[1] <= lossAt(2);
}

// Every root move must show that it stops a forced win of the opponent.
template <SearchRule rule>
void prepareRefutations(SideState& mover, SideState& other, int nodeLimit) {
  int nodes = 0;
  const int opponentWin =
      threatSearch<rule>(other, mover, 0, kInfinity, 0, thinkLevel.opponentWinPlies, &nodes, nodeLimit, bestSlot);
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

// The head of the ordered candidates, cut at the first move already lost;
// at least as many as the lines looked for, lost or not, if there are, but
// never a point the mover may not play (they are ordered last).
template <SearchRule rule>
int rootListLength(const SideState& mover) {
  int length = 1;
  while (length < freeSlotCount && length < searchWidth && rootScores[length] > -kDecidedScore) ++length;
  int allowed = length;
  while (allowed < std::min(linesWanted, freeSlotCount) && !forbiddenMove<rule>(mover, allowed)) ++allowed;
  return allowed;
}

// The deepest root iteration that the board's depth cap and the level allow.
int depthCap() {
  int cap = thinkCaps.depth > 0 ? std::max(thinkCaps.depth, kShallowestIteration) : 0;
  if (thinkLevel.depthCap > 0) cap = cap > 0 ? std::min(cap, thinkLevel.depthCap) : thinkLevel.depthCap;
  return cap;
}

// One depth for several lines: the root searched again for each, with the
// lines found so far left out, so that every line's score is exact (the
// root search raises one lower bound and leaves the other moves' scores
// bounds). Returns false when the search was stopped before its first line.
template <SearchRule rule>
bool searchLines(SideState& mover, SideState& other, const int* slots, int length, int depth) {
  int rootList[kMaxCells];
  int found[kMaxLines];
  int count = 0;
  beginLines();
  while (count < linesWanted) {
    int n = 0;
    for (int i = 0; i < length; ++i) {
      bool taken = false;
      for (int k = 0; k < count; ++k) taken = taken || found[k] == slots[i];
      if (!taken) rootList[n++] = slots[i];
    }
    if (n == 0) break;
    bestSlot = -1;
    const int score = rootSearch<rule>(mover, other, rootList, n, refutationCache, depth, -kInfinity, kInfinity, found,
                                       count);
    // A pass cut short proves nothing about its best move.
    if (bestSlot < 0 || searchStopped) break;
    found[count] = bestSlot;
    lineScores[count] = score;
    ++count;
    keepPassAsLine();
  }
  if (count == 0) return false;
  for (int k = 0; k < count; ++k) lineSlots[k] = found[k];
  lineCount = count;
  bestSlot = lineSlots[0];
  restoreFirstLine();
  return true;
}

template <SearchRule rule>
void deepen(SideState& mover, SideState& other, const int* slots, int length, Ticks softBudget) {
  int rootList[kMaxCells];
  int first = kFirstIteration;
  int deepest = fixedSchedule != nullptr ? fixedSchedule->maxDepth : kDeepestIteration;
  if (const int cap = depthCap(); cap > 0) {
    if (cap < kFirstIteration) first = deepest = cap;
    else deepest = std::min(deepest, cap);
  }
  for (int depth = first; depth <= deepest; depth += 2) {
    reportDepthBegins();
    const Ticks tS = readCounter();
    if (linesWanted > 1) {
      const int best = bestSlot;
      // A depth stopped before its first line keeps the last depth's move.
      if (!searchLines<rule>(mover, other, slots, length, depth)) bestSlot = best;
    } else {
      for (int i = 0; i < length; ++i) rootList[i] = slots[i];
      rootSearch<rule>(mover, other, rootList, length, refutationCache, depth, -kInfinity, kInfinity);
    }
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

// How much a cell means to a side as a person reads the board: its windows
// through the cell, each weighted by how near completion it is (a four's
// far above an open three's).
int windowWeight(const SideState& side, int slot) {
  static constexpr int kWeight[6] = {0, 10000, 300, 10, 1, 0};
  int weight = 0;
  for (int i = 0; i < side.cellWindowCount[slot]; ++i) {
    const int need = side.need[side.cellWindows[slot][i]];
    if (need >= 1 && need <= 5) weight += kWeight[need];
  }
  return weight;
}

// In a position a level below full strength sees as lost, its move is the
// block of the opponent's most urgent threat, as a person would play it:
// the cell that weighs most among the opponent's windows. Full strength
// keeps the move its search chose.
template <SearchRule rule>
int urgentBlock(SideState& mover, SideState& other) {
  int best = 0, bestWeight = -1;
  for (int s = 0; s < freeSlotCount; ++s) {
    if (forbiddenMove<rule>(mover, s)) continue;
    const int weight = windowWeight(other, s);
    if (weight > bestWeight) {
      best = s;
      bestWeight = weight;
    }
  }
  return best;
}

bool belowFullStrength() { return thinkCaps.strength < kFullStrength; }

// A beginner's root moves: the candidates that most extend Morvel's own
// lines, the opponent's threes unseen (its fives and fours are answered
// before any line is searched). Returns how many, at most the lines wanted.
template <SearchRule rule>
int beginnersRootMoves(const SideState& mover, int candidates, int* slots) {
  int weights[kMaxLines];
  int count = 0;
  for (int s = 0; s < candidates; ++s) {
    if (forbiddenMove<rule>(mover, s)) continue;
    const int weight = windowWeight(mover, s);
    // Kept in order of weight, the best-ordered first among equals.
    int at = count < linesWanted ? count++ : linesWanted;
    while (at > 0 && weights[at - 1] < weight) {
      if (at < linesWanted) {
        weights[at] = weights[at - 1];
        slots[at] = slots[at - 1];
      }
      --at;
    }
    if (at < linesWanted) {
      weights[at] = weight;
      slots[at] = s;
    }
  }
  return count;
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
  if (thinkLevel.farLossPenalty > 0 ? immediateAnswerOfBeginner(candidates) : immediateAnswer(candidates)) {
    bestSlot = belowFullStrength() && rootScores[0] < -kDecidedScore ? urgentBlock<rule>(mover, other) : 0;
    reportMovePlayed(0, bestSlot, rootScores[bestSlot]);
    reportBestPlayed(bestSlot);
    return slotToCell[bestSlot];
  }
  bestSlot = -1;
  const NodeLimits limits = calibrate<rule>(mover, other, budgets.soft);
  // The root search reads this limit for the refutation test of every root move.
  refuteNodeLimit = limits.refute;
  winNodeLimit = limits.win;

  int nodes = 0;
  const int ownWin = thinkLevel.ownWinPlies == 0 ? 0
                     : threatSearch<rule>(mover, other, 0, kInfinity, 0, thinkLevel.ownWinPlies, &nodes,
                                          winNodeLimit, bestSlot);
  if (ownWin >= 1 && bestSlot >= 0 && !forbiddenMove<rule>(mover, bestSlot)) {
    reportMovePlayed(0, bestSlot, ownWin);
    if (thinkOutput != nullptr) *thinkOutput << "MESSAGE " << (kWinScore - ownWin) / 2 << "...\n";
    reportBestPlayed(bestSlot);
    return slotToCell[bestSlot];
  }
  prepareRefutations<rule>(mover, other, limits.refute);
  chooseSearchWidth();
  int slots[kMaxCells];
  int length = 0;
  if (thinkLevel.beginnersEye) {
    length = beginnersRootMoves<rule>(mover, candidates, slots);
  } else {
    length = rootListLength<rule>(mover);
    for (int i = 0; i < length; ++i) slots[i] = i;
  }
  deepen<rule>(mover, other, slots, length, budgets.soft);
  // Only a search stopped by the deadline before its first root move leaves
  // no move of its own; the best-ordered cell is the answer then (the slot
  // left by a forced-win search may be forbidden to the mover).
  if (bestSlot < 0 || forbiddenMove<rule>(mover, bestSlot)) bestSlot = 0;
  int score = rootScores[bestSlot];
  if (belowFullStrength() && lineCount > 0 && bestSlot == lineSlots[0]) {
    const int line = chooseLine(lineScores, lineCount, thinkLevel);
    bestSlot = lineSlots[line];
    score = lineScores[line];
    if (!playsTheLine(score, thinkLevel)) bestSlot = urgentBlock<rule>(mover, other);
  }
  reportMovePlayed(deepestIteration, bestSlot, score);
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
  thinkLevel = levelFor(thinkCaps.strength);
  linesWanted = std::min(std::max(thinkLines, thinkLevel.lines), kMaxLines);
  lineCount = 0;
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
