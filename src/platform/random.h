#pragma once
// A small seedable generator of our own, so that a fixed seed gives the same
// games on every platform and standard library.
#include <cstdint>

namespace morvel {

void seedRandom(std::uint32_t seed);

// The generator's whole state, to put back after work that must leave no
// trace in the draws that follow it.
using RandomState = std::uint64_t;
RandomState randomState();
void setRandomState(RandomState saved);
// A non-negative 31-bit value.
int drawRandom();

}  // namespace morvel
