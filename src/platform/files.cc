// Whole-file reading, existence tests and deletion.
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/paths.h"

namespace qorm::platform {
namespace fs = std::filesystem;

namespace {

FileError os_error(int number) { return FileError{number, std::strerror(number)}; }

}  // namespace

std::optional<std::string> read_text_file(const std::string& path, FileError* why) {
  const std::string host = host_path(path);
  std::error_code ec;
  if (fs::is_directory(host, ec)) {
    if (why) *why = os_error(EISDIR);
    return std::nullopt;
  }
  errno = 0;
  std::ifstream in(host, std::ios::binary);
  if (!in) {
    if (why) *why = os_error(errno != 0 ? errno : ENOENT);
    return std::nullopt;
  }
  // One read of the whole file: large bases (tens of megabytes) open at once.
  std::string bytes;
  std::error_code size_error;
  const std::uintmax_t size = fs::file_size(host, size_error);
  if (!size_error) bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    if (why) *why = os_error(EIO);
    return std::nullopt;
  }
  std::erase(bytes, '\r');
  return bytes;
}

std::string with_crlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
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
  if (fs::exists(first, ec) && fs::exists(second, ec)) return fs::equivalent(first, second, ec);
  return fs::absolute(first, ec).lexically_normal() == fs::absolute(second, ec).lexically_normal();
}

bool delete_file(const std::string& path, FileError* why) {
  const std::string host = host_path(path);
  std::error_code ec;
  if (fs::is_directory(host, ec)) {
    if (why) *why = os_error(EISDIR);
    return false;
  }
  if (::unlink(host.c_str()) == 0) return true;
  if (why) *why = os_error(errno);
  return false;
}

}  // namespace qorm::platform
