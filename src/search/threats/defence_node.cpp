/*
 * Builds the forced-win search's defence node for the free-style rule from the shared body header.
 */
#include "search/threats/defence_node_body.h"

namespace morvel {

MORVEL_DEFENCE_NODE_BUILD(SearchRule::freeStyle);

}  // namespace morvel
