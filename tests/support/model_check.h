#pragma once
// Recomputes, from the stones alone, what the model must hold, so that tests
// can compare the incrementally kept model with a from-scratch answer.
#include <string>
#include <vector>

namespace morvel::testing {

// stones[c] is '.', 'X' or 'O'. Returns an empty string when the model holds
// exactly the live windows of both sides under their rules (in enumeration
// order, each with its origin and the slots of its empty cells) and a
// consistent slot numbering; otherwise a description of the first difference.
// Reads the window geometry from the board, not from the model: a window of
// a side under exact five is alive only without that side's stone just
// beyond either end.
std::string checkModelAgainstStones(int width, int height, const std::vector<char>& stones);

// The same for a search position: stones holds the real stones and the
// trial stones placed on top of them (all at limit 6). A window of the model
// counts as alive when its need is below 6; every live window of the stones
// must be one of those, with its empty cells' slots as its set and their
// number as its need, and no other window may be alive.
std::string checkTrialPositionAgainstStones(int width, int height, const std::vector<char>& stones);

}  // namespace morvel::testing
