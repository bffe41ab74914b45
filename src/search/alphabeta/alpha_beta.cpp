#include "search/alphabeta/alpha_beta_search.h"

namespace morvel {

template int alphaBetaSearch<false>(SideState&, SideState&, int, int, int, int, int&);

}  // namespace morvel
