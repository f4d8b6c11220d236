// Whole-file reading, existence tests and deletion.
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/file_opening.h"
#include "platform/paths.h"

namespace qorm::platform {
namespace fs = std::filesystem;

// Open errors and read errors both land in `error`, so `why` gets whichever step failed; on
// success `why` is left untouched.
std::optional<std::string> read_text_file(const std::string& path, FileError* why) {
  FileError error;
  const std::optional<ReadingFile> file = open_for_reading(path, error);
  std::string bytes;
  if (file) {
    // One read of the whole file: large bases (tens of megabytes) open at once.
    bytes.reserve(file->size);
    if (read_to_end(*file, bytes, error)) {
      // Every carriage return is removed, not only those before a line feed: "a\r\nb\rc" becomes
      // "a\nbc".
      std::erase(bytes, '\r');
      return bytes;
    }
  }
  if (why) *why = error;
  return std::nullopt;
}

std::optional<FileError> unreadable(const std::string& path) {
  FileError why;
  // The opened file is dropped at once; only whether the opening succeeded matters.
  if (open_for_reading(path, why)) return std::nullopt;
  return why;
}

std::string with_crlf(const std::string& text) {
  std::string out;
  // The extra sixteenth is only a guess at the line count; the string still grows as needed.
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // A text that already holds "\r\n" comes out with "\r\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

bool file_exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(host_path(path), ec);
}

bool same_file(const std::string& a, const std::string& b) {
  const fs::path first = host_path(a);
  const fs::path second = host_path(b);
  std::error_code ec;
  // When both exist, two hard links to one file count as the same; otherwise the paths are
  // compared as text, so a missing file never matches its symbolic link.
  if (fs::exists(first, ec) && fs::exists(second, ec)) return fs::equivalent(first, second, ec);
  return fs::absolute(first, ec).lexically_normal() == fs::absolute(second, ec).lexically_normal();
}

bool delete_file(const std::string& path, FileError* why) {
  const std::string host = host_path(path);
  std::error_code ec;
  // Tested first so a directory always reports EISDIR, whatever error unlink would give for it.
  if (fs::is_directory(host, ec)) {
    if (why) *why = os_error(EISDIR);
    return false;
  }
  if (::unlink(host.c_str()) == 0) return true;
  if (why) *why = os_error(errno);
  return false;
}

}  // namespace qorm::platform
