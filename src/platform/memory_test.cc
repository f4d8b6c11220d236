// The memory the program may still take: bounded by the address-space limit it runs under.
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/address_space.h"
#include "testing/forked_child.h"

namespace qorm::platform {
namespace {

TEST(Memory, TheProgramHoldsSomeAndMayTakeMore) {
  EXPECT_GT(resident_bytes(), 0u);
  EXPECT_GT(available_bytes(), 0u);
}

// Under ulimit -v a test must stop before an allocation is refused, however much the machine
// has: a child whose limit leaves 64 MiB to map sees at most that much.
TEST(Memory, AnAddressSpaceLimitBoundsWhatMayBeTaken) {
  constexpr std::uint64_t kRoom = 64u << 20;
  EXPECT_EQ(testing::in_child([]() -> std::string {
              if (!testing::leave_to_map(kRoom)) return "no address-space limit";
              const std::uint64_t available = available_bytes();
              if (available == 0 || available > kRoom)
                return std::to_string(available) + " bytes said to be available";
              return "";
            }),
            "");
}

}  // namespace
}  // namespace qorm::platform
