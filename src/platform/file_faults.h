// File faults: why a file can be neither read nor saved, and what the user can do about it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace qorm::platform {

// Why a file could not be read or written: the operating system's error number and its text.
struct FileError {
  int number = 0;
  std::string text;
};

// The error of the operating system's number `number`, with the system's text for it.
FileError os_error(int number);

// Why a file of the type in `mode` (a stat mode) is neither read nor saved: a directory, or
// anything else that is no regular file (a named pipe, a device, a socket), where an open may
// wait for ever and a read may never end. Nothing for a regular file.
std::optional<FileError> not_a_regular_file(mode_t mode);

// What the user can do after a save that failed for `why`: one sentence that fits the cause
// (free the disk only when it is full, another folder when writing there is not allowed, ...).
std::string save_advice(const FileError& why);

}  // namespace qorm::platform
