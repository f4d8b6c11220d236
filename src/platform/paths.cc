// Mapping of path texts to host paths, splitting of paths, and the current directory.
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files_match.h"

namespace qorm::platform {
namespace fs = std::filesystem;

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

// The entry of `dir` whose name equals `name` but for the case of ASCII letters, first in name
// order; "" when there is none.
std::string find_ignoring_case(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
  if (ec) return "";
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : it) {
    std::string candidate = entry.path().filename().string();
    if (equal_ignoring_case(candidate, name)) found.push_back(std::move(candidate));
  }
  if (found.empty()) return "";
  return *std::min_element(found.begin(), found.end());
}

}  // namespace

std::string host_path(const std::string& path) {
  if (path.empty()) return path;
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (is_separator(c)) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);  // "" after a trailing separator

  const bool absolute = is_separator(path.front());
  fs::path built = absolute ? fs::path("/") : fs::path();
  bool resolving = true;  // false once a component matched nothing: its children cannot exist
  std::string out = absolute ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string name = parts[i];
    if (name.empty()) continue;
    if (resolving && name != "." && name != "..") {
      std::error_code ec;
      if (!fs::exists(built / name, ec)) {
        std::string other = find_ignoring_case(built, name);
        if (other.empty()) {
          resolving = false;
        } else {
          name = other;
        }
      }
    }
    built /= name;
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
  }
  if (is_separator(path.back()) && (out.empty() || out.back() != '/')) out += '/';
  return out;
}

SplitPath split_path(const std::string& path) {
  const std::size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos) {
    // "D:RUCAR.AUB": a file in the current directory of drive D.
    const bool drive =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (drive) return SplitPath{path.substr(0, 2), path.substr(2)};
    return SplitPath{"", path};
  }
  return SplitPath{cut == 0 ? path.substr(0, 1) : path.substr(0, cut), path.substr(cut + 1)};
}

std::string file_name_part(const std::string& path) { return split_path(path).name; }

std::string current_directory() {
  std::error_code ec;
  const fs::path p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

bool set_current_directory(const std::string& path) {
  std::error_code ec;
  fs::current_path(host_path(path), ec);
  return !ec;
}

}  // namespace qorm::platform
