// TempDir: per-test scratch directories.
#include "testing/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace qorm::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qorm-XXXXXX").string();
  // mkdtemp fills in the XXXXXX of `pattern` in place and creates that directory, so each TempDir
  // has a folder of its own.
  path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const {
  const auto p = path_ / name;
  // For a plain `name` the parent is the directory itself, which already exists.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
  return p;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream s;
  // When the file could not be opened nothing is copied, so "" comes back.
  s << in.rdbuf();
  return s.str();
}

}  // namespace qorm::testing
