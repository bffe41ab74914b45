#pragma once
// Strength levels below the full engine: how a level s (0..100) narrows the
// search and how it picks among its best lines. They weaken Morvel the way
// people find natural, by seeing less far and sometimes preferring a line
// that looks nearly as good, never by random blunders: the immediate
// answers (its own five, the block of a four) stay as they are.
namespace morvel {

constexpr int kFullStrength = 100;

struct Level {
  int depthCap;           // deepest root iteration; 0 for none
  int ownWinPlies;        // of the search for Morvel's forced win; 0: none
  int opponentWinPlies;   // of the search for the opponent's
  int nodeSharePercent;   // of the forced-win searches' node limits
  int lines;              // best lines searched, one chosen among them
  int temperature;        // score difference that makes a line e times less likely
  // A line that loses by force, but not to a five right after it (an open
  // three left alone), counts as this much below the best line instead of
  // never being played; 0 when such lines are never played.
  int farLossPenalty;
  // Where a line can lose by force later (farLossPenalty above 0), a forced
  // win that is not an immediate five counts as this plain score instead of
  // being played for sure.
  int winWorth;
  // Root moves chosen as a beginner sees the board: by how much they extend
  // Morvel's own lines, the opponent's threats short of a four unseen.
  bool beginnersEye;
  // When every line loses by force, but none to a five right after it, the
  // chance in a hundred that the loss goes unseen and a line is played as if
  // it did not lose, instead of the block of the most urgent threat.
  int lossUnseenPercent;
};

// Full strength (100) is the engine as it is: no cap, one line.
Level levelFor(int strength);

// The index of the line to play among count lines with these scores (best
// first): drawn with weights exp((score - best) / temperature), never a line
// that loses to a five right after it while another does not, and one that
// loses by force later only at the level's far-loss penalty; a forced win
// for sure, or below 40 at the level's worth of a win.
int chooseLine(const int* scores, int count, const Level& level);

// Whether the level plays on the chosen line with this score rather than
// blocking the opponent's most urgent threat: always for a line that does
// not lose; for one that loses by force later, with the level's chance of
// not seeing the loss; never for one that loses to a five right after it.
bool playsTheLine(int score, const Level& level);

}  // namespace morvel
