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

// A judge's answer line for one position, in the file's form: its number,
// WxH, and every forbidden point as x,y and o, f or t. The judge gets the
// board (the position's number, for what it keeps of it) with the point
// still empty and returns "", "overline", "double four"
// or "double three".
inline std::string renjuAnswerLine(int index, RenjuBoard& board,
                                   const std::function<std::string(RenjuBoard&, int position, int x, int y)>& judge) {
  std::ostringstream line;
  line << index << ' ' << board[0].size() << 'x' << board.size();
  for (std::size_t y = 0; y < board.size(); ++y) {
    for (std::size_t x = 0; x < board[y].size(); ++x) {
      if (board[y][x] != '.') continue;
      const std::string shape = judge(board, index, static_cast<int>(x), static_cast<int>(y));
      if (shape.empty()) continue;
      line << ' ' << x << ',' << y << (shape == "overline" ? 'o' : shape == "double four" ? 'f' : 't');
    }
  }
  return line.str();
}

// The file's seed, position count and the referee's line for each position.
struct RenjuPositionsFile {
  std::uint32_t seed = 0;
  int positions = 0;
  std::vector<std::string> answers;
};

inline RenjuPositionsFile readRenjuPositionsFile(const std::string& path) {
  RenjuPositionsFile file;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("seed ", 0) == 0) {
      std::istringstream words(line);
      std::string seedWord, positionsWord;
      words >> seedWord >> file.seed >> positionsWord >> file.positions;
    } else {
      file.answers.push_back(line);
    }
  }
  return file;
}

// Empty when the judge answers every position as the referee; otherwise the
// first position and point where they differ.
inline std::string firstDifferenceFromReferee(const RenjuPositionsFile& file,
                                              const std::function<std::string(RenjuBoard&, int position, int x, int y)>& judge) {
  RenjuPositions generator(file.seed);
  for (int i = 0; i < file.positions; ++i) {
    RenjuBoard board = generator.next();
    const std::string mine = renjuAnswerLine(i, board, judge);
    const std::string expected = i < static_cast<int>(file.answers.size()) ? file.answers[i] : "(none)";
    if (mine == expected) continue;
    std::istringstream a(mine), b(expected);
    std::string wordA, wordB;
    while (true) {
      const bool moreA = static_cast<bool>(a >> wordA), moreB = static_cast<bool>(b >> wordB);
      if (!moreA && !moreB) break;
      if (moreA && moreB && wordA == wordB) continue;
      // The earlier point in reading order is where they part.
      return "position " + std::to_string(i) + ": the referee has " + (moreB ? wordB : "no more points") +
             ", the judge " + (moreA ? wordA : "no more points") + "\n  referee: " + expected + "\n  judge:   " + mine;
    }
  }
  return "";
}

}  // namespace morvel::testing
