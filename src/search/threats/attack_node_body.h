#pragma once
// The body of the forced-win search's attack node, per rule;
// attack_node.cpp instantiates free style's and other_builds.cpp the rest.
// Include only there.
#include <algorithm>

#include "search/kernel/mate_check.h"
#include "search/kernel/node_counter.h"
#include "search/kernel/score.h"
#include "search/kernel/threat_stone.h"
#include "search/kernel/stop_signal.h"
#include "search/kernel/window_sets.h"
#include "search/threats/quiet_attack.h"
#include "search/threats/threat_search.h"

namespace morvel {

// Internal to the file that includes this, as they were when the node had a
// file of its own, so that the compiler treats them as before.
namespace {

// Moves that can make a new threat, or that the defender's threat forces.
inline int listAttackMoves(const SideState& attacker, const SideState& defender, bool threatened, const CellSet& focus,
                    int ply, int* moves) {
  CellSet& set = plySets[ply];
  CellSet& extending = plySets[ply + 1];
  clearSet(set);
  clearSet(extending);
  if (threatened && defender.bucketStart[2] != 0) {
    unionInto(set, defender.windows[defender.rankOrder[0]]);
  } else if (threatened) {
    // Against a double-four point: any four, or a cell of the defender's
    // threatening windows that also extends one of the attacker's threes.
    addWindowsUpTo(defender, 2, set);
    for (int p = attacker.bucketStart[3]; p < attacker.bucketStart[4]; ++p) {
      unionInto(extending, attacker.windows[attacker.rankOrder[p]]);
    }
    intersectInto(set, extending);
    addWindowsUpTo(attacker, 2, set);
  } else {
    addWindowsUpTo(attacker, 3, set);
    intersectInto(set, focus);
  }
  return listMembers(moves, set);
}

// The node budget, or the move's deadline, is spent: what follows is not
// searched, and nothing resting on it counts as proven.
inline bool budgetSpent(const int* nodeCount, int nodeLimit) { return *nodeCount >= nodeLimit || deadlinePassed(); }

}  // namespace

template <SearchRule rule>
int threatAttackNode(SideState& attacker, SideState& defender, int alpha, int beta, int ply, int horizon,
                     int* nodeCount, int nodeLimit, const CellSet& focus) {
  ++searchNodeCount;
  const int r = mateCheckFor<rule>(attacker, defender, ply);
  if (r != 0) return r;
  if (ply >= horizon) return alpha;
  // After a zero mate check the quickest win left has its five at ply + 5.
  beta = std::min(beta, winAt(ply + 5));
  if (alpha >= beta) return alpha;
  const bool threatened = mateCheckFor<rule>(defender, attacker, ply) > 0;
  int moves[kMaxSetMembers];
  const int count =
      dropForbiddenMoves<rule>(attacker, moves, listAttackMoves(attacker, defender, threatened, focus, ply, moves));
  if (count == 0) return -kNoThreat;
  int best = -kInfinity;
  if (budgetSpent(nodeCount, nodeLimit)) return 0;
  CellSet& childFocus = plySets[ply];
  CellSet& earlierFourCells = poolSets[kFourCellsPool + ply];
  const int limit = std::min(horizon - ply + 2, 6);
  for (int i = 0; i < count; ++i) {
    const int s = moves[i];
    int v;
    if (!threatened && !stoneMakesThreat(attacker, s) && !stoneKillsOwnWindow<rule>(attacker, s, limit)) {
      // All the defence node would do is count itself and find nothing to
      // answer; most moves of a quiet attacker end so. A stone that kills
      // windows of its own side is placed: its reordering is its own.
      ++searchNodeCount;
      v = -kNoThreat;
      reorderAsAStoneWould(defender, s, kDefenderReads);
    } else {
      ThreatStoneRecordFor<rule> record;
      if (ply < horizon - 2) {
        placeAttackerStone<rule>(attacker, defender, s, limit, record);
        if (threatened) {
          copySet(childFocus, focus);
        } else {
          clearSet(childFocus);
        }
        addWindowsThrough(attacker, s, childFocus);
      } else {
        placeAttackerLeafStone<rule>(attacker, defender, s, record);
      }
      clearSet(earlierFourCells);
      v = -threatDefenceNode<rule>(defender, attacker, -beta, -alpha, ply + 1, horizon, nodeCount, nodeLimit, childFocus,
                             earlierFourCells);
      undoAttackerStone<rule>(attacker, defender, record);
    }
    best = std::max(best, v);
    alpha = std::max(alpha, best);
    if (i + 1 < count && alpha < beta) {
      if (budgetSpent(nodeCount, nodeLimit)) return 0;
      continue;
    }
    break;
  }
  return budgetSpent(nodeCount, nodeLimit) ? 0 : best;
}

}  // namespace morvel
