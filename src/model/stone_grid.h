#pragma once
// Which stone stands on each cell. The searches never read it: their model
// is the window sets. Renju's forbidden points are shapes of stones on
// lines (a three that would become a straight four, two fours at once), and
// those need the stones themselves.
#include "model/board.h"

namespace morvel {

enum StoneCode : unsigned char { kNoStone = 0, kStoneX = 1, kStoneO = 2, kOffBoard = 3 };

// The board inside a frame of off-board places as wide as any shape of
// stones reaches (five to each side), on rows of a fixed length: a line
// through any cell is read at fixed steps without a test for the edges.
constexpr int kGridFrame = 5;
constexpr int kGridStride = kMaxBoardSide + 2 * kGridFrame;
constexpr int kGridPlaces = kGridStride * kGridStride;
// One step along each line: a row, a column, a diagonal, an anti-diagonal.
constexpr int kGridSteps[4] = {1, kGridStride, kGridStride + 1, 1 - kGridStride};

class StoneGrid {
 public:
  StoneGrid() = default;
  StoneGrid(int width, int height) { reset(width, height); }

  // An empty width x height board.
  void reset(int width, int height) {
    width_ = width;
    for (unsigned char& p : places_) p = kOffBoard;
    for (int c = 0; c < width * height; ++c) {
      placeOf_[c] = (c % width + kGridFrame) + (c / width + kGridFrame) * kGridStride;
      places_[placeOf_[c]] = kNoStone;
    }
  }

  int width() const { return width_; }
  int placeOf(int cell) const { return placeOf_[cell]; }
  unsigned char at(int cell) const { return places_[placeOf_[cell]]; }
  void put(int cell, unsigned char stone) { places_[placeOf_[cell]] = stone; }
  unsigned char atPlace(int place) const { return places_[place]; }
  void putAtPlace(int place, unsigned char stone) { places_[place] = stone; }

 private:
  int width_ = 0;
  int placeOf_[kMaxCells] = {};
  unsigned char places_[kGridPlaces] = {};
};

inline StoneCode stoneCodeOf(char letter) { return letter == 'X' ? kStoneX : kStoneO; }

// The model's stones: emptied by setupBoard, filled by applyMove, and under
// renju by the trial stones of the searches as well.
inline StoneGrid stoneGrid;

}  // namespace morvel
