#include "bench_positions.h"

#include <algorithm>
#include <initializer_list>

#include "model/apply_move.h"
#include "model/board.h"

namespace morvel::bench {

namespace {

// Stones from a diagram drawn from the top-left corner; the engine's stones
// go first so that it is to move.
BenchPosition fromDiagram(const std::string& name, int width, int height, std::initializer_list<const char*> rows) {
  BenchPosition p{name, width, height, {}};
  std::vector<int> engine, opponent;
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      if (row[x] == 'X') engine.push_back(x + y * width);
      if (row[x] == 'O') opponent.push_back(x + y * width);
    }
    ++y;
  }
  for (std::size_t i = 0; i < std::max(engine.size(), opponent.size()); ++i) {
    p.cells.push_back(i < engine.size() ? engine[i] : -1);
    p.cells.push_back(i < opponent.size() ? opponent[i] : -1);
  }
  return p;
}

}  // namespace

const std::vector<BenchPosition>& threatPositions() {
  static const std::vector<BenchPosition> positions = {
      fromDiagram("four then double", 15, 15,
                  {".......X", ".......X", ".......X", "..OXX", ".....X", ".....X", ".....X", ".....O"}),
      fromDiagram("double three", 15, 15, {"", "", "", "", "", ".....XX", ".......X", ".......X"}),
      fromDiagram("threes to five", 15, 15,
                  {"", "", "", "", ".....OX", "....X..O", "......O.OX", ".....X", "....X..O", ".....XO"}),
  };
  return positions;
}

// Positions from games of the engine against itself, frozen as move lists
// (cell indices, the engine's stones first) so that they never change.
const std::vector<BenchPosition>& benchPositions() {
  static const std::vector<int> game15 = {144, 95,  81,  142, 80,  79,  111, 126, 94,  66,  114, 129,
                                          112, 113, 128, 96,  158, 172, 160, 176, 157, 159, 188, 173};
  static const std::vector<int> long15 = {126, 143, 128, 127, 142, 111, 95,  110, 112, 98,  159, 96,  100, 114,
                                          82,  115, 160, 158, 116, 84,  99,  146, 130, 176, 129, 131, 161, 163,
                                          147, 175, 177, 145, 67,  109, 108, 52,  124, 140, 125, 53,  102, 88,
                                          51,  83,  68,  69,  162, 132, 65,  55,  97,  56,  54,  70,  42,  40};
  static const std::vector<int> game20 = {192, 170, 250, 211, 251, 212, 253, 252, 213, 233, 191, 194, 234, 171};
  static const std::vector<int> long20 = {188, 169, 191, 231, 209, 190, 211, 210, 230, 167, 249, 268, 168, 148,
                                          186, 187, 127, 269, 270, 250, 288, 227, 207, 228, 251, 272, 289, 232,
                                          212, 208, 229, 170, 189, 173, 290, 291, 130, 308, 309, 329, 287, 286,
                                          310, 330, 328, 271, 151, 172, 171, 131, 126, 129, 110, 292};
  static const std::vector<BenchPosition> positions = {
      {"15x15 opening", 15, 15, {game15.begin(), game15.begin() + 8}},
      {"15x15 middle", 15, 15, game15},
      {"15x15 crowded", 15, 15, long15},
      {"20x20 opening", 20, 20, {game20.begin(), game20.begin() + 8}},
      {"20x20 middle", 20, 20, game20},
      {"20x20 crowded", 20, 20, long20},
  };
  return positions;
}

// Positions that self-play on the usual boards never reaches, each placed
// for one path of the move choice; all of them reach the alpha-beta search.
const std::vector<BenchPosition>& pathPositions() {
  static const std::vector<BenchPosition> positions = {
      // The smallest board: every window touches an edge, and a node has
      // fewer candidates than elsewhere.
      fromDiagram("5x5", 5, 5, {".....", ".O...", "..X..", "..XO.", "....."}),
      // A rectangle, with two of the four stones on its top edge; the cells
      // of windows with a stone number 43, one short of the busy-position
      // width of the search.
      //   ....OOX.....
      //   ............
      //   ............
      //   .....X......
      {"12x7 edge", 12, 7, {41, 4, 6, 5}},
      // 44 such cells: the first count that widens the search to twelve.
      //   ...
      //   .......O.
      //   ....X..X.
      //   .........
      //   ..O...X..
      {"9x8 busy", 9, 8, {43, 56, 60, 34, 40}},
      // 64 candidate cells after the think step's compaction: the slot sets
      // fill exactly two words.
      //   .........
      //   ..X..OX..
      //   .........
      //   ......X..
      //   ......O..
      //   ...O.....
      //   .O.......
      //   ....X....
      {"9x8 64 slots", 9, 8, {67, 42, 11, 48, 15, 55, 33, 14}},
      // 65 candidates: one member in a third word.
      //   .........
      //   .........
      //   .......X.
      //   .....X...
      //   ..OO.....
      //   ......X..
      //   ..X......
      //   .O.......
      {"9x8 65 slots", 9, 8, {56, 39, 25, 38, 51, 64, 32}},
      // Twelve split threes of the defender against an open two: defence
      // nodes with more counter-four pairs than are combined.
      fromDiagram("12 split threes", 21, 21,
                  {"O.O.O...O.O.O...O.O.O", "", "", "O.O.O...O.O.O...O.O.O", "", "", "O.O.O...O.O.O...O.O.O", "",
                   "", "O.O.O...O.O.O...O.O.O", "", "", "", "", "", ".........XX"}),
  };
  return positions;
}

