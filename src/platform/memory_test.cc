// The memory the program may still take: bounded by the address-space limit it runs under.
#include "platform/memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace qorm::platform {
namespace {

std::uint64_t mapped_bytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

TEST(Memory, TheProgramHoldsSomeAndMayTakeMore) {
  EXPECT_GT(resident_bytes(), 0u);
  EXPECT_GT(available_bytes(), 0u);
}

// Under ulimit -v a test must stop before an allocation is refused, however much the machine
// has: a child whose limit leaves 64 MiB to map sees at most that much.
TEST(Memory, AnAddressSpaceLimitBoundsWhatMayBeTaken) {
  constexpr std::uint64_t kRoom = 64u << 20;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{mapped_bytes() + kRoom, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    const std::uint64_t available = available_bytes();
    _exit(available > 0 && available <= kRoom ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace qorm::platform
