/*
 * Instantiates the free-style forced-win search entry from its shared body.
 */
#include "search/threats/threat_search_body.h"

namespace morvel {

MORVEL_THREAT_SEARCH_BUILD(SearchRule::freeStyle);

}  // namespace morvel
