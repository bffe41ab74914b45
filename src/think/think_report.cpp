/*
 * Turns a think's progress into MESSAGE and INFO lines on thinkOutput. The root search feeds it
 * through keepBestLine (best move and its line) and the live calls, which write REALTIME POS,
 * DONE, LOST and BEST, while reportDepth and reportMovePlayed write the summary line and the INFO
 * block. When several lines are sought, beginLines clears the depth's lines, keepPassAsLine moves
 * each pass's best line into keptLines, and restoreFirstLine copies the first back into bestLine
 * for the summary. beginReport must run at the start of each think so that nodes count from that
 * think.
 */
#include "think/think_report.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "model/board.h"
#include "search/alphabeta/principal_line.h"
#include "search/kernel/node_counter.h"
#include "think/think.h"
#include "think/think_state.h"

namespace morvel {

namespace {

// The best line so far, in slots: the root move and the line below it.
int bestLine[kPlySetCount + 1];
// Zero means no line is kept: reportDepth then writes nothing, and reportMovePlayed starts a line
// with the played move alone.
int bestLineLength = 0;
int bestScore = 0;
// The slot REALTIME BEST last named, -1 for none; reportBestPlayed resets it so the played move is
// named again.
int reportedBest = -1;
std::uint64_t nodesAtStart = 0;

// The depth's lines when a think looks for several.
struct KeptLine {
  int moves[kPlySetCount + 1];
  int length;
  int score;
};
KeptLine keptLines[kMaxLines];
int keptLineCount = 0;

// Flushed after every line, so each reaches the board before the search goes on.
void writeLine(const char* text) { *thinkOutput << "MESSAGE " << text << '\n' << std::flush; }

// The cell as column,row: on a board of width 15, cell 112 is "7,7". Callers pass buffers of 16
// chars.
void writeCell(int cell, char* text) { std::snprintf(text, 16, "%d,%d", cell % boardWidth, cell / boardWidth); }

void writeRealtimeCell(const char* what, int cell) {
  char where[16];
  writeCell(cell, where);
  char text[48];
  std::snprintf(text, sizeof text, "REALTIME %s %s", what, where);
  writeLine(text);
}

void writeRealtime(const char* what, int slot) { writeRealtimeCell(what, slotToCell[slot]); }

// The chances of the side to move that boards show beside the score: the
// score on a logistic curve, a decided result as certain.
double winRate(int score) {
  // Past ±kDecidedLine (7960) the result is certain. Otherwise score 0 gives 0.5 and score 400
  // gives 1/(1+e^-1), about 0.731.
  if (score > kDecidedLine) return 1.0;
  if (score < -kDecidedLine) return 0.0;
  return 1.0 / (1.0 + std::exp(-score / 400.0));
}

// The block that analysis boards fill their panel of lines from, after the
// summary line: one line of the search, in their words; line `index` of
// `lines`.
void writeSearchBlock(int depth, const char* scoreText, int score, unsigned long long nodes, Ticks ticks,
                      const char* line, int index = 0, int lines = 1) {
  // Milliseconds from counter ticks. Speed is nodes per second, or the bare node count when no
  // tick has passed, which avoids dividing by zero.
  const long long ms = ticks * 1000 / counterFrequency();
  const unsigned long long speed =
      ticks > 0 ? static_cast<unsigned long long>(static_cast<double>(nodes) * static_cast<double>(counterFrequency()) /
                                                  static_cast<double>(ticks))
                : nodes;
  char text[256 + (kPlySetCount + 1) * 8];
  // SELDEPTH repeats the depth and TOTALNODES the node count; the block ends with PV DONE.
  std::snprintf(text, sizeof text,
                "INFO PV %d\nINFO NUMPV %d\nINFO DEPTH %d\nINFO SELDEPTH %d\nINFO NODES %llu\nINFO TOTALNODES %llu\n"
                "INFO TOTALTIME %lld\nINFO SPEED %llu\nINFO EVAL %s\nINFO WINRATE %.4f\nINFO BESTLINE%s\nINFO PV DONE\n",
                index, lines, depth, depth, nodes, nodes, ms, speed, scoreText, winRate(score), line);
  *thinkOutput << text << std::flush;
}

// " x,y x,y ..." of the cells.
void writeCells(const int* cells, int length, char* text, std::size_t size) {
  // `at` adds up snprintf's returns, so each " x,y" is appended after the last.
  int at = 0;
  text[0] = '\0';
  for (int i = 0; i < length; ++i) {
    char cell[16];
    writeCell(cells[i], cell);
    at += std::snprintf(text + at, size - static_cast<std::size_t>(at), " %s", cell);
  }
}

// "depth <d>[*] ev <v> n <nodes> tm <ms> pv <cells>", and the boards' block.
void writeSummary(int depth, bool cut, int score, const int* cells, int length, bool withBlock = true) {
  char scoreText[16];
  writeScore(score, scoreText);
  // Time and nodes are counted from this think's start, the nodes from the count beginReport
  // saved.
  const Ticks ticks = readCounter() - thinkStart;
  const long long ms = ticks * 1000 / counterFrequency();
  const unsigned long long nodes = searchNodeCount - nodesAtStart;
  char line[(kPlySetCount + 1) * 8];
  writeCells(cells, length, line, sizeof line);
  char text[64 + sizeof line];
  std::snprintf(text, sizeof text, "depth %d%s ev %s n %llu tm %lld pv%s", depth, cut ? "*" : "", scoreText, nodes, ms,
                line);
  writeLine(text);
  if (withBlock) writeSearchBlock(depth, scoreText, score, nodes, ticks, line);
}

// One block for each of the depth's lines, best first.
void writeLineBlocks(int depth) {
  const Ticks ticks = readCounter() - thinkStart;
  const unsigned long long nodes = searchNodeCount - nodesAtStart;
  for (int k = 0; k < keptLineCount; ++k) {
    int cells[kPlySetCount + 1];
    for (int i = 0; i < keptLines[k].length; ++i) cells[i] = slotToCell[keptLines[k].moves[i]];
    char scoreText[16];
    writeScore(keptLines[k].score, scoreText);
    char line[(kPlySetCount + 1) * 8];
    writeCells(cells, keptLines[k].length, line, sizeof line);
    writeSearchBlock(depth, scoreText, keptLines[k].score, nodes, ticks, line, k, keptLineCount);
  }
}

void writeBestSummary(int depth, bool cut) {
  int cells[kPlySetCount + 1];
  for (int i = 0; i < bestLineLength; ++i) cells[i] = slotToCell[bestLine[i]];
  // Several lines, the first of them the move's: a block for each.
  const bool severalLines = keptLineCount > 1 && keptLines[0].moves[0] == bestLine[0];
  writeSummary(depth, cut, bestScore, cells, bestLineLength, !severalLines);
  if (severalLines) writeLineBlocks(depth);
}

}  // namespace

bool reportsLive() { return thinkOutput != nullptr && (thinkDetail & kLiveLines) != 0; }
bool reportsSummary() { return thinkOutput != nullptr && (thinkDetail & kSummaryLines) != 0; }

void writeScore(int score, char* text) {
  // 8000 less the score is the distance to the five: 7995 is written "+M5" and -7995 "-M5".
  if (score > kDecidedLine) std::snprintf(text, 16, "+M%d", 8000 - score);
  else if (score < -kDecidedLine) std::snprintf(text, 16, "-M%d", 8000 + score);
  else std::snprintf(text, 16, "%d", score);
}

void beginReport() {
  nodesAtStart = searchNodeCount;
  reportedBest = -1;
  bestLineLength = 0;
  keptLineCount = 0;
}

void beginLines() {
  keptLineCount = 0;
  bestLineLength = 0;
}

void keepPassAsLine() {
  // A pass without a best line, or one past kMaxLines, is dropped. Clearing bestLineLength lets
  // the next pass start empty.
  if (keptLineCount >= kMaxLines || bestLineLength == 0) return;
  KeptLine& kept = keptLines[keptLineCount++];
  for (int i = 0; i < bestLineLength; ++i) kept.moves[i] = bestLine[i];
  kept.length = bestLineLength;
  kept.score = bestScore;
  bestLineLength = 0;
}

void restoreFirstLine() {
  // With no kept line, the best line stays as it is.
  if (keptLineCount == 0) return;
  for (int i = 0; i < keptLines[0].length; ++i) bestLine[i] = keptLines[0].moves[i];
  bestLineLength = keptLines[0].length;
  bestScore = keptLines[0].score;
}

void reportDepthBegins() {
  if (reportsLive()) writeLine("REALTIME REFRESH");
}

void reportRootMoveBegins(int slot) {
  if (reportsLive()) writeRealtime("POS", slot);
}

void reportRootMoveEnds(int slot) {
  if (reportsLive()) writeRealtime("DONE", slot);
}

void reportLost(int slot) {
  if (reportsLive()) writeRealtime("LOST", slot);
}

void reportBestIfChanged(int slot) {
  // reportedBest is updated even when live lines are off, so the next BEST is written only for a
  // change.
  if (slot == reportedBest) return;
  reportedBest = slot;
  if (reportsLive()) writeRealtime("BEST", slot);
}

void keepBestLine(int slot, int score, bool withSearchLine) {
  bestScore = score;
  bestLine[0] = slot;
  bestLineLength = 1;
  if (!withSearchLine) return;
  // After the root slot come entries 1 up to end[1] of the ply-one principal line.
  for (int i = 1; i < principalLines.end[1]; ++i) bestLine[bestLineLength++] = principalLines.moves[1][i];
}

void reportDepth(int depth, bool cut) {
  if (reportsSummary() && bestLineLength > 0) writeBestSummary(depth, cut);
}

void reportMovePlayed(int depth, int slot, int score) {
  // If the kept line already starts with the played slot, its score and line stay; otherwise the
  // move alone, with the given score, replaces them.
  if (bestLineLength == 0 || bestLine[0] != slot) {
    bestLine[0] = slot;
    bestLineLength = 1;
    bestScore = score;
  }
  if (reportsSummary()) writeBestSummary(depth, false);
}

void reportBestPlayed(int slot) {
  reportedBest = -1;
  reportBestIfChanged(slot);
}

void reportCellPlayed(int cell, int score) {
  // Depth 0 and the cell itself, since the cell has no slot to map.
  if (reportsSummary()) writeSummary(0, false, score, &cell, 1);
  if (reportsLive()) writeRealtimeCell("BEST", cell);
}

}  // namespace morvel
