#pragma once
// The hand-made positions of tests/support/renju_fixtures.txt, one for each
// rule of the convention on black's forbidden points, which every judge of
// them reads.
#include <fstream>
#include <string>
#include <vector>

#include "support/renju_reference.h"

namespace morvel::testing {

struct RenjuFixture {
  std::string name;
  std::string shape;  // "" for none, else "overline", "double four", "double three"
  RenjuBoard board;   // the point asked about is empty
  int x = -1, y = -1;
};

inline std::vector<RenjuFixture> readRenjuFixtures(const std::string& path) {
  std::vector<RenjuFixture> fixtures;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) == 0) continue;
    if (line.rfind("== ", 0) == 0) {
      fixtures.push_back(RenjuFixture{line.substr(3), "", {}, -1, -1});
    } else if (fixtures.empty() || line.empty()) {
      continue;
    } else if (line.rfind("shape: ", 0) == 0) {
      fixtures.back().shape = line.substr(7) == "none" ? "" : line.substr(7);
    } else {
      RenjuFixture& f = fixtures.back();
      const std::size_t star = line.find('*');
      if (star != std::string::npos) {
        f.x = static_cast<int>(star);
        f.y = static_cast<int>(f.board.size());
        line[star] = '.';
      }
      f.board.push_back(line);
    }
  }
  return fixtures;
}

}  // namespace morvel::testing
