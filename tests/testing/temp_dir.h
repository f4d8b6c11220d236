// TempDir: a fresh directory for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace qorm::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to the file `name` inside the directory (subdirectories are created).
  std::filesystem::path write(const std::string& name, const std::string& bytes) const;
  // The bytes of the file `name` inside the directory ("" when it does not exist).
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace qorm::testing
