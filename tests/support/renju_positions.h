#pragma once
// The random positions of tests/support/renju_positions.txt, on which every
// judge of renju's forbidden points must give the same answers, and the
// summary line of the answers that the file holds.
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/renju_reference.h"

namespace morvel::testing {

class RenjuPositions {
 public:
  explicit RenjuPositions(std::uint32_t seed) : x_(seed) {}

  // The next position: rows of 'B', 'W' and '.'.
  RenjuBoard next() {
    const int width = 5 + static_cast<int>(step() % 17), height = 5 + static_cast<int>(step() % 17);
    const int black = 15 + static_cast<int>(step() % 31), white = 5 + static_cast<int>(step() % 21);
    const int span = 5 + static_cast<int>(step() % 7);
    const int left = width > span ? (width - span) / 2 : 0, top = height > span ? (height - span) / 2 : 0;
    RenjuBoard board(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (int y = top; y < height && y < top + span; ++y) {
      for (int x = left; x < width && x < left + span; ++x) {
        const int roll = static_cast<int>(step() % 100);
        board[y][x] = roll < black ? 'B' : roll < black + white ? 'W' : '.';
      }
    }
    return board;
  }

 private:
  std::uint32_t step() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return x_;
  }
  std::uint32_t x_;
};

// The summary of a judge's answers (0 allowed, 1 overline, 2 double four, 3
// double three) at every empty point of the file's positions, in its form.
// The judge is asked about point x, y of position number `position`.
inline std::string renjuDigest(std::uint32_t seed, int positions,
                               const std::function<int(RenjuBoard&, int position, int x, int y)>& judge) {
  RenjuPositions generator(seed);
  long counts[4] = {};
  std::uint32_t fnv = 2166136261u;
  for (int i = 0; i < positions; ++i) {
    RenjuBoard board = generator.next();
    for (std::size_t y = 0; y < board.size(); ++y) {
      for (std::size_t x = 0; x < board[y].size(); ++x) {
        if (board[y][x] != '.') continue;
        const int answer = judge(board, i, static_cast<int>(x), static_cast<int>(y));
        ++counts[answer];
        fnv = (fnv ^ static_cast<std::uint32_t>(answer)) * 16777619u;
      }
    }
  }
  std::ostringstream line;
  line << "digest points " << counts[0] + counts[1] + counts[2] + counts[3] << " overline " << counts[1]
       << " double-four " << counts[2] << " double-three " << counts[3] << " fnv " << fnv;
  return line.str();
}

// The file's seed, position count and digest line.
struct RenjuPositionsFile {
  std::uint32_t seed = 0;
  int positions = 0;
  std::string digest;
};

inline RenjuPositionsFile readRenjuPositionsFile(const std::string& path) {
  RenjuPositionsFile file;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("seed ", 0) == 0) {
      std::istringstream words(line);
      std::string seedWord, positionsWord;
      words >> seedWord >> file.seed >> positionsWord >> file.positions;
    }
    if (line.rfind("digest ", 0) == 0) file.digest = line;
  }
  return file;
}

}  // namespace morvel::testing
