// The forced-win search under exact five and renju, linked after the hot code (see
// CMakeLists.txt) so that it moves none of free style's.
#include "search/threats/attack_node_body.h"
#include "search/threats/defence_node_body.h"
#include "search/threats/threat_search_body.h"

namespace morvel {

MORVEL_THREAT_SEARCH_BUILD(SearchRule::exactFive);
MORVEL_DEFENCE_NODE_BUILD(SearchRule::exactFive);
MORVEL_ATTACK_NODE_BUILD(SearchRule::exactFive);
MORVEL_THREAT_SEARCH_BUILD(SearchRule::renju);
MORVEL_DEFENCE_NODE_BUILD(SearchRule::renju);
MORVEL_ATTACK_NODE_BUILD(SearchRule::renju);

}  // namespace morvel
