#pragma once
// The rules a manager may ask for with INFO rule. The values are Gomocup's:
// a set of bits of which Morvel plays none (free style: five or more wins)
// and 1 (exact five: six or more in a row wins nothing).
#include <string_view>

namespace morvel {

enum class GameRule { freeStyle = 0, exactFive = 1 };

// The rule for an INFO rule value that Morvel plays; false for any other.
bool gameRuleOf(int value, GameRule& rule);

// How the rule is named in messages: "free style", "exact five".
std::string_view ruleName(GameRule rule);

// Gives both sides' windows the rule; only on a model without stones.
void applyGameRule(GameRule rule);

}  // namespace morvel
