#include "think/level.h"

#include <cmath>

#include "platform/random.h"
#include "think/think_report.h"

namespace morvel {

namespace {

// A curve that rises slowly at first: the lower levels stay close to one
// another at the bottom, where every ply is a big step for a beginner.
int rising(int strength, int at0, int at100) {
  const double t = strength / 100.0;
  return at0 + static_cast<int>((at100 - at0) * t * t);
}

int even(int plies) { return plies - plies % 2; }

}  // namespace

Level levelFor(int strength) {
  if (strength >= kFullStrength) return {0, 28, 24, 100, 1, 0};
  const int s = strength < 0 ? 0 : strength;
  return {rising(s, 4, 14), even(rising(s, 6, 28)), even(rising(s, 4, 24)), rising(s, 10, 100),
          2 + (kFullStrength - s) / 25, 10 + 2 * (kFullStrength - s)};
}

int chooseLine(const int* scores, int count, int temperature) {
  if (count <= 1 || scores[0] > kDecidedLine) return 0;
  double weights[16];
  double total = 0;
  for (int i = 0; i < count && i < 16; ++i) {
    // A forced loss is played only when every line is one (line 0 then).
    const bool lost = scores[i] < -kDecidedLine;
    weights[i] = lost ? 0.0 : std::exp(static_cast<double>(scores[i] - scores[0]) / temperature);
    total += weights[i];
  }
  if (total <= 0) return 0;
  const double draw = total * static_cast<double>(drawRandom() % 1000000) / 1000000.0;
  double sum = 0;
  for (int i = 0; i < count && i < 16; ++i) {
    sum += weights[i];
    if (draw < sum) return i;
  }
  return 0;
}

}  // namespace morvel
