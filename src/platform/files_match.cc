// Wildcard masks matched without regard to letter case, and the files that match them.
#include "platform/files_match.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"

namespace qorm::platform {
namespace fs = std::filesystem;

namespace {

// Only ASCII A to Z are folded; bytes of 128 and above compare as they are, so accented letters
// keep their case.
unsigned char fold(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

bool equal_ignoring_case(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return fold(x) == fold(y); });
}

// Trace of "R*B" against "RUB": R matches; "*" sets star=1 and resume=1; "B" against "U" fails, so
// m goes back to 2 and n to 2; "B" matches "B"; the name ends with m=3, the mask's length.
bool mask_matches(const std::string& mask, const std::string& name) {
  // Greedy matching that returns to the last "*" on a mismatch: linear in practice, never
  // exponential.
  std::size_t m = 0, n = 0;
  std::size_t star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      star = m++;
      resume = n;
    } else if (m < mask.size() && (mask[m] == '?' || fold(mask[m]) == fold(name[n]))) {
      ++m;
      ++n;
    } else if (star != std::string::npos) {
      m = star + 1;
      // On a mismatch, the last "*" absorbs one more character of the name and matching restarts
      // just after it.
      n = ++resume;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

std::vector<std::string> files_matching(const std::string& directory, const std::string& mask) {
  std::vector<std::string> names;
  std::error_code ec;
  // An empty directory means ".", used as is without host_path.
  const std::string dir = directory.empty() ? std::string(".") : host_path(directory);
  fs::directory_iterator it(dir, ec);
  if (ec) return names;
  for (const fs::directory_entry& entry : it) {
    std::error_code type_ec;
    // Entries whose type cannot be read are skipped, and a symbolic link counts when it leads to a
    // regular file.
    if (!entry.is_regular_file(type_ec)) continue;
    std::string name = entry.path().filename().string();
    if (mask_matches(mask, name)) names.push_back(std::move(name));
  }
  // The sort compares bytes, so upper-case names come before lower-case ones.
  std::sort(names.begin(), names.end());
  return names;
}

bool any_file_matches(const std::string& pattern) {
  const SplitPath parts = split_path(pattern);
  return !files_matching(parts.directory, parts.name).empty();
}

}  // namespace qorm::platform
