/*
 * Maps an INFO rule value to a rule, names it for messages, and gives both sides the matching
 * window rule.
 */
#include "protocol/game_rule.h"

#include "model/board.h"

namespace morvel {

bool gameRuleOf(int value, GameRule& rule) {
  switch (value) {
    case 0: rule = GameRule::freeStyle; return true;
    case 1: rule = GameRule::exactFive; return true;
    // Any other value, 4 included, leaves rule untouched.
    default: return false;
  }
}

std::string_view ruleName(GameRule rule) { return rule == GameRule::exactFive ? "exact five" : "free style"; }

void applyGameRule(GameRule rule) {
  const WindowRule windows = rule == GameRule::exactFive ? WindowRule::exactFive : WindowRule::freeStyle;
  setWindowRule('X', windows);
  setWindowRule('O', windows);
}

}  // namespace morvel
