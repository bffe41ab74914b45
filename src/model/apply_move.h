#pragma once

namespace morvel {

// Puts a real stone of side letter ('X' or 'O') on an empty cell: the mover's
// windows lose the cell, the other side's windows through it are dropped, and
// the highest free slot is renumbered into the hole. Under exact five the
// mover also loses the windows that the stone would stretch to six. A cell
// outside the slot space lies in no live window, so its stone changes
// nothing else.
void applyMove(int cell, char letter);

}  // namespace morvel
