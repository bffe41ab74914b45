#include "search/alphabeta/frontier_search.h"

namespace morvel {

template int frontierSearch<false>(SideState&, SideState&, int, int, int, int&);

}  // namespace morvel
