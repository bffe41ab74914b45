// Renju's mate check: black cannot block where it may not play, and wins by
// two fours at once only where that is a straight four.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/apply_move.h"
#include "search/kernel/mate_check.h"
#include "search/kernel/score.h"
#include "think/search_state.h"

namespace morvel {
namespace {

// A diagram of 'X' (black) and 'O' (white) stones under renju; the checks
// read the model with black to move.
void loadRenju(int width, int height, std::initializer_list<const char*> rows) {
  setupBoard(width, height);
  setWindowRule('X', WindowRule::exactFive);
  setForbiddenPoints('X', true);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      if (row[x] == 'X' || row[x] == 'O') applyMove(x + y * width, row[x]);
    }
    ++y;
  }
  rebuildSearchState();
}

struct MateCase {
  const char* name;
  std::initializer_list<const char*> rows;
  int renju;      // black to move, under renju
  int exactFive;  // the same windows without forbidden points
};

TEST(RenjuMateCheck, BlackToMove) {
  const MateCase cases[] = {
      // White's four on column 6 can only be blocked at 6,7, where black
      // would make six in row 7.
      {"a white four whose block is an overline",
       {"", "", "......X", "......O", "......O", "......O", "......O", "...XXX.XX"},
       lossAt(2),
       0},
      // The same four, and a gap in black's row 7: the block is allowed.
      {"a white four whose block is allowed",
       {"", "", "......X", "......O", "......O", "......O", "......O", "...X.X.XX"},
       0,
       0},
      // Two closed threes of black's meet at 4,4: two fours at once.
      {"black's double four is forbidden",
       {"....O", "....X", "....X", "....X", "OXXX..O", "", "....O"},
       0,
       winAt(3)},
      // An open three's key cell makes a straight four: allowed, and a win.
      {"black's straight four", {"", "", "..XXX", "", "", "", "O......"}, winAt(3), winAt(3)},
  };
  for (const MateCase& c : cases) {
    loadRenju(9, 9, c.rows);
    EXPECT_EQ(mateCheckFor<SearchRule::renju>(sideX, sideO, 0), c.renju) << c.name;
    setForbiddenPoints('X', false);
    EXPECT_EQ(mateCheckFor<SearchRule::renju>(sideX, sideO, 0), c.exactFive) << c.name << " without forbidden points";
  }
  releaseBoard();
}

}  // namespace
}  // namespace morvel
