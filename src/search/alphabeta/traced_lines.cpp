// The line-keeping kinds of the alpha-beta and frontier nodes, which only
// a think that reports its line runs. In a file of their own, linked after
// the hot code (see CMakeLists.txt), so that they move none of it.
#include "search/alphabeta/alpha_beta_search.h"
#include "search/alphabeta/frontier_search.h"

namespace morvel {

template int alphaBetaSearch<true>(SideState&, SideState&, int, int, int, int, int&);
template int frontierSearch<true>(SideState&, SideState&, int, int, int, int&);

}  // namespace morvel
