/*
 * Compares both sides' incremental model with a board given as one letter per cell ('X', 'O' or
 * '.', indexed x + y * width), returning the first difference as text, or an empty string when
 * none is found. The full check first requires the slot maps to cover exactly the slotted empty
 * cells. It then requires each side to hold its live windows, in enumeration order, with exact
 * sets and zeroed spare words. The trial check is for positions with trial stones standing: a dead
 * window may stay if its need is 6 or more, and a live window's need must equal its empty cells.
 */
#include "support/model_check.h"

#include <sstream>
#include <utility>

#include "model/board.h"

namespace morvel::testing {

namespace {

// Whether a stone of letter stands just beyond either end of the five cells.
bool stretchedBy(const int cells[5], int width, int height, const std::vector<char>& stones, char letter) {
  // The step from the first cell to the second, used to look one cell past each end.
  const int dx = cells[1] % width - cells[0] % width, dy = cells[1] / width - cells[0] / width;
  // One step back from cells[0] and one forward from cells[4]; a neighbour off the board counts as
  // no stone.
  for (const auto& [c, sign] : {std::pair{cells[0], -1}, std::pair{cells[4], 1}}) {
    const int x = c % width + sign * dx, y = c / width + sign * dy;
    if (x >= 0 && x < width && y >= 0 && y < height && stones[x + y * width] == letter) return true;
  }
  return false;
}

bool aliveFor(char letter, WindowRule rule, const int cells[5], int width, int height,
              const std::vector<char>& stones);

std::string checkSide(const SideState& side, char letter, int width, int height,
                      const std::vector<char>& stones) {
  // Counts the live windows met so far; it must equal the model's index, because the model holds
  // live windows in enumeration order with no gaps.
  int index = 0;
  for (int w = 0; w < windowCountFor(width, height); ++w) {
    int cells[5];
    windowCells(w, width, height, cells);
    if (!aliveFor(letter, side.rule, cells, width, height, stones)) continue;
    // Written only for a difference: a stream a window would cost more than
    // the whole check.
    const auto where = [&] {
      std::ostringstream text;
      text << "side " << letter << " window " << index << " (enumerated " << w << ")";
      return text.str();
    };
    if (index >= side.windowCount) return where() + ": missing";
    if (side.windowOrigin[index] != w) return where() + ": origin " + std::to_string(side.windowOrigin[index]);
    const CellSet& set = side.windows[index];
    int expected = 0;
    for (int c : cells) {
      if (stones[c] != '.') continue;
      ++expected;
      // Every empty cell of a live window must keep its slot.
      if (!cellHasSlot(c)) return where() + ": empty cell without slot";
      if (!hasMember(set, cellToSlot[c])) return where() + ": lacks an empty cell";
    }
    // With each empty cell's slot already found, an equal count leaves no room for other members.
    if (countMembers(set) != expected) return where() + ": holds extra members";
    for (int i = set.wordCount; i < side.windowStride; ++i) {
      if (set.words[i] != 0) return where() + ": word past the slots in use or spare word written";
    }
    ++index;
  }
  // Fewer live windows on the board than the model holds.
  if (index != side.windowCount) return std::string("side ") + letter + ": too many windows";
  return {};
}

// Whether window w (enumerated) is alive for letter on these stones.
bool aliveFor(char letter, WindowRule rule, const int cells[5], int width, int height,
              const std::vector<char>& stones) {
  const char enemy = letter == 'X' ? 'O' : 'X';
  for (int i = 0; i < 5; ++i) {
    if (stones[cells[i]] == enemy) return false;
  }
  // Under exactFive, an own stone just past either end also kills the window; under other rules
  // only an enemy stone does.
  return rule != WindowRule::exactFive || !stretchedBy(cells, width, height, stones, letter);
}

std::string checkTrialSide(const SideState& side, char letter, int width, int height,
                           const std::vector<char>& stones) {
  const int all = windowCountFor(width, height);
  // Maps each enumerated window to its model index, or to -1 when the model lacks it.
  std::vector<int> modelIndex(static_cast<std::size_t>(all), -1);
  for (int w = 0; w < side.windowCount; ++w) modelIndex[side.windowOrigin[w]] = w;
  for (int origin = 0; origin < all; ++origin) {
    int cells[5];
    windowCells(origin, width, height, cells);
    const bool alive = aliveFor(letter, side.rule, cells, width, height, stones);
    const int w = modelIndex[origin];
    const std::string where = std::string("side ") + letter + " window " + std::to_string(origin);
    if (w < 0) {
      if (alive) return where + ": alive but not in the model";
      continue;
    }
    if (!alive) {
      // A dead window may stay in the model only with a need of 6 or more.
      if (side.need[w] < 6) return where + ": dead but has need " + std::to_string(side.need[w]);
      continue;
    }
    int empty = 0;
    for (int c : cells) {
      if (stones[c] != '.') continue;
      ++empty;
      if (!cellHasSlot(c) || !hasMember(side.windows[w], cellToSlot[c])) return where + ": lacks an empty cell";
    }
    // The need is the number of empty cells, e.g. three own stones and two empty cells give need
    // 2.
    if (side.need[w] != empty) return where + ": need " + std::to_string(side.need[w]) + ", " + std::to_string(empty) + " empty";
    if (countMembers(side.windows[w]) != empty) return where + ": holds extra members";
  }
  return {};
}

}  // namespace

std::string checkTrialPositionAgainstStones(int width, int height, const std::vector<char>& stones) {
  std::string problem = checkTrialSide(sideX, 'X', width, height, stones);
  if (problem.empty()) problem = checkTrialSide(sideO, 'O', width, height, stones);
  return problem;
}

std::string checkModelAgainstStones(int width, int height, const std::vector<char>& stones) {
  // Cells in no live window may have left the slot space; the others may not
  // (the window check below insists on their slots).
  int slotted = 0;
  // Each empty cell that still has a slot adds one.
  for (int c = 0; c < width * height; ++c) slotted += stones[c] == '.' && cellHasSlot(c);
  if (slotted != freeSlotCount) return "freeSlotCount differs from the empty cells with a slot";
  for (int s = 0; s < freeSlotCount; ++s) {
    const int c = slotToCell[s];
    // Each slot in use must name an empty cell on the board whose cellToSlot points back to it.
    if (c < 0 || c >= width * height || stones[c] != '.' || cellToSlot[c] != s) {
      return "slot " + std::to_string(s) + " is not an empty cell mapped back to it";
    }
  }
  // O is checked only when X shows no difference.
  std::string problem = checkSide(sideX, 'X', width, height, stones);
  if (problem.empty()) problem = checkSide(sideO, 'O', width, height, stones);
  return problem;
}

}  // namespace morvel::testing
