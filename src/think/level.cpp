#include "think/level.h"

#include <cmath>

#include "platform/random.h"
#include "think/think.h"
#include "think/think_report.h"

namespace morvel {

namespace {

// A curve that rises slowly at first: the lower levels stay close to one
// another at the bottom, where every ply is a big step for a beginner.
int rising(int strength, int at0, int at100) {
  const double t = strength / 100.0;
  return at0 + static_cast<int>((at100 - at0) * t * t);
}

int even(int plies) { return plies - plies % 2; }

// Below this a level picks its root moves as a beginner sees the board.
constexpr int kBeginnersEyeBelow = 10;

// The opponent's five on its next move: the four was left unblocked.
constexpr int kLossNextMove = -(8000 - 2);

}  // namespace

Level levelFor(int strength) {
  if (strength >= kFullStrength) return {0, 28, 24, 100, 1, 0, 0, 0, false, 0};
  const int s = strength < 0 ? 0 : strength;
  // Below 40 an open three may go unanswered now and then, and a winning
  // attack be overlooked, as beginners do; at the very bottom a win short
  // of a five is taken only when every line is one.
  const int farLossPenalty = s < 40 ? 1 + 20 * s : 0;
  const int winWorth = s < kBeginnersEyeBelow ? -5000 : s < 40 ? -150 + 30 * s : 0;
  // Below 40 no search for Morvel's own forced win: its attacks are weighed
  // among the lines like any move.
  const int ownWinPlies = s < 40 ? 0 : even(rising(s, 2, 28));
  // More lines and a flatter choice at the bottom, where a beginner's move
  // is one of many that look about as good.
  const int lines = s < 40 ? 10 - s / 10 : 2 + (kFullStrength - s) / 25;
  const int temperature = s < 40 ? 1000 - 20 * s : 10 + 3 * (kFullStrength - s);
  return {rising(s, 4, 14),    ownWinPlies,                  even(rising(s, 2, 24)),          rising(s, 10, 100),
          lines,               temperature,                  farLossPenalty,                  winWorth,
          s < kBeginnersEyeBelow,
          // A beginner now and then fails to see an open three coming.
          s < kBeginnersEyeBelow ? 10 : 0};
}

bool playsTheLine(int score, const Level& level) {
  if (score >= -kDecidedLine) return true;
  return score > kLossNextMove && level.lossUnseenPercent > 0 && drawRandom() % 100 < level.lossUnseenPercent;
}

int chooseLine(const int* scores, int count, const Level& level) {
  count = count < kMaxLines ? count : kMaxLines;
  // From 40 on a forced win is always seen, and played.
  if (count <= 1 || (scores[0] > kDecidedLine && level.farLossPenalty == 0)) return 0;
  // Scores as the level weighs them: a win at its worth, a far loss at its
  // penalty below the best line that is no loss.
  int worth[kMaxLines];
  int top = -kDecidedLine;
  for (int i = 0; i < count; ++i) {
    worth[i] = scores[i] > kDecidedLine ? level.winWorth : scores[i];
    if (worth[i] >= -kDecidedLine && worth[i] > top) top = worth[i];
  }
  double weights[kMaxLines];
  double total = 0;
  for (int i = 0; i < count; ++i) {
    double weight = 0.0;
    if (worth[i] >= -kDecidedLine) {
      weight = std::exp(static_cast<double>(worth[i] - top) / level.temperature);
    } else if (worth[i] > kLossNextMove && level.farLossPenalty > 0 && scores[0] >= -kDecidedLine) {
      weight = std::exp(-static_cast<double>(level.farLossPenalty) / level.temperature);
    }
    weights[i] = weight;
    total += weights[i];
  }
  if (total <= 0) return 0;
  const double draw = total * static_cast<double>(drawRandom() % 1000000) / 1000000.0;
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += weights[i];
    if (draw < sum) return i;
  }
  return 0;
}

}  // namespace morvel
