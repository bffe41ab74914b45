#pragma once
// Scores are seen from the side to move: 8000 - n wins with a five at ply n,
// n - 8000 loses to a five at ply n, 0 is undecided. A larger score is always
// better, so quicker wins and later losses score higher.
namespace morvel {

constexpr int kWinScore = 8000;
constexpr int kInfinity = 10000;
constexpr int kNoThreat = 666;  // a threat-search move that threatened nothing

// The side to move wins with its five at ply n, or loses to the opponent's.
constexpr int winAt(int ply) { return kWinScore - ply; }
constexpr int lossAt(int ply) { return ply - kWinScore; }

// A score past this, either way, is a five that the searches have forced.
constexpr int kDecidedScore = 7000;

// The static term for threats that no single stone meets.
constexpr int kMultiThreatScore = 151;

}  // namespace morvel
