/*
 * Builds and tears down the model of a width by height board. For each side it keeps every
 * five-cell line, a window, as a set of cells with a count of cells still needed, plus per-cell
 * tables; it also keeps shared ply and pool sets and each window's end cells and direction.
 * setupBoard allocates everything in one file-level ModelStorage and then publishes raw pointers
 * into it through sideX, sideO and other globals, so those pointers stay valid only until the next
 * setupBoard or releaseBoard. Windows are numbered in four blocks (horizontal, vertical,
 * down-right, down-left), and windowLine turns a number back into a start cell and a step. Slots
 * begin equal to cells, and applyMove renumbers them later.
 */
#include "model/board.h"

#include <array>
#include <new>
#include <vector>

#include "model/stone_grid.h"

namespace morvel {

namespace {

// bundleOf hands these vectors out as raw pointers, so resizing one after setup would leave sideX
// or sideO pointing at freed memory.
struct SideStorage {
  SetArray windows;
  std::vector<int> need;
  std::vector<std::array<int, kMaxWindowsPerCell>> cellWindows;
  std::vector<int> cellWindowCount;
  std::vector<int> rankOrder;
  std::vector<int> rankPos;
  std::vector<int> bucketStart;
  std::vector<std::array<int, 5>> windowSlots;
  std::vector<int> windowSlotCount;
  std::vector<long long> slotGains;
  std::vector<int> windowOrigin;
  std::vector<std::array<int, kMaxWindowsExtendedPerCell>> extendedWindows;
  std::vector<int> extendedWindowCount;
};

// ready becomes true only after a complete setup, so a failed allocation leaves boardIsSetUp
// false.
struct ModelStorage {
  SideStorage x, o;
  SetArray plySets, poolSets;
  std::vector<WindowExtensions> extensions;
  std::vector<unsigned char> directions;
  bool ready = false;
};

ModelStorage storage;

void allocateSide(SideStorage& side, int windows, int cells) {
  side.need.assign(static_cast<std::size_t>(windows), 0);
  side.windows = createWindowSets(windows, cells);
  side.cellWindows.assign(static_cast<std::size_t>(cells), {});
  side.cellWindowCount.assign(static_cast<std::size_t>(cells), 0);
  side.rankOrder.assign(static_cast<std::size_t>(windows), 0);
  side.rankPos.assign(static_cast<std::size_t>(windows), 0);
  side.bucketStart.assign(kBucketCount, 0);
  side.windowSlots.assign(static_cast<std::size_t>(windows), {});
  side.windowSlotCount.assign(static_cast<std::size_t>(windows), 0);
  side.slotGains.assign(static_cast<std::size_t>(kSlotPad + 5), 0);
  side.windowOrigin.resize(static_cast<std::size_t>(windows));
  // Each window starts as its own origin; when applyMove closes up the window list it moves
  // origins with the windows, so a moved window still finds its own end cells in windowExtensions.
  for (int w = 0; w < windows; ++w) side.windowOrigin[static_cast<std::size_t>(w)] = w;
  side.extendedWindows.assign(static_cast<std::size_t>(cells), {});
  side.extendedWindowCount.assign(static_cast<std::size_t>(cells), 0);
}

SideState bundleOf(SideStorage& side, int windows) {
  SideState s;
  s.windowCount = windows;
  s.windows = side.windows.sets.data();
  s.need = side.need.data();
  // Each vector of fixed-size arrays is viewed as rows of that many ints.
  s.cellWindows = reinterpret_cast<int(*)[kMaxWindowsPerCell]>(side.cellWindows.data());
  s.cellWindowCount = side.cellWindowCount.data();
  s.rankOrder = side.rankOrder.data();
  s.rankPos = side.rankPos.data();
  s.bucketStart = side.bucketStart.data();
  s.windowWords = side.windows.words.data();
  s.windowStride = side.windows.stride;
  s.windowSlots = reinterpret_cast<int(*)[5]>(side.windowSlots.data());
  s.windowSlotCount = side.windowSlotCount.data();
  s.slotGains = side.slotGains.data();
  s.windowOrigin = side.windowOrigin.data();
  s.extendedWindows = reinterpret_cast<int(*)[kMaxWindowsExtendedPerCell]>(side.extendedWindows.data());
  s.extendedWindowCount = side.extendedWindowCount.data();
  return s;
}

void writeWeights() {
  evalBase = 60;
  const int first[5] = {0, 64, 26, 8, 2};
  const int second[5] = {0, 7999, 26, 8, 2};
  for (int k = 0; k < 5; ++k) {
    firstSideWeight[k] = first[k];
    secondSideWeight[k] = second[k];
  }
}

}  // namespace

// Horizontal, vertical and two diagonal blocks; on 15 by 15 this gives 15*11 + 15*11 + 2*11*11 =
// 572 windows.
int windowCountFor(int width, int height) {
  return width * (height - 4) + height * (width - 4) + 2 * (width - 4) * (height - 4);
}

namespace {

// The first cell and the step of window w.
struct WindowLine {
  int x, y, dx, dy;
};

// In the horizontal block the start column comes first: on 15 by 15, w = 20 gives x = 1, y = 5.
// Down-left windows start at x >= 4 and step left, so all five cells stay on the board.
WindowLine windowLine(int w, int width, int height) {
  const int bh = (width - 4) * height;
  const int bv = (height - 4) * width;
  const int bd = (width - 4) * (height - 4);
  int x, y, dx, dy;
  if (w < bh) {
    x = w / height; y = w % height; dx = 1; dy = 0;
  } else if (w < bh + bv) {
    w -= bh; y = w / width; x = w % width; dx = 0; dy = 1;
  } else if (w < bh + bv + bd) {
    w -= bh + bv; x = w / (height - 4); y = w % (height - 4); dx = 1; dy = 1;
  } else {
    w -= bh + bv + bd; x = w / (height - 4) + 4; y = w % (height - 4); dx = -1; dy = 1;
  }
  return {x, y, dx, dy};
}

// Holds the cell one step before the first cell and the cell one step after the fifth, or -1 off
// the board; a horizontal window starting at x = 0 has -1 before it.
WindowExtensions extensionsOf(int w, int width, int height) {
  const WindowLine l = windowLine(w, width, height);
  WindowExtensions e;
  for (int end = 0; end < 2; ++end) {
    const int t = end == 0 ? -1 : 5;
    const int x = l.x + t * l.dx, y = l.y + t * l.dy;
    e.cells[end] = x >= 0 && x < width && y >= 0 && y < height ? x + y * width : -1;
  }
  return e;
}

}  // namespace

void windowCells(int w, int width, int height, int cells[5]) {
  const WindowLine l = windowLine(w, width, height);
  for (int t = 0; t < 5; ++t) cells[t] = (l.x + t * l.dx) + (l.y + t * l.dy) * width;
}

int setupBoard(int width, int height) {
  // Setting up again first frees the previous board, so no pointer from that board outlives this
  // call.
  if (storage.ready) releaseBoard();
  writeWeights();
  boardWidth = width;
  cellCount = width * height;
  stoneGrid.reset(width, height);
  freeSlotCount = cellCount;
  const int windows = windowCountFor(width, height);
  try {
    allocateSide(storage.x, windows, cellCount);
    allocateSide(storage.o, windows, cellCount);
    storage.plySets = createSets(kPlySetCount, cellCount);
    storage.poolSets = createSets(kPoolSetCount, cellCount);
    storage.extensions.resize(static_cast<std::size_t>(windows));
    storage.directions.resize(static_cast<std::size_t>(windows));
  } catch (const std::bad_alloc&) {
    // Clears every global as well, so after a failure nothing points into partly built storage.
    releaseBoard();
    return -1;
  }
  sideX = bundleOf(storage.x, windows);
  sideO = bundleOf(storage.o, windows);
  sideX.stoneCode = stoneCodeOf('X');
  sideO.stoneCode = stoneCodeOf('O');
  plySets = storage.plySets.sets.data();
  poolSets = storage.poolSets.sets.data();
  windowExtensions = storage.extensions.data();
  windowDirection = storage.directions.data();
  for (int w = 0; w < windows; ++w) {
    storage.extensions[static_cast<std::size_t>(w)] = extensionsOf(w, width, height);
    int cells[5];
    windowCells(w, width, height, cells);
    const int step = cells[1] - cells[0];
    // The step between the first two cells picks the direction: 1 gives 0, width gives 1, width +
    // 1 gives 2, and width - 1 gives 3.
    storage.directions[static_cast<std::size_t>(w)] = step == 1 ? 0 : step == width ? 1 : step == width + 1 ? 2 : 3;
    for (int c : cells) {
      insertMember(sideX.windows[w], c);
      insertMember(sideO.windows[w], c);
    }
    // No stone is on the board yet, so every window still needs all five cells.
    sideX.need[w] = 5;
    sideO.need[w] = 5;
  }
  for (int c = 0; c < cellCount; ++c) {
    // Slot numbers start equal to cell numbers; applyMove then keeps the free slots packed below
    // freeSlotCount.
    cellToSlot[c] = c;
    slotToCell[c] = c;
  }
  storage.ready = true;
  return 0;
}

void releaseBoard() {
  // Assigning a fresh ModelStorage frees every vector, and the pointers are then nulled so none
  // points into it.
  storage = ModelStorage{};
  sideX = SideState{};
  sideO = SideState{};
  plySets = nullptr;
  poolSets = nullptr;
  windowExtensions = nullptr;
  windowDirection = nullptr;
  cellCount = 0;
  freeSlotCount = 0;
}

bool boardIsSetUp() { return storage.ready; }

void setWindowRule(char letter, WindowRule rule) { sideOf(letter).rule = rule; }

void setForbiddenPoints(char letter, bool forbidden) { sideOf(letter).hasForbiddenPoints = forbidden; }

void narrowModelSets(int slotCount) {
  // Both sides' window sets and the ply and pool sets are narrowed together to the same slot
  // count.
  for (SetArray* array : {&storage.x.windows, &storage.o.windows, &storage.plySets, &storage.poolSets}) {
    narrowSets(*array, slotCount);
  }
}

}  // namespace morvel
