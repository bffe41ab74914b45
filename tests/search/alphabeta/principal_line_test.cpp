// The line-keeping twin of the alpha-beta search must be the same search:
// on random positions, at both widths and several depths, it returns the
// same score and best move after the same number of nodes, and its line is
// one of free, distinct slots that starts with the best move whenever a move
// raised alpha.
#include "search/alphabeta/principal_line.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "search/alphabeta/alpha_beta.h"
#include "search/kernel/node_counter.h"
#include "platform/random.h"
#include "search/kernel/stop_signal.h"
#include "support/random_position.h"

namespace morvel {
namespace {

TEST(PrincipalLine, TheTracingSearchIsTheSameSearch) {
  std::mt19937 rng(2026);
  armDeadline(std::numeric_limits<Ticks>::max());
  int raised = 0;
  for (int position = 0; position < 40; ++position) {
    testing::loadRandomPosition(rng, 9 + static_cast<int>(rng() % 7), 9 + static_cast<int>(rng() % 7));
    for (const int width : {4, 12}) {
      for (const int maxPly : {4, 6}) {
        searchWidth = width;
        const int alpha = -10000, beta = 10000;
        int plainBest = -1, tracedBest = -1;
        // The evaluation draws random numbers: both searches draw the same.
        seedRandom(static_cast<std::uint32_t>(position));
        const auto before = searchNodeCount;
        const int plain = alphaBetaNode(sideX, sideO, 1, maxPly, alpha, beta, plainBest);
        const auto plainNodes = searchNodeCount - before;
        seedRandom(static_cast<std::uint32_t>(position));
        const int traced = alphaBetaNodeTracingLine(sideX, sideO, 1, maxPly, alpha, beta, tracedBest);
        const auto tracedNodes = searchNodeCount - before - plainNodes;
        ASSERT_EQ(traced, plain) << "position " << position;
        ASSERT_EQ(tracedBest, plainBest) << "position " << position;
        ASSERT_EQ(tracedNodes, plainNodes) << "position " << position;
        const int end = principalLines.end[1];
        ASSERT_LE(end, maxPly);
        std::set<int> seen;
        for (int i = 1; i < end; ++i) {
          const int slot = principalLines.moves[1][i];
          EXPECT_TRUE(slot >= 0 && slot < freeSlotCount) << slot;
          EXPECT_TRUE(seen.insert(slot).second) << "a slot twice in the line";
        }
        if (end > 1) {
          EXPECT_EQ(principalLines.moves[1][1], tracedBest);
          ++raised;
        }
      }
    }
  }
  searchWidth = 4;
  releaseBoard();
  EXPECT_GT(raised, 40) << "most searches find a line";
}

}  // namespace
}  // namespace morvel
