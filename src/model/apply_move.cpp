#include "model/apply_move.h"

#include "model/board.h"
#include "model/stone_grid.h"

namespace morvel {

namespace {

// Keeps the windows for which keep(w) holds and closes them up in order,
// their origins with them.
template <class Keep>
void keepWindows(SideState& side, Keep&& keep) {
  int kept = 0;
  for (int w = 0; w < side.windowCount; ++w) {
    if (!keep(w)) continue;
    if (kept != w) {
      copySet(side.windows[kept], side.windows[w]);
      side.windowOrigin[kept] = side.windowOrigin[w];
    }
    ++kept;
  }
  side.windowCount = kept;
}

void dropWindowsThrough(SideState& side, int s) {
  keepWindows(side, [&](int w) { return !hasMember(side.windows[w], s); });
}

// Under exact five a stone just beyond a window's end would make it six or
// more: that window can no longer be its side's win.
void dropWindowsExtendedBy(SideState& side, int cell) {
  keepWindows(side, [&](int w) {
    const WindowExtensions& e = windowExtensions[side.windowOrigin[w]];
    return e.cells[0] != cell && e.cells[1] != cell;
  });
}

void renumberSlot(SideState& side, int from, int to) {
  for (int w = 0; w < side.windowCount; ++w) {
    if (hasMember(side.windows[w], from)) {
      removeMember(side.windows[w], from);
      insertMember(side.windows[w], to);
    }
  }
}

}  // namespace

void applyMove(int cell, char letter) {
  SideState& mover = sideOf(letter);
  stoneGrid.put(cell, stoneCodeOf(letter));
  // Even a cell outside the slot space may stretch a live window.
  if (mover.rule == WindowRule::exactFive) dropWindowsExtendedBy(mover, cell);
  if (!cellHasSlot(cell)) {
    cellToSlot[cell] = kNoSlot;
    return;
  }
  const int s = cellToSlot[cell];
  SideState& other = opponentOf(letter);
  removeFromEach(mover.windowCount, mover.windows, s);
  dropWindowsThrough(other, s);

  const int last = freeSlotCount - 1;
  renumberSlot(sideX, last, s);
  renumberSlot(sideO, last, s);
  const int moved = slotToCell[last];
  freeSlotCount = last;
  cellToSlot[moved] = s;
  slotToCell[s] = moved;
  cellToSlot[cell] = kNoSlot;
}

}  // namespace morvel
