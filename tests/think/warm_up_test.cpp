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
  for (const GameRule rule : {GameRule::freeStyle, GameRule::exactFive, GameRule::renju}) {
    installClock(systemClock());
    seedRandom(42);
    const RandomState before = randomState();
    const int expected[3] = {drawRandom(), drawRandom(), drawRandom()};
    setRandomState(before);
    std::ostringstream output;
    thinkOutput = &output;

    warmUp(20, rule);

    EXPECT_FALSE(boardIsSetUp());
    EXPECT_EQ(thinkOutput, &output);
    EXPECT_EQ(output.str(), "");
    for (const int draw : expected) EXPECT_EQ(drawRandom(), draw);
    thinkOutput = nullptr;
  }
  // A game set up afterwards starts under free style, whatever was warmed up.
  setupBoard(9, 9);
  EXPECT_EQ(sideX.rule, WindowRule::freeStyle);
  EXPECT_EQ(sideO.rule, WindowRule::freeStyle);
  EXPECT_FALSE(sideX.hasForbiddenPoints);
  releaseBoard();
}

}  // namespace
}  // namespace morvel
