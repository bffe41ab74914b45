#pragma once
// Proof search for a forced win of the attacker by an unbroken sequence of
// threats (fours and double-four points), deepened two plies at a time and
// bounded by a node budget. A positive result is a proven mate score; 0
// means nothing was proven.
#include "model/board.h"
#include "search/kernel/search_rule.h"

namespace morvel {

// At ply 0 bestMove receives the first move that raised alpha, so after a
// positive result it holds the winning first move.
template <SearchRule rule = SearchRule::freeStyle>
int threatSearch(SideState& attacker, SideState& defender, int alpha, int beta, int ply, int maxPly,
                 int* nodeCount, int nodeLimit, int& bestMove);

// The defender to move after an attacker threat; 666 when the attacker's
// last move threatened nothing.
template <SearchRule rule>
int threatDefenceNode(SideState& defender, SideState& attacker, int alpha, int beta, int ply, int horizon,
                      int* nodeCount, int nodeLimit, const CellSet& focus, const CellSet& earlierFourCells);

// The attacker to move again after a defender reply; -666 when it has no
// threat to make, 0 once the node budget is spent.
template <SearchRule rule>
int threatAttackNode(SideState& attacker, SideState& defender, int alpha, int beta, int ply, int horizon,
                     int* nodeCount, int nodeLimit, const CellSet& focus);

#define MORVEL_THREAT_SEARCH_BUILD(rule) \
  template int threatSearch<rule>(SideState&, SideState&, int, int, int, int, int*, int, int&)
#define MORVEL_DEFENCE_NODE_BUILD(rule)                                                               \
  template int threatDefenceNode<rule>(SideState&, SideState&, int, int, int, int, int*, int, const CellSet&, \
                                       const CellSet&)
#define MORVEL_ATTACK_NODE_BUILD(rule) \
  template int threatAttackNode<rule>(SideState&, SideState&, int, int, int, int, int*, int, const CellSet&)
extern MORVEL_THREAT_SEARCH_BUILD(SearchRule::freeStyle);
extern MORVEL_DEFENCE_NODE_BUILD(SearchRule::freeStyle);
extern MORVEL_ATTACK_NODE_BUILD(SearchRule::freeStyle);
extern MORVEL_THREAT_SEARCH_BUILD(SearchRule::exactFive);
extern MORVEL_DEFENCE_NODE_BUILD(SearchRule::exactFive);
extern MORVEL_ATTACK_NODE_BUILD(SearchRule::exactFive);
extern MORVEL_THREAT_SEARCH_BUILD(SearchRule::renju);
extern MORVEL_DEFENCE_NODE_BUILD(SearchRule::renju);
extern MORVEL_ATTACK_NODE_BUILD(SearchRule::renju);

// Deepest horizon: attacker nodes use the scratch set one ply below their own.
constexpr int kMaxThreatPly = kPlySetCount - 2;
// Pool sets from here on hold one set per open threat-search ply.
constexpr int kFourCellsPool = 222;
// And from here on the cells that meet every double-four pair of the
// attacker at a defence node, one set per ply.
constexpr int kMeetingEveryPool = kFourCellsPool + kPlySetCount;

}  // namespace morvel
