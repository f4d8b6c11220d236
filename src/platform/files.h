// Files: whole text files read and written in one step, existence and deletion, by path text.
#pragma once

#include <optional>
#include <string>

#include "platform/file_faults.h"
#include "platform/save_calls.h"

namespace qorm::platform {

// Every function takes a path text of the system and maps it as host_path does.

// The whole file with every carriage-return byte dropped; nullopt when it cannot be read, with
// the reason in `why` when one is given. What open_for_reading refuses (no regular file, more
// than the memory left) is refused unopened.
std::optional<std::string> read_text_file(const std::string& path, FileError* why = nullptr);

// Why the file cannot be read, as read_text_file would find, without reading it: nothing when it
// can. For readers outside the program's own (a picture or help viewer) that take a file name.
std::optional<FileError> unreadable(const std::string& path);

// The one way every file of the user is saved: writes `bytes` to `path` whole or not at all.
// A symbolic link is followed and the file it points at is written. A file that exists keeps
// its mode, its owner and its other hard links; one the user may not write (a read-only file,
// even for the superuser), a directory and anything else that is no regular file are refused.
// The bytes go into a file of a short name of its own beside the target, named within the
// target's folder, which then replaces it (so every name and every path the system takes can be
// saved); where that cannot be (the folder is read-only, the file has other links or another owner)
// the old text is first copied to a file elsewhere, the file is written in place, and a write that
// fails puts the old text back. Returns the error when it fails; the file is then as it was, and
// nothing else is left behind. `calls` are the system calls it makes.
std::optional<FileError> write_file(const std::string& path, const std::string& bytes,
                                    const SaveCalls& calls = {});

// The bytes of a text file the system writes: every line feed preceded by a carriage return.
std::string with_crlf(const std::string& text);

// True when a file or directory of that name exists.
bool file_exists(const std::string& path);

// True when both path texts name one file: the same file on disk when both exist, otherwise the
// same absolute path once "." and ".." are resolved.
bool same_file(const std::string& a, const std::string& b);

// Deletes the file; false when it could not be deleted, with the reason in `why` when one is
// given. A directory is not deleted.
bool delete_file(const std::string& path, FileError* why = nullptr);

}  // namespace qorm::platform
