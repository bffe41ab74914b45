#pragma once
// Fixed benchmark positions, the same boards on every run and machine.
#include <string>
#include <vector>

#include "model/board.h"
#include "model/game_rule.h"

namespace morvel::bench {

struct BenchPosition {
  std::string name;
  int width;
  int height;
  std::vector<int> cells;  // stones in order, the engine's first; -1 skips a turn
  GameRule rule = GameRule::freeStyle;
  // The letter of black, which only renju reads.
  char black = 'X';
};

const std::vector<BenchPosition>& benchPositions();

// Positions with a forced win by continuous threats, of several lengths.
const std::vector<BenchPosition>& threatPositions();

// Positions placed for paths of the search that the others miss: board
// shapes, edges, slot counts and thresholds.
const std::vector<BenchPosition>& pathPositions();

// The rules other than free style, by the name their figures go under in
// bench/expected-figures.txt, each with its positions.
struct RuleBench {
  std::string name;
  std::vector<BenchPosition> positions;
};
const std::vector<RuleBench>& ruleBenches();

// Sets up the model and plays the position's stones; the engine ('X')
// plays the even-numbered stones.
void loadBenchPosition(const BenchPosition& position);

// Median of the runs of a timed operation.
double median(std::vector<double> values);

}  // namespace morvel::bench
