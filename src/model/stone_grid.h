#pragma once
// Which stone stands on each cell. The searches never read it: their model
// is the window sets. Renju's forbidden points are shapes of stones on
// lines (a three that would become a straight four, two fours at once), and
// those need the stones themselves.
#include "model/board.h"

namespace morvel {

enum StoneCode : unsigned char { kNoStone = 0, kStoneX = 1, kStoneO = 2 };

struct StoneGrid {
  int width = 0;
  int height = 0;
  unsigned char at[kMaxCells] = {};
};

inline StoneCode stoneCodeOf(char letter) { return letter == 'X' ? kStoneX : kStoneO; }

// The model's stones: emptied by setupBoard, filled by applyMove, and under
// renju by the trial stones of the searches as well.
inline StoneGrid stoneGrid;

}  // namespace morvel
