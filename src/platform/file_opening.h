// Opening a user's file for reading: the one way every file named by the user is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/file_faults.h"

namespace qorm::platform {

// A regular file open for reading, with its size when it was opened and the most it may grow to
// while it is read: the memory the program could still take then.
struct ReadingFile {
  Descriptor file;
  std::size_t size = 0;
  std::uint64_t room = 0;
};

// Opens the file of a path text (mapped as host_path does) for reading. A directory and anything
// else that is no regular file (a named pipe, whose open waits for a writer; a device, which may
// never end; a socket) are refused before anything is opened, and so is a file larger than the
// memory the program may still take. Nothing, with the reason in `why`, when it is refused or
// cannot be opened.
std::optional<ReadingFile> open_for_reading(const std::string& path, FileError& why);

// Appends what is left of `file` to `into`; false, with the reason in `why`, when it cannot be
// read or grows beyond its room.
bool read_to_end(const ReadingFile& file, std::string& into, FileError& why);

}  // namespace qorm::platform
