// Room on the call stack for evaluations that nest as deep as the knowledge base goes.
#include "inference/stack_segments.h"

#include <cstddef>

#include "platform/stacks.h"

namespace qorm::inference {
namespace {

// A level of evaluation between two checks, with the dialogs it may open, stays well inside the
// margin; a segment holds thousands of levels.
constexpr std::size_t kMargin = 1 << 20;
constexpr std::size_t kSegment = 16 << 20;
constexpr std::size_t kGuard = 1 << 16;
// A thread stack said to be larger (or unlimited) is taken as this large.
constexpr std::size_t kLargestTrusted = 64 << 20;

std::uintptr_t frame() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

}  // namespace

bool StackSegments::room_left() {
  if (low_ == 0) low_ = platform::thread_stack_low(kLargestTrusted);
  return low_ == 0 || frame() > low_ + kMargin;
}

void StackSegments::run_on_new_segment(void (*fn)(void*), void* arg) {
  struct Call {
    StackSegments* self;
    void (*fn)(void*);
    void* arg;
  };
  Call call{this, fn, arg};
  const std::uintptr_t caller_low = low_;
  const auto restore = [&] {
    --segments_;
    low_ = caller_low;
  };
  ++segments_;
  try {
    platform::run_on_new_stack(
        kSegment, kGuard,
        [](void* c, std::uintptr_t low) {
          Call& call = *static_cast<Call*>(c);
          call.self->low_ = low;
          call.fn(call.arg);
        },
        &call);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

}  // namespace qorm::inference
