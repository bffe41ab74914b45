// The warm-up before a WebAssembly engine's first command must leave no
// trace: no board, no line on the output, and the same random draws after
// it as before (an opening move is drawn before any think seeds them).
#include "think/warm_up.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/board.h"
#include "platform/random.h"
#include "think/think.h"

namespace morvel {
namespace {

TEST(WarmUp, LeavesNoBoardNoOutputAndTheRandomDrawsAsTheyWere) {
  installClock(systemClock());
  seedRandom(42);
  const RandomState before = randomState();
  const int expected[3] = {drawRandom(), drawRandom(), drawRandom()};
  setRandomState(before);
  std::ostringstream output;
  thinkOutput = &output;

  warmUp(20);

  EXPECT_FALSE(boardIsSetUp());
  EXPECT_EQ(thinkOutput, &output);
  EXPECT_EQ(output.str(), "");
  for (const int draw : expected) EXPECT_EQ(drawRandom(), draw);
  thinkOutput = nullptr;
}

}  // namespace
}  // namespace morvel
