#pragma once
// The one game model: for each side the windows of five it can still
// complete, the numbering of empty cells as slots, and the scratch sets of
// the searches. It lives in global storage because every search node reads
// it directly; all of its memory is taken by setupBoard.
#include "model/cell_set.h"

namespace morvel {

constexpr int kMinBoardSide = 5;
constexpr int kMaxBoardSide = 21;
constexpr int kMaxCells = kMaxBoardSide * kMaxBoardSide;
static_assert(kMaxCells <= kMaxSetCells, "a board's cells fit into a cell set");
constexpr int kMaxWindowsPerCell = 20;   // four directions, five offsets each
// A cell is the cell just beyond either end of at most two windows per
// direction: the one that starts next to it and the one that ends next to it.
constexpr int kMaxWindowsExtendedPerCell = 8;
constexpr int kBucketCount = 175;        // needs 0..174
constexpr int kPlySetCount = 36;
constexpr int kPoolSetCount = 1301;
constexpr int kNoSlot = -1;              // cellToSlot of a cell outside the slot space
// windowSlots entry i past a window's slot count holds kSlotPad + i, past
// every real slot: a loop may then always take five steps, into an array
// with five spare elements, instead of a step count that keeps changing.
constexpr int kSlotPad = kMaxCells;

// What makes a side's window its win. Free style: five or more in a row,
// so any window the other side has not entered. Exact five: a row of six or
// more wins nothing, so a window is also dead while a stone of its own side
// stands on a cell that would stretch it (just beyond either end).
enum class WindowRule : unsigned char { freeStyle, exactFive };

// Per-side search bundle; every search takes the side to move first.
struct SideState {
  int windowCount = 0;
  CellSet* windows = nullptr;
  int* need = nullptr;
  // The windows through each slot, in increasing window number.
  int (*cellWindows)[kMaxWindowsPerCell] = nullptr;
  int* cellWindowCount = nullptr;
  int* rankOrder = nullptr;
  int* rankPos = nullptr;
  int* bucketStart = nullptr;
  // The words of all window sets, window w at w * windowStride: lets the
  // trial stones reach a window's word without loading its set first.
  SetWord* windowWords = nullptr;
  int windowStride = 0;
  // The slots of each window: the transpose of cellWindows, for work that
  // goes window by window (padded, see kSlotPad).
  int (*windowSlots)[5] = nullptr;
  int* windowSlotCount = nullptr;
  // The move-ordering gains of this side's windows through each slot,
  // summed, two sums in one word (see search/kernel/slot_gains.h). Kept by
  // the searches' trial stones that lead to ordered nodes; the entries past
  // the last slot take the pads of windowSlots.
  long long* slotGains = nullptr;
  WindowRule rule = WindowRule::freeStyle;
  // Each window's number on the empty board (see windowCells): real stones
  // close the window list up, and this is how a window still knows where it
  // lies. Kept by applyMove.
  int* windowOrigin = nullptr;
  // Exact five only (empty otherwise): for each slot, the windows whose
  // extension cell it is, in increasing window number; a stone of this side
  // there kills them. Rebuilt with the other per-slot lists.
  int (*extendedWindows)[kMaxWindowsExtendedPerCell] = nullptr;
  int* extendedWindowCount = nullptr;
  // Black under renju: the side may not make an overline, a double four
  // or a double three (see forbidden_point.h).
  bool hasForbiddenPoints = false;
  // This side's stones in stoneGrid.
  unsigned char stoneCode = 0;
};

inline SideState sideX;  // the engine
inline SideState sideO;  // the opponent

inline int cellCount = 0;
inline int freeSlotCount = 0;
inline int cellToSlot[kMaxCells];
inline int slotToCell[kMaxCells];

inline CellSet* plySets = nullptr;
inline CellSet* poolSets = nullptr;

// Static evaluation weights by need (index 0 unused).
inline int evalBase = 0;
inline int firstSideWeight[5];
inline int secondSideWeight[5];

// Columns of the board: a cell is x + y * boardWidth. Read only to name
// cells, never by the searches.
inline int boardWidth = 0;

inline SideState& sideOf(char letter) { return letter == 'X' ? sideX : sideO; }
inline SideState& opponentOf(char letter) { return letter == 'X' ? sideO : sideX; }

// Number of windows of five on a width x height board.
int windowCountFor(int width, int height);
// The five cells (x + y * width) of window w, in the model's numbering.
void windowCells(int w, int width, int height, int cells[5]);

// The two cells just beyond the ends of the window numbered origin on the
// empty board, -1 where the board ends.
struct WindowExtensions {
  int cells[2];
};
// Indexed by a window's origin; set up with the model.
inline const WindowExtensions* windowExtensions = nullptr;
// The direction of the window numbered origin on the empty board: 0 a row,
// 1 a column, 2 a diagonal, 3 an anti-diagonal. Set up with the model.
inline const unsigned char* windowDirection = nullptr;

// Builds the model of an empty board, both sides under free style; 0 on
// success, -1 when memory runs out (the model is then released).
int setupBoard(int width, int height);
// Sets the window rule of side letter; only on a board without stones,
// before its first move, where every window is still alive under any rule.
void setWindowRule(char letter, WindowRule rule);
// Gives side letter renju's forbidden points, or takes them away; only on a
// board without stones, like the window rule.
void setForbiddenPoints(char letter, bool forbidden);
void releaseBoard();
bool boardIsSetUp();
// Narrows every set of the model to the words that slots below slotCount
// need; called once the slot space has been cut down.
void narrowModelSets(int slotCount);

// True when the empty cell still has a slot (cells that a think step cut
// from the slot space, and occupied cells, have none).
inline bool cellHasSlot(int cell) {
  const int s = cellToSlot[cell];
  return s >= 0 && s < freeSlotCount && slotToCell[s] == cell;
}

}  // namespace morvel
