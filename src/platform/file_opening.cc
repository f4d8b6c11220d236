// Opening a user's file for reading: refusals first, then an open that cannot wait.
#include "platform/file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/memory.h"
#include "platform/paths.h"

namespace qorm::platform {
namespace {

FileError larger_than_memory() {
  return FileError{ENOMEM, "It is larger than the memory the program may still take"};
}

// Why a file of this status is not read: no regular file, or more than `room` bytes (0: the
// system does not tell how much memory is left).
std::optional<FileError> refusal(const struct stat& status, std::uint64_t room) {
  if (std::optional<FileError> refused = not_a_regular_file(status.st_mode)) return refused;
  if (room != 0 && static_cast<std::uint64_t>(status.st_size) > room) return larger_than_memory();
  return std::nullopt;
}

}  // namespace

std::optional<ReadingFile> open_for_reading(const std::string& path, FileError& why) {
  const std::string host = host_path(path);
  const std::uint64_t room = available_bytes();
  struct stat status {};
  if (::stat(host.c_str(), &status) != 0) {
    why = os_error(errno);
    return std::nullopt;
  }
  if (std::optional<FileError> refused = refusal(status, room)) {
    why = *refused;
    return std::nullopt;
  }
  // Should the name have been given to a named pipe since, the open does not wait for a writer,
  // and the second look refuses it.
  Descriptor file(::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
    why = os_error(errno);
    return std::nullopt;
  }
  if (std::optional<FileError> refused = refusal(status, room)) {
    why = *refused;
    return std::nullopt;
  }
  return ReadingFile{std::move(file), static_cast<std::size_t>(status.st_size)};
}

bool read_to_end(const ReadingFile& file, std::string& into, FileError& why) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.file.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = os_error(errno);
      return false;
    }
    if (n == 0) return true;
    if (into.size() + static_cast<std::size_t>(n) > file.size + kPastItsSize) {
      why = FileError{EFBIG, "It gives more than its size said and does not end"};
      return false;
    }
    if (!make_room(into, static_cast<std::size_t>(n), why)) return false;
    into.append(buffer, static_cast<std::size_t>(n));
  }
}

bool make_room(std::string& into, std::size_t more, FileError& why) {
  const std::size_t needed = into.size() + more;
  if (needed <= into.capacity()) return true;
  const std::size_t grown = std::max(needed, 2 * into.capacity());
  const std::uint64_t room = available_bytes();
  if (room != 0 && grown > room) {
    why = larger_than_memory();
    return false;
  }
  into.reserve(grown);
  return true;
}

}  // namespace qorm::platform
