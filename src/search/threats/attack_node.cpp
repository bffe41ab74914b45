/*
 * Builds the forced-win search's attack node for the free-style rule from the shared body header.
 */
#include "search/threats/attack_node_body.h"

namespace morvel {

MORVEL_ATTACK_NODE_BUILD(SearchRule::freeStyle);

}  // namespace morvel
