// Files that are no regular files, made in a test's own folder.
#include "testing/special_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace qorm::testing {

bool make_named_pipe(const std::filesystem::path& path) {
  // The mode is further narrowed by the process umask, and mkfifo fails when anything already
  // exists at `path`.
  return ::mkfifo(path.c_str(), 0666) == 0;
}

bool make_socket(const std::filesystem::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy stops one byte before the end of sun_path, so the zeroed last byte from `address{}`
  // always ends the string; a longer path is cut short at that length.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // bind is the step that makes the socket file; closing the descriptor afterwards leaves that
  // file in place.
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

bool make_zero_device(const std::filesystem::path& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0;
}

}  // namespace qorm::testing
