// Every kind of the alpha-beta search but free style's plain one: the
// line-keeping kind, which only a think that reports its line runs, and the
// builds of exact five and renju. In a file of their own, linked after the hot code (see
// CMakeLists.txt), so that they move none of it.
#include "search/alphabeta/alpha_beta_search.h"
#include "search/alphabeta/frontier_search.h"
#include "search/alphabeta/quiescence_search.h"

namespace morvel {

MORVEL_ALPHA_BETA_BUILD(true, SearchRule::freeStyle);
MORVEL_FRONTIER_BUILD(true, SearchRule::freeStyle);

MORVEL_ALPHA_BETA_BUILD(false, SearchRule::exactFive);
MORVEL_ALPHA_BETA_BUILD(true, SearchRule::exactFive);
MORVEL_FRONTIER_BUILD(false, SearchRule::exactFive);
MORVEL_FRONTIER_BUILD(true, SearchRule::exactFive);
template int quiescenceNode<SearchRule::exactFive>(SideState&, SideState&, int, int, int, int);
template int quiescenceAfterStone<SearchRule::exactFive>(SideState&, SideState&, int, int, int, int);

MORVEL_ALPHA_BETA_BUILD(false, SearchRule::renju);
MORVEL_ALPHA_BETA_BUILD(true, SearchRule::renju);
MORVEL_FRONTIER_BUILD(false, SearchRule::renju);
MORVEL_FRONTIER_BUILD(true, SearchRule::renju);
template int quiescenceNode<SearchRule::renju>(SideState&, SideState&, int, int, int, int);
template int quiescenceAfterStone<SearchRule::renju>(SideState&, SideState&, int, int, int, int);

}  // namespace morvel
