#include "model/forbidden_point.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/renju_positions.h"
#include "support/renju_reference.h"

namespace morvel {
namespace {

using testing::RenjuBoard;
using testing::referenceForbidden;

// A diagram of 'B', 'W' and '.' rows, with '*' on the point asked about,
// as the engine's grid (black as the engine's stone X) and as the
// reference's board.
struct Diagram {
  StoneGrid grid;
  RenjuBoard board;
  int x = -1, y = -1;
};

// The reference's board as the engine's grid, black as the engine's X.
StoneGrid gridOf(const RenjuBoard& board) {
  const int width = static_cast<int>(board[0].size()), height = static_cast<int>(board.size());
  StoneGrid grid(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const char c = board[y][x];
      grid.put(x + y * width, c == 'B' ? kStoneX : c == 'W' ? kStoneO : kNoStone);
    }
  }
  return grid;
}

Diagram readDiagram(const std::vector<std::string>& rows) {
  Diagram d;
  d.board = rows;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::size_t x = rows[y].find('*');
    if (x == std::string::npos) continue;
    d.x = static_cast<int>(x);
    d.y = static_cast<int>(y);
    d.board[y][x] = '.';
  }
  d.grid = gridOf(d.board);
  return d;
}

std::vector<std::string> emptyRows(int width, int height) {
  return std::vector<std::string>(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
}

// The same shape wherever it stands: rows drawn into a bigger board at an offset.
std::vector<std::string> placedAt(std::vector<std::string> small, int width, int height, int left, int top) {
  std::vector<std::string> rows = emptyRows(width, height);
  for (std::size_t y = 0; y < small.size(); ++y) rows[top + y].replace(left, small[y].size(), small[y]);
  return rows;
}

struct HandCase {
  const char* name;
  std::vector<std::string> rows;
  const char* shape;
};

TEST(ForbiddenPoint, HandMadePositions) {
  const HandCase cases[] = {
      {"open three on two lines",
       {".........", ".........", "....B....", "....B....", "..BB*....", ".........", ".........", ".........",
        "........."},
       "double three"},
      {"split three and open three",
       {".........", "....B....", ".........", "....B....", ".B.B*....", ".........", ".........", ".........",
        "........."},
       "double three"},
      // The row's only straight-four point (the cell right of *) would make
      // six down its column: the row is no three, and * makes one three.
      {"false three: its straight-four point is an overline",
       {".........", "......B..", ".....BB..", ".....BB..", ".W.BB*...", "......B..", "......B..", ".........",
        "........."},
       ""},
      // Without the sixth stone the same point completes a five, which is
      // never forbidden: the row is a three again.
      {"a three whose straight-four point is a five",
       {".........", "......B..", ".....BB..", ".....BB..", ".W.BB*...", "......B..", ".........", ".........",
        "........."},
       "double three"},
      {"three blocked at one end", {"..........", "....B.....", "....B.....", ".WBB*.....", ".........."}, ""},
      {"three against the edge", {".....", "..B..", "..B..", "BB*..", ".....", "....."}, ""},
      {"three one point from the edge", {"......", "...B..", "...B..", ".BB*..", "......", "......"}, "double three"},
      {"two fours on one line", {"...........", ".B.B*B.B...", "..........."}, "double four"},
      {"two fours on two lines", {"W.......", "B.......", "B.......", "B.......", "*BBB.W..", "........"}, "double four"},
      {"four and three", {"........", "...B....", "...B....", "...B....", ".BB*....", "...W....", "........"}, ""},
      {"straight four", {"........", ".BBB*...", "........"}, ""},
      {"overline", {"........", "BBB*BB..", "........"}, "overline"},
      {"five beside an overline", {"..B....", "..B....", "..B....", "WB*BBB.", "..B....", "..B....", "......."}, ""},
      {"five beside a double four",
       {"....W...", "....B..B", "....B.B.", "....BB..", "BBBB*...", "........"},
       ""},
      {"a four made on a five by five board", {"..B..", "..B..", "BB*B.", ".....", "..B.."}, "double four"},
      {"no straight four fits a five by five board", {".....", "..B..", ".B*..", "..B..", "....."}, ""},
      {"white stones do not count", {"........", ".WWW*...", "...W....", "...W....", "........"}, ""},
  };
  for (const HandCase& c : cases) {
    Diagram d = readDiagram(c.rows);
    ASSERT_GE(d.x, 0) << c.name;
    const int cell = d.x + d.y * d.grid.width();
    EXPECT_EQ(forbiddenShapeName(forbiddenShape(d.grid, cell, kStoneX)), c.shape) << c.name;
    EXPECT_EQ(referenceForbidden(d.board, d.x, d.y), c.shape) << c.name << " (reference)";
    EXPECT_EQ(d.grid.at(cell), kNoStone) << c.name << ": the test leaves the grid as it was";
  }
}

// The searches may ask about a cell that holds a stone (past a leaf stone
// their windows still list it as empty): no move, nothing forbidden, and the
// stone stays where it is.
TEST(ForbiddenPoint, ATakenCellIsNoMoveAndKeepsItsStone) {
  Diagram d = readDiagram({".........", ".........", "....B....", "....B....", "..BB*....", ".........",
                            ".........", ".........", "........."});
  const int cell = d.x + d.y * d.grid.width();
  ASSERT_EQ(forbiddenShape(d.grid, cell, kStoneX), ForbiddenShape::doubleThree);
  for (const unsigned char stone : {kStoneX, kStoneO}) {
    d.grid.put(cell, stone);
    EXPECT_EQ(forbiddenShape(d.grid, cell, kStoneX), ForbiddenShape::none);
    EXPECT_EQ(d.grid.at(cell), stone);
  }
}

TEST(ForbiddenPoint, ShapesAtTheFarCornerOfTheLargestBoard) {
  // The double three of the first case, drawn into the far corner of 21x21.
  const std::vector<std::string> shape = {".......", "...B...", "...B...", ".BB*...", "......."};
  for (const auto& [left, top] : {std::pair{14, 16}, std::pair{0, 0}, std::pair{7, 9}}) {
    Diagram d = readDiagram(placedAt(shape, 21, 21, left, top));
    EXPECT_EQ(forbiddenShape(d.grid, d.x + d.y * 21, kStoneX), ForbiddenShape::doubleThree) << left << "," << top;
    EXPECT_EQ(referenceForbidden(d.board, d.x, d.y), "double three");
  }
  // Pushed against the edge, no row of four fits beside the row of three.
  Diagram d = readDiagram(placedAt({"...B", "...B", ".BB*"}, 21, 21, 17, 18));
  EXPECT_EQ(forbiddenShape(d.grid, d.x + d.y * 21, kStoneX), ForbiddenShape::none);
}

// Dense random positions around the centre of boards of every size, every
// empty point asked about: the engine's test and the plain reference agree,
// and every shape comes up often enough to be checked.
TEST(ForbiddenPoint, AgreesWithThePlainReferenceOnRandomPositions) {
  std::mt19937 rng(20261213);
  int asked = 0;
  int seen[4] = {};
  for (int round = 0; round < 3000; ++round) {
    const int width = std::uniform_int_distribution<int>(5, 21)(rng);
    const int height = std::uniform_int_distribution<int>(5, 21)(rng);
    const int blackShare = std::uniform_int_distribution<int>(15, 45)(rng);
    const int whiteShare = std::uniform_int_distribution<int>(5, 25)(rng);
    const int span = std::uniform_int_distribution<int>(5, 11)(rng);
    RenjuBoard board = emptyRows(width, height);
    const int left = std::max(0, (width - span) / 2), top = std::max(0, (height - span) / 2);
    for (int y = top; y < std::min(height, top + span); ++y) {
      for (int x = left; x < std::min(width, left + span); ++x) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        board[y][x] = roll < blackShare ? 'B' : roll < blackShare + whiteShare ? 'W' : '.';
      }
    }
    StoneGrid grid = gridOf(board);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (board[y][x] != '.') continue;
        const ForbiddenShape shape = forbiddenShape(grid, x + y * width, kStoneX);
        ASSERT_EQ(forbiddenShapeName(shape), referenceForbidden(board, x, y))
            << "round " << round << " at " << x << "," << y;
        ++seen[static_cast<int>(shape)];
        ++asked;
      }
    }
  }
  EXPECT_GT(asked, 300000);
  for (int shape = 1; shape < 4; ++shape) EXPECT_GT(seen[shape], 500) << forbiddenShapeName(ForbiddenShape(shape));
  RecordProperty("points", asked);
}

// The positions that every judge of forbidden points answers alike (the
// page's and the match tool's are held to the same line by their own tests).
TEST(ForbiddenPoint, EngineAndReferenceGiveTheSharedPositionsTheirAnswers) {
  const testing::RenjuPositionsFile file = testing::readRenjuPositionsFile(MORVEL_TESTS_DIR "/support/renju_positions.txt");
  ASSERT_GT(file.positions, 0);
  StoneGrid grid;
  int gridPosition = -1;
  const std::string engine =
      testing::renjuDigest(file.seed, file.positions, [&](RenjuBoard& board, int position, int x, int y) {
        if (gridPosition != position) {
          grid = gridOf(board);
          gridPosition = position;
        }
        return static_cast<int>(forbiddenShape(grid, x + y * grid.width(), kStoneX));
      });
  const std::string reference = testing::renjuDigest(file.seed, file.positions, [](RenjuBoard& board, int, int x, int y) {
    const std::string shape = referenceForbidden(board, x, y);
    return shape.empty() ? 0 : shape == "overline" ? 1 : shape == "double four" ? 2 : 3;
  });
  EXPECT_EQ(engine, file.digest);
  EXPECT_EQ(reference, file.digest);
}

}  // namespace
}  // namespace morvel
