// Files: whole text files read and written in one step, existence and deletion, by path text.
#pragma once

#include <optional>
#include <string>

namespace qorm::platform {

// Every function takes a path text of the system and maps it as host_path does.

// Why a file could not be read or written: the operating system's error number and its text.
struct FileError {
  int number = 0;
  std::string text;
};

// The whole file with every carriage-return byte dropped; nullopt when it cannot be read, with
// the reason in `why` when one is given.
std::optional<std::string> read_text_file(const std::string& path, FileError* why = nullptr);

// Writes `bytes` to `path` whole or not at all: into a temporary file beside it, which then
// replaces the file. Returns the error when it fails; the file at `path` is then as it was.
std::optional<FileError> write_file(const std::string& path, const std::string& bytes);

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
