/*
 * Sets binary mode on both standard streams on Windows; elsewhere ignores SIGPIPE.
 */
#include "platform/console.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#else
#include <csignal>
#endif

namespace morvel {

void prepareConsole() {
#if defined(_WIN32)
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#else
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

}  // namespace morvel
