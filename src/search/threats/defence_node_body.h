#pragma once
// The body of the forced-win search's defence node, per rule;
// defence_node.cpp instantiates free style's and other_builds.cpp the rest.
// Include only there.
#include <algorithm>

#include "search/kernel/mate_check.h"
#include "search/kernel/node_counter.h"
#include "search/kernel/parry_check.h"
#include "search/kernel/score.h"
#include "search/kernel/threat_stone.h"
#include "search/kernel/stop_signal.h"
#include "search/kernel/window_sets.h"
#include "search/threats/lost_reply.h"
#include "search/threats/threat_search.h"

namespace morvel {

// Internal to the file that includes this, as they were when the node had a
// file of its own, so that the compiler treats them as before.
namespace {

// Counter-four pairs combined at one node are enumerated as all 3^n choices;
// beyond this many the enumeration would run for minutes. A pair past the
// tenth is handled like a pair that shares a cell with another or with an
// earlier node's fours: it is not combined, and its cells still leave the
// plain replies. So the search matches one that combines every pair only up to
// ten pairs; past that its trees differ (a dozen split threes of the defender
// take 115 nodes here, where combining all twelve takes 112).
constexpr int kMaxCounterFourPairs = 10;
constexpr int kMaxComboStones = 36;

struct CounterFourPairs {
  int cells[2 * kMaxCounterFourPairs];  // pair j: c0 < c1 at 2j, 2j + 1
  int count = 0;
};

// The defender's need-2 windows, all of whose cells go to fourCells; pairs
// new to this node and disjoint from each other are kept for combining.
inline void collectPairs(const SideState& defender, const CellSet& earlierFourCells, CellSet& fourCells,
                  CounterFourPairs& pairs) {
  CellSet& taken = poolSets[0];
  clearSet(taken);
  clearSet(fourCells);
  for (int p = 0; p < defender.bucketStart[3]; ++p) {
    const CellSet& window = defender.windows[defender.rankOrder[p]];
    unionInto(fourCells, window);
    int c0, c1;
    firstTwoMembers(window, c0, c1);
    if (hasMember(earlierFourCells, c0) || hasMember(earlierFourCells, c1) || hasMember(taken, c0) ||
        hasMember(taken, c1) || pairs.count == kMaxCounterFourPairs) {
      continue;
    }
    pairs.cells[2 * pairs.count] = c0;
    pairs.cells[2 * pairs.count + 1] = c1;
    ++pairs.count;
    insertMember(taken, c0);
    insertMember(taken, c1);
  }
}

struct Combination {
  int defenderCells[kMaxComboStones];
  int attackerCells[kMaxComboStones];
  int length = 0;
};

// Base-3 digit j of code: 0 leaves pair j out, 1 plays c1 (answered at c0),
// 2 plays c0 (answered at c1).
inline void decode(int code, const CounterFourPairs& pairs, Combination& combo) {
  combo.length = 0;
  for (int j = 0; j < pairs.count; ++j, code /= 3) {
    const int digit = code % 3;
    if (digit == 0) continue;
    const int c0 = pairs.cells[2 * j], c1 = pairs.cells[2 * j + 1];
    combo.defenderCells[combo.length] = digit == 1 ? c1 : c0;
    combo.attackerCells[combo.length] = digit == 1 ? c0 : c1;
    ++combo.length;
  }
}

// Plays every combination of counter-fours, each answered by the forced
// block, and defends again from the position after it.
template <SearchRule rule>
int tryCounterFours(SideState& defender, SideState& attacker, int& alpha, int beta, int ply, int horizon,
                    int* nodeCount, int nodeLimit, const CellSet& focus, const CellSet& earlierFourCells,
                    CellSet& fourCells) {
  CounterFourPairs pairs;
  collectPairs(defender, earlierFourCells, fourCells, pairs);
  int best = -kInfinity;
  int codes = 1;
  for (int j = 0; j < pairs.count; ++j) codes *= 3;
  CellSet& childFocus = plySets[ply];
  Combination combo;
  ThreatStoneRecordFor<rule> defenderRecords[kMaxComboStones - 1], attackerRecords[kMaxComboStones - 1];
  for (int code = codes - 1; code >= 0 && alpha < beta && !searchStopped; --code) {
    decode(code, pairs, combo);
    const int k = combo.length;
    if (k == 0 || ply + 2 * k > horizon - 1) continue;
    copySet(childFocus, focus);
    // Under renju a counter-four that black may not play ends the
    // combination, and one that black cannot block wins it for the defender.
    int placed = 0;
    int v = 0;
    bool played = true;
    for (int t = 0; t < k; ++t) {
      // The last pair before a leaf is placed with limit 4: the leaf reads
      // no window of need 3 or more, and stones of limit 4 show it all that
      // stones of limit 6 would. Every other pair has stones after it that
      // read more.
      const int limit = t == k - 1 && ply + 2 * k == horizon - 1 ? 4 : 6;
      if (forbiddenMove<rule>(defender, combo.defenderCells[t])) {
        played = false;
        break;
      }
      placeDefenderStone<rule>(defender, attacker, combo.defenderCells[t], limit, defenderRecords[t]);
      const int answer = combo.attackerCells[t];
      if (forbiddenMove<rule>(attacker, answer)) {
        undoDefenderStone<rule>(defender, attacker, defenderRecords[t]);
        v = winAt(ply + 2 * t + 3);
        break;
      }
      placeAttackerStone<rule>(attacker, defender, answer, limit, attackerRecords[t]);
      ++placed;
      // The attacker's forced blocks may open new threats there.
      addWindowsThrough(attacker, answer, childFocus);
    }
    if (placed == k) {
      v = threatDefenceNode<rule>(defender, attacker, alpha, beta, ply + 2 * k, horizon, nodeCount, nodeLimit,
                                  childFocus, fourCells);
    }
    if (played) {
      best = std::max(best, v);
      alpha = std::max(alpha, best);
    }
    for (int t = placed - 1; t >= 0; --t) {
      undoAttackerStone<rule>(attacker, defender, attackerRecords[t]);
      undoDefenderStone<rule>(defender, attacker, defenderRecords[t]);
    }
  }
  return best;
}

}  // namespace

template <SearchRule rule>
int threatDefenceNode(SideState& defender, SideState& attacker, int alpha, int beta, int ply, int horizon,
                      int* nodeCount, int nodeLimit, const CellSet& focus, const CellSet& earlierFourCells) {
  ++searchNodeCount;
  const int r = mateCheckFor<rule>(defender, attacker, ply);
  if (r != 0) return r;
  if (mateCheckFor<rule>(attacker, defender, ply) <= 0) return kNoThreat;
  ++*nodeCount;
  // The defender's mate check above came out 0.
  if (ply >= horizon - 1) return parryCheckPastMate<rule>(defender, attacker, ply);

  int best = -kInfinity;
  CellSet& fourCells = poolSets[kFourCellsPool + ply];
  const bool attackerHasFour = attacker.bucketStart[2] != 0;
  if (!attackerHasFour) {
    best = tryCounterFours<rule>(defender, attacker, alpha, beta, ply, horizon, nodeCount, nodeLimit, focus,
                           earlierFourCells, fourCells);
  }

  CellSet& replySet = plySets[ply];
  clearSet(replySet);
  if (attackerHasFour) {
    unionInto(replySet, attacker.windows[attacker.rankOrder[0]]);
  } else {
    // Cells of the defender's own need-2 windows make fours: those moves
    // were tried among the combinations.
    addWindowsUpTo(attacker, 2, replySet);
    subtractFrom(replySet, fourCells);
  }
  int replies[kMaxSetMembers];
  const int count = dropForbiddenMoves<rule>(defender, replies, listMembers(replies, replySet));
  LostReplies lost(attacker, poolSets[kMeetingEveryPool + ply], plySets[ply + 1]);
  // Replies just above the last attack node (limit 5) are placed with limit
  // 4: what follows, that node's stones of limit 4 and the leaves, reads no
  // window of need 4 or more, and those are all that a stone of limit 4
  // leaves alone.
  const int fullLimit = std::min(horizon - ply + 2, 6);
  const int limit = fullLimit == 5 ? 4 : fullLimit;
  for (int i = 0; i < count && alpha < beta && !searchStopped; ++i) {
    const int s = replies[i];
    int v;
    if (!attackerHasFour && !doubleFourMayBeForbidden<rule>(attacker) && lost.leavesDoubleFour(s) &&
        !stoneKillsOwnWindow<rule>(defender, s, limit)) {
      // The attack node would count itself and return its mate check's
      // score for a double-four point. A stone that kills windows of its
      // own side is placed: its reordering is its own. Black's double-four
      // point may be forbidden, which only its mate check tells.
      ++searchNodeCount;
      v = -winAt(ply + 4);
      reorderAsAStoneWould(attacker, s, kAttackerReads);
    } else {
      ThreatStoneRecordFor<rule> record;
      placeDefenderStone<rule>(defender, attacker, s, limit, record);
      v = -threatAttackNode<rule>(attacker, defender, -beta, -alpha, ply + 1, horizon, nodeCount, nodeLimit, focus);
      undoDefenderStone<rule>(defender, attacker, record);
    }
    best = std::max(best, v);
    alpha = std::max(alpha, best);
  }
  // Past the reply deadline part of this node went unsearched: only a value
  // that shows the defender safe is still proven; anything else is undecided.
  if (searchStopped) return best > 0 ? best : 0;
  return best;
}

}  // namespace morvel
