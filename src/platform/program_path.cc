// The program's own file path, as the kernel names it in /proc.
#include "platform/program_path.h"

#include <filesystem>
#include <system_error>

namespace qorm::platform {

std::string program_path() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace qorm::platform
