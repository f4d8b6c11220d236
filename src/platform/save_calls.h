// SaveCalls: the system calls through which a save touches files.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <functional>

namespace qorm::platform {

// Each member does what the system call of its name does and answers as it does (-1 with errno
// set on failure); open and rename take names within folders held open, as openat and renameat
// (AT_FDCWD: the current directory), and write and read take an offset, as pwrite and pread. A
// default SaveCalls makes the system's own calls; a test replaces one of them by one that fails.
struct SaveCalls {
  std::function<int(int folder, const char* name, int flags, mode_t mode)> open =
      [](int folder, const char* name, int flags, mode_t mode) {
        return ::openat(folder, name, flags, mode);
      };
  std::function<long(int fd, char* into, std::size_t size, off_t at)> read = ::pread;
  std::function<long(int fd, const char* data, std::size_t size, off_t at)> write = ::pwrite;
  std::function<int(int fd, off_t size)> truncate = ::ftruncate;
  std::function<int(int fd)> sync = ::fsync;
  std::function<int(int fd, mode_t mode)> chmod = ::fchmod;
  std::function<int(int fd)> close = ::close;
  std::function<int(int from_folder, const char* from, int to_folder, const char* to)> rename =
      ::renameat;
};

}  // namespace qorm::platform
