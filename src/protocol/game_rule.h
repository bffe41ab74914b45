#pragma once
// The rules a manager may ask for with INFO rule. The values are Gomocup's:
// a set of bits of which Morvel plays none (free style: five or more wins),
// 1 (exact five: six or more in a row wins nothing) and 4 (renju: black wins
// with exactly five and may not make an overline, a double four or a double
// three; white wins with five or more).
#include <string_view>

namespace morvel {

enum class GameRule { freeStyle = 0, exactFive = 1, renju = 4 };

// The rule for an INFO rule value that Morvel plays; false for any other.
bool gameRuleOf(int value, GameRule& rule);

// How the rule is named in messages: "free style", "exact five", "renju".
std::string_view ruleName(GameRule rule);

// Gives both sides' windows the rule, with black (the side that puts down
// the first stone) named by its letter, which only renju reads; only on a
// model without stones.
void applyGameRule(GameRule rule, char black);

}  // namespace morvel
