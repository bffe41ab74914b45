#pragma once
// Renju's forbidden points, written as plainly as the rule reads and sharing
// nothing with the engine's test: a board of rows, stones placed and taken
// back, every window and every row of four looked at one by one.
#include <string>
#include <vector>

namespace morvel::testing {

// rows[y][x]: 'B' black, 'W' white, '.' empty.
using RenjuBoard = std::vector<std::string>;

// What a black stone on the empty point x, y would be forbidden as:
// "overline", "double four", "double three", or "" when it is allowed.
std::string referenceForbidden(RenjuBoard& board, int x, int y);

}  // namespace morvel::testing
