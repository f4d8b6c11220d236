// Huge pages through the C library's tunable, set in the environment before the program starts.
#include "platform/huge_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/leave_at_exit.h"
#include "platform/program_path.h"

namespace qorm::platform {
namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb";

// Whether the kernel gives huge pages to memory that asks for them: "always" or "madvise"
// stands in brackets in its setting, "never" otherwise.
bool kernel_offers_huge_pages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  return std::getline(setting, line) && line.find("[never]") == std::string::npos;
}

}  // namespace

void use_huge_pages(char** argv) {
  if (kLeakChecked) return;
  const char* given = std::getenv(kTunables);
  const bool was_set = given != nullptr;
  const std::string before = was_set ? given : "";
  if (before.find(kHugePages) != std::string::npos) return;
  if (!kernel_offers_huge_pages()) return;
  const std::string self = program_path();
  if (self.empty()) return;

  // The C library reads its tunables once, when the program starts; setting one now holds
  // only for a program started afresh. The setting stays in the environment, so the program
  // started afresh goes on at once.
  const std::string tunables = before + (before.empty() ? "" : ":") + kHugePages + "=1";
  if (setenv(kTunables, tunables.c_str(), 1) != 0) return;
  execv(self.c_str(), argv);

  // Not started afresh: the environment goes back to what it was, for the programs this one
  // starts.
  if (!was_set)
    unsetenv(kTunables);
  else
    setenv(kTunables, before.c_str(), 1);
}

}  // namespace qorm::platform
