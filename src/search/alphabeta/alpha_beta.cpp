/*
 * Instantiates the plain free-style alpha-beta node from the shared template body.
 */
#include "search/alphabeta/alpha_beta_search.h"

namespace morvel {

MORVEL_ALPHA_BETA_BUILD(false, SearchRule::freeStyle);

}  // namespace morvel
