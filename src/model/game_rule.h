#pragma once
// The rules Morvel plays, and the one place that maps the protocol's rule
// values to them and a rule to the sides' window settings. The values are
// Gomocup's (INFO rule): 0 free style (five or more wins), 1 exact five (six
// or more in a row wins nothing), 4 renju (black wins with exactly five and
// may not make an overline, a double four or a double three; white wins
// with five or more); 2 is renju too, as analysis boards and the strongest
// open engines send it.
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
