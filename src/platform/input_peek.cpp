#include "platform/input_peek.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <poll.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace morvel {

#if defined(_WIN32)

// Managers and board programs start brains with pipes; a console or a file
// is not looked at.
bool inputIsLive() { return GetFileType(GetStdHandle(STD_INPUT_HANDLE)) == FILE_TYPE_PIPE; }

// Only a pipe whose writer has gone has ended; any other failure to look
// (wine answers some pipes so) is taken as nothing to read yet, and the
// blocking read after the move tells the truth.
long endedOrNothing() { return GetLastError() == ERROR_BROKEN_PIPE ? -1 : 0; }

long readInputNow(char* buffer, std::size_t capacity) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD waiting = 0;
  if (!PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr)) return endedOrNothing();
  if (waiting == 0) return 0;
  const DWORD wanted = waiting < capacity ? waiting : static_cast<DWORD>(capacity);
  DWORD read = 0;
  if (!ReadFile(input, buffer, wanted, &read, nullptr)) return endedOrNothing();
  return static_cast<long>(read);
}

#else

bool inputIsLive() {
  struct stat status {};
  if (fstat(STDIN_FILENO, &status) != 0) return false;
  return S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || S_ISCHR(status.st_mode);
}

long readInputNow(char* buffer, std::size_t capacity) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) <= 0) return 0;
  if ((input.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) return 0;
  const ssize_t read = ::read(STDIN_FILENO, buffer, capacity);
  if (read > 0) return static_cast<long>(read);
  // Interrupted, or nothing after all: try again later. Only a read of
  // nothing, or a real error, ends the input.
  if (read < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
  return -1;
}

#endif

}  // namespace morvel
