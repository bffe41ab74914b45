/*
 * Maps INFO rule values to the rules played, names each rule, and turns a rule into each side's
 * window rule and forbidden points.
 */
#include "model/game_rule.h"

#include "model/board.h"

namespace morvel {

bool gameRuleOf(int value, GameRule& rule) {
  switch (value) {
    case 0: rule = GameRule::freeStyle; return true;
    case 1: rule = GameRule::exactFive; return true;
    case 2:
    case 4: rule = GameRule::renju; return true;
    // Values 3 and above 4 are refused, and rule is left untouched.
    default: return false;
  }
}

std::string_view ruleName(GameRule rule) {
  switch (rule) {
    case GameRule::exactFive: return "exact five";
    case GameRule::renju: return "renju";
    case GameRule::freeStyle: break;
  }
  return "free style";
}

void applyGameRule(GameRule rule, char black) {
  const char white = black == 'X' ? 'O' : 'X';
  const bool renju = rule == GameRule::renju;
  setWindowRule(black, rule == GameRule::freeStyle ? WindowRule::freeStyle : WindowRule::exactFive);
  // Under renju black must make exactly five, but white keeps free style; only exact five binds
  // both sides.
  setWindowRule(white, rule == GameRule::exactFive ? WindowRule::exactFive : WindowRule::freeStyle);
  setForbiddenPoints(black, renju);
  // White's forbidden points are always cleared.
  setForbiddenPoints(white, false);
}

}  // namespace morvel
