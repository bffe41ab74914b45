#pragma once
// The bounds of what the command reader keeps of the manager's input: words
// and lines longer than these are consumed whole and flagged or cut, never
// stored past the bound.
#include <cstddef>
#include <string>

namespace morvel {

constexpr std::size_t kCommandWordLimit = 111;
constexpr std::size_t kBoardWordLimit = 123;  // also the argument of START, RECTSTART, TURN
constexpr std::size_t kInfoLineLimit = 123;

struct Word {
  std::string text;
  bool overlong = false;
};

// White space between words; a carriage return counts as white space, so
// CR LF line ends read as LF.
bool isBlank(int c);

}  // namespace morvel
