// Room on the call stack for evaluations that nest as deep as the knowledge base goes.
#include "inference/stack_segments.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <ucontext.h>

#include <cstddef>
#include <exception>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QORM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QORM_ASAN 1
#endif
#endif
#ifdef QORM_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

// Where the main thread's stack began, as the C library recorded it.
extern "C" void* __libc_stack_end;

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

std::size_t trusted(std::size_t size) { return size < kLargestTrusted ? size : kLargestTrusted; }

// The main thread's stack grows down from where the program started to the size limit; asked of
// the thread library, its bounds would be read from the process's memory map each time.
std::uintptr_t thread_stack_low() {
  if (getpid() == gettid()) {
    rlimit limit{};
    getrlimit(RLIMIT_STACK, &limit);
    const std::size_t size =
        limit.rlim_cur == RLIM_INFINITY ? kLargestTrusted : trusted(limit.rlim_cur);
    return reinterpret_cast<std::uintptr_t>(__libc_stack_end) - size;
  }
  pthread_attr_t attr;
  void* addr = nullptr;
  std::size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  pthread_attr_getstack(&attr, &addr, &size);
  pthread_attr_destroy(&attr);
  const std::uintptr_t high = reinterpret_cast<std::uintptr_t>(addr) + size;
  return high - trusted(size);
}

// What passes between the caller's context and the segment's.
struct Switch {
  ucontext_t caller{};
  ucontext_t segment{};
  void (*fn)(void*) = nullptr;
  void* arg = nullptr;
  std::exception_ptr error;
#ifdef QORM_ASAN
  const void* caller_bottom = nullptr;
  std::size_t caller_size = 0;
#endif
};

void on_segment(unsigned hi, unsigned lo) {
  Switch* sw = reinterpret_cast<Switch*>((static_cast<std::uintptr_t>(hi) << 32) | lo);
#ifdef QORM_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &sw->caller_bottom, &sw->caller_size);
#endif
  try {
    sw->fn(sw->arg);
  } catch (...) {
    sw->error = std::current_exception();
  }
#ifdef QORM_ASAN
  // The segment is left for good: its fake frames go with it.
  __sanitizer_start_switch_fiber(nullptr, sw->caller_bottom, sw->caller_size);
#endif
  swapcontext(&sw->segment, &sw->caller);
}

}  // namespace

bool StackSegments::room_left() {
  if (low_ == 0) low_ = thread_stack_low();
  return low_ == 0 || frame() > low_ + kMargin;
}

void StackSegments::run_on_new_segment(void (*fn)(void*), void* arg) {
  void* memory = mmap(nullptr, kSegment, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  // Running off the end of a segment stops at its guard instead of writing below it.
  mprotect(memory, kGuard, PROT_NONE);
  char* const base = static_cast<char*>(memory);

  Switch sw;
  sw.fn = fn;
  sw.arg = arg;
  getcontext(&sw.segment);
  sw.segment.uc_stack.ss_sp = base;
  sw.segment.uc_stack.ss_size = kSegment;
  sw.segment.uc_link = nullptr;
  const auto address = reinterpret_cast<std::uintptr_t>(&sw);
  makecontext(&sw.segment, reinterpret_cast<void (*)()>(&on_segment), 2,
              static_cast<unsigned>(address >> 32), static_cast<unsigned>(address));

  const std::uintptr_t caller_low = low_;
  low_ = reinterpret_cast<std::uintptr_t>(base) + kGuard;
  ++segments_;
#ifdef QORM_ASAN
  void* fake_stack = nullptr;
  __sanitizer_start_switch_fiber(&fake_stack, base, kSegment);
#endif
  swapcontext(&sw.caller, &sw.segment);
#ifdef QORM_ASAN
  __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
#endif
  --segments_;
  low_ = caller_low;
  munmap(memory, kSegment);
  if (sw.error) std::rethrow_exception(sw.error);
}

}  // namespace qorm::inference
