#pragma once
// Renju's forbidden points: the moves black may not make. A black stone
// that completes exactly five is never forbidden; otherwise it is forbidden
// when it makes six or more in a row, two fours at once, or two threes at
// once. A four is four stones in a window of five whose empty cell would
// complete exactly five (the two windows of an unbroken _XXXX_ hold the same
// four stones and make one four); a three is a line where one more stone
// makes a straight four (an unbroken row of four whose both ends complete
// exactly five), at a point where a stone makes no five in any line (a five
// is a win, not a four) and is not itself forbidden.
#include <string_view>

#include "model/stone_grid.h"

namespace morvel {

enum class ForbiddenShape : unsigned char { none, overline, doubleFour, doubleThree };

// What a stone of black (a StoneCode) on the empty cell would make, as far
// as forbidding goes; none for a taken cell. The grid is changed while the
// test runs and restored.
ForbiddenShape forbiddenShape(StoneGrid& grid, int cell, unsigned char black);

inline bool isForbidden(StoneGrid& grid, int cell, unsigned char black) {
  return forbiddenShape(grid, cell, black) != ForbiddenShape::none;
}

// "overline", "double four", "double three"; empty for none.
std::string_view forbiddenShapeName(ForbiddenShape shape);

}  // namespace morvel
