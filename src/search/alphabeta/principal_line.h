#pragma once
// The best line below each node, kept only by the searches that report it
// (an analysing board program asks for it); the plain searches never touch
// it. A triangular table: row p holds the line from ply p on, in slots, and
// ends where a node's mate check decided it or the horizon cut it.
#include "model/board.h"

namespace morvel {

struct PrincipalLines {
  int moves[kPlySetCount][kPlySetCount];
  int end[kPlySetCount];  // row p holds moves[p][p .. end[p])
};
inline PrincipalLines principalLines;

// A node at this ply has no line yet.
inline void clearLine(int ply) { principalLines.end[ply] = ply; }

// The move at this ply, then the line of its child at ply + 1.
inline void extendLine(int ply, int move) {
  PrincipalLines& p = principalLines;
  p.moves[ply][ply] = move;
  const int childEnd = p.end[ply + 1];
  for (int i = ply + 1; i < childEnd; ++i) p.moves[ply][i] = p.moves[ply + 1][i];
  p.end[ply] = childEnd > ply + 1 ? childEnd : ply + 1;
}

// The move at this ply and nothing after it: the frontier's quiescence
// keeps no line.
inline void endLineWith(int ply, int move) {
  principalLines.moves[ply][ply] = move;
  principalLines.end[ply] = ply + 1;
}

}  // namespace morvel
