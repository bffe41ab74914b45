#pragma once
// Random positions for the randomized tests of the searches' building blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "model/apply_move.h"
#include "model/board.h"
#include "search/kernel/threat_stone.h"
#include "think/search_state.h"

namespace morvel::testing {

// Up to a third of the cells taken, alternately by the engine and the
// opponent, in random order, so that windows of every need take part; the
// search state is rebuilt as a think step does. Both sides play rule; the
// stones go to stones when given ('.', 'X' or 'O' per cell).
inline void loadRandomPosition(std::mt19937& rng, int width, int height, WindowRule rule = WindowRule::freeStyle,
                               std::vector<char>* stones = nullptr) {
  setupBoard(width, height);
  setWindowRule('X', rule);
  setWindowRule('O', rule);
  if (stones != nullptr) stones->assign(static_cast<std::size_t>(width * height), '.');
  std::vector<int> cells(static_cast<std::size_t>(width * height));
  for (int c = 0; c < width * height; ++c) cells[c] = c;
  std::shuffle(cells.begin(), cells.end(), rng);
  const int count = std::uniform_int_distribution<int>(0, width * height / 3)(rng);
  for (int i = 0; i < count; ++i) {
    applyMove(cells[i], i % 2 ? 'O' : 'X');
    if (stones != nullptr) (*stones)[cells[i]] = i % 2 ? 'O' : 'X';
  }
  rebuildSearchState();
}

// Cuts the slot space as a think step does: every cell of a live window
// stays, in some order, and so does about one in keepOneIn of the others.
inline void cutSlotSpace(std::mt19937& rng, unsigned keepOneIn) {
  std::vector<int> kept;
  for (int s = 0; s < freeSlotCount; ++s) {
    if (sideX.cellWindowCount[s] + sideO.cellWindowCount[s] > 0 || rng() % keepOneIn == 0) kept.push_back(s);
  }
  std::shuffle(kept.begin(), kept.end(), rng);
  if (kept.empty()) kept.push_back(0);
  compactSlots(kept.data(), static_cast<int>(kept.size()));
}

// Up to four stones of a forced-win search on random free slots, each of
// either side at limit 6, as a search leaves them above a node; taken back
// when this goes out of scope.
class SearchStones {
 public:
  SearchStones(std::mt19937& rng, SideState& attacker, SideState& defender)
      : attacker_(attacker), defender_(defender) {
    for (; placed_ < kMost; ++placed_) {
      const int s = static_cast<int>(rng() % static_cast<unsigned>(freeSlotCount));
      bool free = true;
      for (int j = 0; j < placed_; ++j) free &= records_[j].slot != s;
      if (!free) break;
      attacking_[placed_] = rng() % 2 == 0;
      if (attacking_[placed_]) {
        placeAttackerStone(attacker_, defender_, s, 6, records_[placed_]);
      } else {
        placeDefenderStone(defender_, attacker_, s, 6, records_[placed_]);
      }
    }
  }
  ~SearchStones() {
    for (int j = placed_ - 1; j >= 0; --j) {
      if (attacking_[j]) {
        undoAttackerStone(attacker_, defender_, records_[j]);
      } else {
        undoDefenderStone(defender_, attacker_, records_[j]);
      }
    }
  }
  SearchStones(const SearchStones&) = delete;
  SearchStones& operator=(const SearchStones&) = delete;

 private:
  static constexpr int kMost = 4;
  SideState& attacker_;
  SideState& defender_;
  ThreatStoneRecord records_[kMost];
  bool attacking_[kMost] = {};
  int placed_ = 0;
};

// Calls run(width, height) count times, the sizes taken in turn, and stops
// at the first fatal failure, naming the run that failed; releases the model
// afterwards.
template <class Run>
void onBoards(int count, std::initializer_list<std::pair<int, int>> sizes, Run run) {
  const std::vector<std::pair<int, int>> boards(sizes);
  for (int i = 0; i < count; ++i) {
    const auto& [width, height] = boards[static_cast<std::size_t>(i) % boards.size()];
    run(width, height);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "run " << i << " on " << width << "x" << height;
      break;
    }
  }
  releaseBoard();
}

}  // namespace morvel::testing