namespace {

BenchPosition underRule(BenchPosition position, GameRule rule) {
  position.rule = rule;
  return position;
}

BenchPosition underRenju(BenchPosition position, char black) {
  position.rule = GameRule::renju;
  position.black = black;
  return position;
}

}  // namespace

// Exact five and renju: an opening and a middle game of free style's bench
// each, and shapes placed where the rule decides the game.
const std::vector<RuleBench>& ruleBenches() {
  static const std::vector<RuleBench> benches = {
      {"exact-five",
       {
           underRule(benchPositions()[0], GameRule::exactFive),
           underRule(benchPositions()[1], GameRule::exactFive),
           // The opponent's XOOOO.O makes six at its gap, no threat; nor
           // does the engine's XX.XXX. Its double three wins. Under free
           // style either gap would be a five.
           underRule(fromDiagram("exact win", 15, 15,
                                 {"", "", "", ".XOOOO.O", "", ".....XX", ".......X", ".......X", "", "", "",
                                  "..XX.XXX"}),
                     GameRule::exactFive),
           // The same dead four of the opponent, and its open three, which is
           // the threat to meet.
           underRule(fromDiagram("exact defence", 15, 15,
                                 {"", "", ".XOOOO.O", "", "", "....OOO", "", "..X...X", "", "......X", "", "X"}),
                     GameRule::exactFive),
           // The opponent's dead four again, and a four closed at one end
           // whose free end makes exactly five: the block goes there, not
           // into the gap of the dead one.
           underRule(fromDiagram("exact block", 15, 15,
                                 {"", "", ".XOOOO.O", "", "", "", "..XOOOO", "", "....X.X", "", "X...X"}),
                     GameRule::exactFive),
           // Sixes and fives on a small board, both sides near the edges.
           underRule(fromDiagram("exact 7x7", 7, 7,
                                 {"XX.XXX.", "O......", "..O....", ".O.X...", "O...X..", ".......", "OO.O..X"}),
                     GameRule::exactFive),
       }},
      {"renju",
       {
           underRenju(benchPositions()[0], 'X'),
           underRenju(benchPositions()[1], 'O'),
           // The engine as black: its best cells under exact five, the
           // double four at 4,4 and the six at 3,8, are forbidden, and the
           // opponent's open three wants an answer.
           underRenju(fromDiagram("black's forbidden", 15, 15,
                                  {"....O", "....X", "....X", "....X", "OXXX..O", "", "....O", "", "XXX.XX", "",
                                   "........OOO"}),
                      'X'),
           // Black's row of three at 8,6 can become a straight four only at
           // 11,6, where black's column would be six: a false three, and the
           // engine's stone at 10,6 makes one real three.
           underRenju(fromDiagram("a false three", 15, 15,
                                  {"", "", "", "...........X", "..........XX", "..........XX", "......O.XX.",
                                   "...........X", "...........X", "", "....OO", "...O"}),
                      'X'),
           // The engine as white: its XXX on column 6 is closed at 6,2 and
           // 6,8, and the four it makes at 6,3 can only be blocked at 6,7,
           // where black would make six.
           underRenju(fromDiagram("through forbidden", 15, 15,
                                  {"", "", "......O", "", "......X", "......X", "......X", "...OOO.OO", "......O",
                                   "..X...X", "", "....O"}),
                      'O'),
       }},
  };
  return benches;
}

void loadBenchPosition(const BenchPosition& position) {
  setupBoard(position.width, position.height);
  applyGameRule(position.rule, position.black);
  for (std::size_t i = 0; i < position.cells.size(); ++i) {
    if (position.cells[i] >= 0) applyMove(position.cells[i], i % 2 == 0 ? 'X' : 'O');
  }
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace morvel::bench
