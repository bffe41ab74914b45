#pragma once
// The game as the command loop keeps it beside the model: the stones in the
// order they came, who owns each, who is black, and the steps that every
// command putting stones down shares. The managers' commands and the words
// of analysis boards both build on these.
#include <ostream>

#include "model/board.h"
#include "protocol/command_reader.h"

namespace morvel {

inline constexpr const char* kNoGameError = "ERROR no game in progress: send START or RECTSTART first";

int boardCells();
void writeMove(std::ostream& out, int cell);
bool boardIsEmpty();
void clearOccupancyMarks();

// Puts a real stone on the model and in the protocol's records.
void playStone(int cell, char letter);

// Validates x,y for a stone; writes the reason of a refusal.
bool checkCell(int x, int y, int& cell, const char*& reason);

// Builds a fresh model of the size given, under the rule in force; false
// (with the game ended) when memory runs out.
bool startGame(int width, int height, std::ostream& out);

// Under renju, names black when the board is still empty.
void settleBlack(char black);

// A BOARD or YXBOARD block made the position: the stones rebuilt from an
// empty model, black settled by the parity of their count. False, with one
// ERROR line written, when there is no game or the block is faulty; the game
// then stays as it was.
bool setPositionFromBlock(const Command& command, std::ostream& out);

// Thinks and plays Morvel's move, or the fallback; false when the input
// said END during the think, which then ends the program with no move.
bool answerWithEngineMove(std::ostream& out);

}  // namespace morvel
