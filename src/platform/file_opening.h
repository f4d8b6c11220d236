// Opening a user's file for reading: the one way every file named by the user is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/file_faults.h"

namespace qorm::platform {

// A regular file open for reading, with its size when it was opened.
struct ReadingFile {
  Descriptor file;
  std::size_t size = 0;
};

// Opens the file of a path text (mapped as host_path does) for reading. A directory and anything
// else that is no regular file (a named pipe, whose open waits for a writer; a device, which may
// never end; a socket) are refused before anything is opened, and so is a file larger than the
// memory the program may still take. Nothing, with the reason in `why`, when it is refused or
// cannot be opened.
std::optional<ReadingFile> open_for_reading(const std::string& path, FileError& why);

// How far a file is read past the size it said. The files of /proc and /sys that say they are
// empty give a few pages, a file being written to grows by no more while it is read; one that has
// given this much more gives bytes without end, as the page map of a process does (eight bytes
// for each page of its address space, terabytes), and read to the memory left it would hold the
// program for many seconds without a word.
inline constexpr std::size_t kPastItsSize = std::size_t{64} << 20;

// Appends what is left of `file` to `into`, which holds only what was read of it before; false,
// with the reason in `why`, when it cannot be read, gives more than the memory left would hold, or
// goes on giving more than kPastItsSize past its size: a file may give more than its size said
// (many files of /proc say they are empty, and one of them gives bytes without end), or grow while
// it is read.
bool read_to_end(const ReadingFile& file, std::string& into, FileError& why);

// Makes room in `into` for `more` bytes past its end. A string grows into a new block, of at
// least twice its capacity, while it still holds the old one: the new block is taken only when
// the memory the program may still take, measured again now (the read and anything else running
// take some), holds it. False, with the refusal in `why`, when it does not.
bool make_room(std::string& into, std::size_t more, FileError& why);

}  // namespace qorm::platform
