#include "model/forbidden_point.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/renju_fixtures.h"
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

// The shared fixtures, one for each rule of the convention: the engine and
// the plain reference answer each as the file says.
TEST(ForbiddenPoint, SharedFixtures) {
  const auto fixtures = testing::readRenjuFixtures(MORVEL_TESTS_DIR "/support/renju_fixtures.txt");
  ASSERT_GE(fixtures.size(), 20u);
  for (const auto& f : fixtures) {
    ASSERT_GE(f.x, 0) << f.name;
    for (const auto& row : f.board) ASSERT_EQ(row.size(), f.board[0].size()) << f.name;
    RenjuBoard board = f.board;
    StoneGrid grid = gridOf(board);
    const int cell = f.x + f.y * grid.width();
    EXPECT_EQ(forbiddenShapeName(forbiddenShape(grid, cell, kStoneX)), f.shape) << f.name;
    EXPECT_EQ(referenceForbidden(board, f.x, f.y), f.shape) << f.name << " (reference)";
    EXPECT_EQ(grid.at(cell), kNoStone) << f.name << ": the test leaves the grid as it was";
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

// The referee's answers on the shared random positions: the engine and the
// plain reference find the same points (the page's judge is held to them by
// its own test).
TEST(ForbiddenPoint, EngineAndReferenceFindTheRefereesPointsOnTheSharedPositions) {
  const testing::RenjuPositionsFile file = testing::readRenjuPositionsFile(MORVEL_TESTS_DIR "/support/renju_positions.txt");
  ASSERT_GE(file.positions, 5000);
  ASSERT_EQ(static_cast<int>(file.answers.size()), file.positions);
  StoneGrid grid;
  int gridPosition = -1;
  EXPECT_EQ(testing::firstDifferenceFromReferee(file,
                                                [&](RenjuBoard& board, int position, int x, int y) {
                                                  if (gridPosition != position) {
                                                    grid = gridOf(board);
                                                    gridPosition = position;
                                                  }
                                                  return std::string(forbiddenShapeName(
                                                      forbiddenShape(grid, x + y * grid.width(), kStoneX)));
                                                }),
            "");
  EXPECT_EQ(testing::firstDifferenceFromReferee(file, [](RenjuBoard& board, int, int x, int y) {
              return referenceForbidden(board, x, y);
            }),
            "");
}

}  // namespace
}  // namespace morvel
