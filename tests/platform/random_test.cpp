#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvel {
namespace {

std::vector<int> draws(std::uint32_t seed, int count) {
  seedRandom(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(drawRandom());
  return out;
}

// A seed fixes the sequence on every platform; the values are non-negative
// and spread over all five residues that the engine reduces them to.
TEST(Random, SeedFixesTheSequence) {
  const auto a = draws(20261212, 1000);
  EXPECT_EQ(a, draws(20261212, 1000));
  EXPECT_NE(a, draws(20261213, 1000));
  int residues[5] = {};
  for (int v : a) {
    ASSERT_GE(v, 0);
    ++residues[v % 5];
  }
  for (int r : residues) EXPECT_GT(r, 150);
  // The same numbers on every platform and standard library.
  EXPECT_EQ(draws(1, 3), (std::vector<int>{1108051465, 951610359, 1534583541}));
}

}  // namespace
}  // namespace morvel
