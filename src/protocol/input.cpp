/*
 * Tells the command reader which characters separate words and lines.
 */
#include "protocol/input.h"

namespace morvel {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace morvel
