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
  int ownWinPlies;        // of the search for Morvel's forced win
  int opponentWinPlies;   // of the search for the opponent's
  int nodeSharePercent;   // of the forced-win searches' node limits
  int lines;              // best lines searched, one chosen among them
  int temperature;        // score difference that makes a line e times less likely
};

// Full strength (100) is the engine as it is: no cap, one line.
Level levelFor(int strength);

// The index of the line to play among count lines with these scores (best
// first): drawn with weights exp((score - best) / temperature), never a line
// that loses by force while another does not.
int chooseLine(const int* scores, int count, int temperature);

}  // namespace morvel
