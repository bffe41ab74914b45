/*
 * Instantiates the plain free-style frontier node from the shared template body.
 */
#include "search/alphabeta/frontier_search.h"

namespace morvel {

MORVEL_FRONTIER_BUILD(false, SearchRule::freeStyle);

}  // namespace morvel
