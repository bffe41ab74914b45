#include "support/renju_reference.h"

#include <algorithm>
#include <set>
#include <utility>

namespace morvel::testing {

namespace {

using Point = std::pair<int, int>;
const int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

bool onBoard(const RenjuBoard& b, int x, int y) {
  return y >= 0 && y < static_cast<int>(b.size()) && x >= 0 && x < static_cast<int>(b[0].size());
}

char at(const RenjuBoard& b, int x, int y) { return onBoard(b, x, y) ? b[y][x] : '#'; }

// Black stones in an unbroken row through x, y along the step.
int blackRow(const RenjuBoard& b, int x, int y, int dx, int dy) {
  if (at(b, x, y) != 'B') return 0;
  int n = 1;
  for (int i = 1; at(b, x + i * dx, y + i * dy) == 'B'; ++i) ++n;
  for (int i = 1; at(b, x - i * dx, y - i * dy) == 'B'; ++i) ++n;
  return n;
}

// Black on the empty point would make exactly five along the step.
bool completesExactFive(RenjuBoard& b, int x, int y, int dx, int dy) {
  if (at(b, x, y) != '.') return false;
  b[y][x] = 'B';
  const bool five = blackRow(b, x, y, dx, dy) == 5;
  b[y][x] = '.';
  return five;
}

// Every four that contains x, y: the four stones of each window of five
// with one empty point that would complete exactly five.
std::set<std::vector<Point>> foursThrough(RenjuBoard& b, int x, int y) {
  std::set<std::vector<Point>> fours;
  for (const auto& s : kSteps) {
    for (int back = 0; back < 5; ++back) {
      const int x0 = x - back * s[0], y0 = y - back * s[1];
      std::vector<Point> stones;
      std::vector<Point> empty;
      bool white = false;
      for (int i = 0; i < 5; ++i) {
        const int cx = x0 + i * s[0], cy = y0 + i * s[1];
        const char c = at(b, cx, cy);
        if (c == 'B') stones.push_back({cx, cy});
        if (c == '.') empty.push_back({cx, cy});
        if (c == 'W' || c == '#') white = true;
      }
      if (white || stones.size() != 4 || empty.size() != 1) continue;
      if (!completesExactFive(b, empty[0].first, empty[0].second, s[0], s[1])) continue;
      std::sort(stones.begin(), stones.end());
      fours.insert(stones);
    }
  }
  return fours;
}

// A straight four along the step through both points: four black stones in
// an unbroken row, with an empty point at each end where black would
// complete exactly five.
bool straightFourThrough(RenjuBoard& b, Point p, Point q, int dx, int dy) {
  for (int back = 0; back < 4; ++back) {
    const int x0 = p.first - back * dx, y0 = p.second - back * dy;
    bool row = true, holdsQ = false;
    for (int i = 0; i < 4; ++i) {
      const int cx = x0 + i * dx, cy = y0 + i * dy;
      row = row && at(b, cx, cy) == 'B';
      holdsQ = holdsQ || (cx == q.first && cy == q.second);
    }
    if (!row || !holdsQ) continue;
    if (completesExactFive(b, x0 - dx, y0 - dy, dx, dy) && completesExactFive(b, x0 + 4 * dx, y0 + 4 * dy, dx, dy)) {
      return true;
    }
  }
  return false;
}

// Black on the empty point would make exactly five in some line.
bool makesFive(RenjuBoard& b, int x, int y) {
  for (const auto& s : kSteps) {
    if (completesExactFive(b, x, y, s[0], s[1])) return true;
  }
  return false;
}

// Lines through x, y (holding a black stone) on which one more black stone
// makes a straight four with it, where that stone makes no five (a win, not
// a four) and is itself allowed.
int threesThrough(RenjuBoard& b, int x, int y) {
  int threes = 0;
  for (const auto& s : kSteps) {
    bool three = false;
    for (int i = -4; i <= 4 && !three; ++i) {
      const int px = x + i * s[0], py = y + i * s[1];
      if (i == 0 || at(b, px, py) != '.') continue;
      b[py][px] = 'B';
      const bool straight = straightFourThrough(b, {x, y}, {px, py}, s[0], s[1]);
      b[py][px] = '.';
      three = straight && !makesFive(b, px, py) && referenceForbidden(b, px, py).empty();
    }
    if (three) ++threes;
  }
  return threes;
}

}  // namespace

std::string referenceForbidden(RenjuBoard& b, int x, int y) {
  b[y][x] = 'B';
  std::string shape;
  bool five = false, overline = false;
  for (const auto& s : kSteps) {
    const int n = blackRow(b, x, y, s[0], s[1]);
    five = five || n == 5;
    overline = overline || n > 5;
  }
  if (five) {
    shape = "";
  } else if (overline) {
    shape = "overline";
  } else if (foursThrough(b, x, y).size() >= 2) {
    shape = "double four";
  } else if (threesThrough(b, x, y) >= 2) {
    shape = "double three";
  }
  b[y][x] = '.';
  return shape;
}

}  // namespace morvel::testing
