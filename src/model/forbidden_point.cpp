#include "model/forbidden_point.h"

namespace morvel {

namespace {

// A line through the cell, read as far as any shape of the cell can reach:
// a five or a straight four with the cells beyond its ends.
constexpr int kReach = kGridFrame;
constexpr int kLineLength = 2 * kReach + 1;
constexpr int kCentre = kReach;

enum LineCell : unsigned char { kOpen, kOwn, kBlocked };

struct Line {
  unsigned char at[kLineLength];
  int place;  // the grid place of the centre
  int step;
};

void readLine(const StoneGrid& grid, int place, int step, unsigned char black, Line& line) {
  line.place = place;
  line.step = step;
  for (int k = 0; k < kLineLength; ++k) {
    const unsigned char stone = grid.atPlace(place + (k - kCentre) * step);
    line.at[k] = stone == kNoStone ? kOpen : stone == black ? kOwn : kBlocked;
  }
}

int runThroughCentre(const Line& line) {
  int begin = kCentre, end = kCentre;
  while (begin > 0 && line.at[begin - 1] == kOwn) --begin;
  while (end < kLineLength - 1 && line.at[end + 1] == kOwn) ++end;
  return end - begin + 1;
}

// Black stones other than the one at place within four places of it along
// step: the most that a four or a three through it can use. Read straight
// from the grid, before any line is, since most cells stop here.
int blackNear(const StoneGrid& grid, int place, int step, unsigned char black) {
  int n = 0;
  for (int k = 1; k <= 4; ++k) n += (grid.atPlace(place + k * step) == black) + (grid.atPlace(place - k * step) == black);
  return n;
}

// The fours through the centre: windows of five with four own stones and
// one open cell whose filling makes exactly five, counted by their stones.
int foursThroughCentre(const Line& line) {
  unsigned stoneSets[kReach];
  int count = 0;
  for (int begin = kCentre - 4; begin <= kCentre; ++begin) {
    int own = 0, open = 0;
    unsigned stones = 0;
    for (int k = begin; k < begin + 5; ++k) {
      if (line.at[k] == kOwn) {
        ++own;
        stones |= 1u << k;
      } else if (line.at[k] == kOpen) {
        ++open;
      }
    }
    if (own != 4 || open != 1) continue;
    if (line.at[begin - 1] == kOwn || line.at[begin + 5] == kOwn) continue;
    bool seen = false;
    for (int i = 0; i < count; ++i) seen = seen || stoneSets[i] == stones;
    if (!seen) stoneSets[count++] = stones;
  }
  return count;
}

// An unbroken row of four own stones through the centre and place k, with
// open cells at both ends that would each complete exactly five.
bool straightFourThrough(const Line& line, int k) {
  for (int begin = kCentre - 3; begin <= kCentre; ++begin) {
    if (k < begin || k > begin + 3) continue;
    bool row = true;
    for (int i = begin; i < begin + 4; ++i) row = row && line.at[i] == kOwn;
    if (!row) continue;
    if (line.at[begin - 1] != kOpen || line.at[begin + 4] != kOpen) continue;
    if (line.at[begin - 2] == kOwn || line.at[begin + 5] == kOwn) continue;
    return true;
  }
  return false;
}

ForbiddenShape shapeOfPlacedStone(StoneGrid& grid, int place, unsigned char black);

// Own stones in the unbroken row through place (which holds one) along step.
int runAtPlace(const StoneGrid& grid, int place, int step, unsigned char black) {
  int run = 1;
  for (int p = place + step; grid.atPlace(p) == black; p += step) ++run;
  for (int p = place - step; grid.atPlace(p) == black; p -= step) ++run;
  return run;
}

// Whether the open place would turn a three into a straight four: a stone
// there must make no five in any line (that is a win, not a four) and be
// allowed itself.
bool straightFourPointCounts(StoneGrid& grid, int place, unsigned char black) {
  grid.putAtPlace(place, black);
  bool five = false;
  for (int d = 0; d < 4 && !five; ++d) five = runAtPlace(grid, place, kGridSteps[d], black) == 5;
  const bool counts = !five && shapeOfPlacedStone(grid, place, black) == ForbiddenShape::none;
  grid.putAtPlace(place, kNoStone);
  return counts;
}

// Whether one more stone on this line, at a point that counts, would make a
// straight four with the centre: the centre's stone makes a three here.
bool threeThroughCentre(StoneGrid& grid, Line& line, unsigned char black) {
  for (int k = kCentre - 3; k <= kCentre + 3; ++k) {
    if (line.at[k] != kOpen) continue;
    line.at[k] = kOwn;
    const bool straight = straightFourThrough(line, k);
    line.at[k] = kOpen;
    if (straight && straightFourPointCounts(grid, line.place + (k - kCentre) * line.step, black)) return true;
  }
  return false;
}

ForbiddenShape shapeOfPlacedStone(StoneGrid& grid, int place, unsigned char black) {
  int linesOfTwo = 0, mostOnALine = 0;
  for (int d = 0; d < 4; ++d) {
    const int near = blackNear(grid, place, kGridSteps[d], black);
    linesOfTwo += near >= 2;
    mostOnALine = near > mostOnALine ? near : mostOnALine;
  }
  // Two threes or two fours need two lines with two more stones each, or
  // one line with four more; a six needs five more on its line, four of them
  // this close. Most cells have neither and are allowed.
  if (linesOfTwo < 2 && mostOnALine < 4) return ForbiddenShape::none;
  Line lines[4];
  bool overline = false;
  for (int d = 0; d < 4; ++d) {
    readLine(grid, place, kGridSteps[d], black, lines[d]);
    const int run = runThroughCentre(lines[d]);
    // A five wins, whatever else the stone makes.
    if (run == 5) return ForbiddenShape::none;
    overline = overline || run > 5;
  }
  if (overline) return ForbiddenShape::overline;
  int fours = 0;
  bool lineHasFour[4];
  for (int d = 0; d < 4; ++d) {
    const int n = foursThroughCentre(lines[d]);
    lineHasFour[d] = n > 0;
    fours += n;
  }
  if (fours >= 2) return ForbiddenShape::doubleFour;
  // A line that holds a four cannot also hold a three of the same stone.
  int threes = 0;
  for (int d = 0; d < 4 && threes < 2; ++d) {
    if (!lineHasFour[d] && threeThroughCentre(grid, lines[d], black)) ++threes;
  }
  return threes >= 2 ? ForbiddenShape::doubleThree : ForbiddenShape::none;
}

ForbiddenShape shapeAtPlace(StoneGrid& grid, int place, unsigned char black) {
  grid.putAtPlace(place, black);
  const ForbiddenShape shape = shapeOfPlacedStone(grid, place, black);
  grid.putAtPlace(place, kNoStone);
  return shape;
}

}  // namespace

ForbiddenShape forbiddenShape(StoneGrid& grid, int cell, unsigned char black) {
  // A taken cell is no move. The searches may ask about one: past a leaf
  // stone their windows still list its cell as empty, and the test must not
  // put a stone there and then take it away.
  const int place = grid.placeOf(cell);
  if (grid.atPlace(place) != kNoStone) return ForbiddenShape::none;
  return shapeAtPlace(grid, place, black);
}

std::string_view forbiddenShapeName(ForbiddenShape shape) {
  switch (shape) {
    case ForbiddenShape::overline: return "overline";
    case ForbiddenShape::doubleFour: return "double four";
    case ForbiddenShape::doubleThree: return "double three";
    case ForbiddenShape::none: break;
  }
  return "";
}

}  // namespace morvel
