// Tests of running calls on stacks of their own.
#include "platform/stacks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <thread>

namespace qorm::platform {
namespace {

constexpr std::size_t kSize = 1 << 20;
constexpr std::size_t kGuard = 1 << 16;
constexpr std::size_t kLargest = 64 << 20;

std::uintptr_t here() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

TEST(Stacks, TheThreadStackEndsBelowTheCallerWithinTheLargestTrusted) {
  const auto check = [] {
    const std::uintptr_t low = thread_stack_low(kLargest);
    ASSERT_NE(low, 0u);
    EXPECT_LT(low, here());
    EXPECT_LE(here() - low, kLargest);
  };
  check();                    // the main thread, from the C library's record
  std::thread(check).join();  // another, from the thread library
}

TEST(Stacks, ACallRunsOnTheNewStackAboveItsGuardAndComesBack) {
  struct Seen {
    std::uintptr_t low = 0;
    std::uintptr_t frame = 0;
  } seen;
  run_on_new_stack(
      kSize, kGuard,
      [](void* s, std::uintptr_t low) {
        static_cast<Seen*>(s)->low = low;
        static_cast<Seen*>(s)->frame = here();
      },
      &seen);
  ASSERT_NE(seen.low, 0u);
  EXPECT_GT(seen.frame, seen.low);
  EXPECT_LT(seen.frame, seen.low - kGuard + kSize);
  EXPECT_TRUE(here() < seen.low || here() > seen.low + kSize) << "the caller's stack is another";
}

TEST(Stacks, AnExceptionPassesToTheCaller) {
  EXPECT_THROW(
      run_on_new_stack(
          kSize, kGuard,
          [](void*, std::uintptr_t) { throw std::runtime_error("from the new stack"); }, nullptr),
      std::runtime_error);
  // The stacks are nested: a call on a new stack may run another on a further one.
  int depth = 0;
  run_on_new_stack(
      kSize, kGuard,
      [](void* d, std::uintptr_t) {
        run_on_new_stack(
            kSize, kGuard, [](void* d2, std::uintptr_t) { *static_cast<int*>(d2) = 2; }, d);
      },
      &depth);
  EXPECT_EQ(depth, 2);
}

}  // namespace
}  // namespace qorm::platform
