#pragma once
// The words that analysis boards and the GUI of Gomocup's manager send
// beside the managers' commands: a position without a move (YXBOARD), their
// menus' questions (YXSHOWINFO, YXSHOWFORBID), the cache and database words
// Morvel has nothing for, stop (which matters only while Morvel thinks),
// undo (TAKEBACK) and several best lines (YXNBEST).
#include <ostream>

#include "protocol/command_loop.h"
#include "protocol/command_reader.h"

namespace morvel {

LoopStatus runBoardProgramCommand(const Command& command, std::ostream& out);

}  // namespace morvel
