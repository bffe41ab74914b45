// Coverage-guided fuzzing of the game model and the trial stones, driven by
// structured bytes: a board size, real stones, an optional cut of the slot
// space to a reordered candidate list, then trial placements and undos of
// either side with any limit, nested in any way. After every step the ranked
// model must equal the brute-force reference, and after the real stones the
// model must equal a recount from the stones.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/apply_move.h"
#include "model/board.h"
#include "search/kernel/stone.h"
#include "support/model_check.h"
#include "support/stone_reference.h"
#include "think/search_state.h"

namespace {

using namespace morvel;

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool empty() const { return at >= size; }
  int next() { return at < size ? data[at++] : 0; }
  int next16() { return next() | next() << 8; }
};

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "FAULT: %s\n", what.c_str());
  std::abort();
}

void compareBoth(const testing::SideSnapshot& refX, const testing::SideSnapshot& refO, const char* when) {
  const std::string x = testing::compare(sideX, refX), o = testing::compare(sideO, refO);
  if (!x.empty()) fault(std::string("side X ") + when + ": " + x);
  if (!o.empty()) fault(std::string("side O ") + when + ": " + o);
}

// Every slot of a live window, in an order taken from the bytes, as a think
// step would hand its ordered candidates to the compaction.
void cutSlotSpace(Bytes& bytes) {
  std::vector<int> candidates;
  for (int s = 0; s < freeSlotCount; ++s) {
    if (sideX.cellWindowCount[s] + sideO.cellWindowCount[s] > 0) candidates.push_back(s);
  }
  for (std::size_t i = candidates.size(); i > 1; --i) {
    std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(bytes.next()) % i]);
  }
  compactSlots(candidates.data(), static_cast<int>(candidates.size()));
}

struct Trial {
  bool engine;
  UndoRecord record;
  testing::SideSnapshot beforeX, beforeO;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  const int width = 5 + bytes.next() % 17, height = 5 + bytes.next() % 17;
  const int cells = width * height;
  setupBoard(width, height);
  std::vector<char> stones(static_cast<std::size_t>(cells), '.');
  const int realStones = bytes.next() % (cells / 2 + 1);
  for (int i = 0; i < realStones && !bytes.empty(); ++i) {
    const int cell = bytes.next16() % cells;
    if (stones[static_cast<std::size_t>(cell)] != '.') continue;
    const char letter = i % 2 == 0 ? 'X' : 'O';
    applyMove(cell, letter);
    stones[static_cast<std::size_t>(cell)] = letter;
  }
  const std::string difference = testing::checkModelAgainstStones(width, height, stones);
  if (!difference.empty()) fault("model after real stones: " + difference);
  rebuildSearchState();
  if (bytes.next() % 2 == 1) {
    cutSlotSpace(bytes);
    const std::string cut = testing::checkModelAgainstStones(width, height, stones);
    if (!cut.empty()) fault("model after the cut: " + cut);
  }

  testing::SideSnapshot refX = testing::snapshot(sideX), refO = testing::snapshot(sideO);
  std::vector<Trial> stack;
  std::vector<bool> taken(static_cast<std::size_t>(freeSlotCount), false);
  while (!bytes.empty() && freeSlotCount > 0) {
    const int op = bytes.next();
    if ((op & 0x80) != 0 && !stack.empty()) {
      Trial& t = stack.back();
      if (t.engine) {
        undoStone(sideX, sideO, t.record);
      } else {
        undoStone(sideO, sideX, t.record);
      }
      taken[static_cast<std::size_t>(t.record.slot)] = false;
      refX = std::move(t.beforeX);
      refO = std::move(t.beforeO);
      stack.pop_back();
      compareBoth(refX, refO, "after an undo");
      continue;
    }
    const int slot = bytes.next16() % freeSlotCount;
    if (taken[static_cast<std::size_t>(slot)] || stack.size() >= 40) continue;
    const int limitByte = bytes.next();
    const int limit = (limitByte & 1) != 0 ? 6 : 3 + limitByte % 172;
    Trial t{(op & 1) != 0, {}, refX, refO};
    SideState& mover = t.engine ? sideX : sideO;
    SideState& other = t.engine ? sideO : sideX;
    testing::referencePlace(t.engine ? refX : refO, t.engine ? refO : refX, mover, other, slot, limit);
    placeStone(mover, other, slot, limit, t.record);
    taken[static_cast<std::size_t>(slot)] = true;
    stack.push_back(std::move(t));
    compareBoth(refX, refO, "after a placement");
  }
  releaseBoard();
  return 0;
}
