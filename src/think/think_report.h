#pragma once
// What a think tells an analysing board program beside its move, when the
// program asks for it (INFO show_detail): live lines as the root search goes
// (a depth begins, a root move is searched, the best move changes, a root
// move is lost) and a summary of every depth (its score, nodes, time and
// best line). Asked for nothing, a think prints what it always has.
#include "platform/clock.h"

namespace morvel {

constexpr int kLiveLines = 1;     // MESSAGE REALTIME ...
constexpr int kSummaryLines = 2;  // MESSAGE depth ... ev ... n ... tm ... pv ...

// The bits asked for, set by the command loop.
inline int thinkDetail = 0;

bool reportsLive();
bool reportsSummary();

// Scores beyond this are a five within the search's plies: +M<k> or -M<k>.
constexpr int kDecidedLine = 8000 - 40;

// The score as the summary writes it: a number, or +M<k> / -M<k> for a five
// on the k-th move from the root, the root move being the first.
void writeScore(int score, char* text);

// Each think: where its node count and time start.
void beginReport();

void reportDepthBegins();
void reportRootMoveBegins(int slot);
void reportRootMoveEnds(int slot);
void reportLost(int slot);
// BEST when the best root move is another than last reported.
void reportBestIfChanged(int slot);

// The best root move's score and line so far (slots, the move first), kept
// for the summaries.
void keepBestLine(int slot, int score, bool withSearchLine);

// Several lines: the best line of the root search's pass just made joins
// the depth's lines (at most kMaxLines); beginLines starts a depth's.
void beginLines();
void keepPassAsLine();
// The best line again the one of the depth's first line, for the summaries.
void restoreFirstLine();

// A summary of a depth: cut marks one the deadline ended early. With
// several lines, a block of the search for each.
void reportDepth(int depth, bool cut);
// The move played with its score: the last summary, whose line starts with
// the move.
void reportMovePlayed(int depth, int slot, int score);
// BEST naming the move played, the last line before it.
void reportBestPlayed(int slot);
// Both for a cell that is no slot of the search (the fallback move).
void reportCellPlayed(int cell, int score);

}  // namespace morvel
