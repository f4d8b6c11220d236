// Call stacks: the thread library's and the C library's view of them, and context switches.
#include "platform/stacks.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <ucontext.h>
#include <unistd.h>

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

namespace qorm::platform {
namespace {

// What passes between the caller's context and the new stack's.
struct Switch {
  ucontext_t caller{};
  ucontext_t stack{};
  void (*fn)(void*, std::uintptr_t) = nullptr;
  void* arg = nullptr;
  std::uintptr_t low = 0;
  std::exception_ptr error;
#ifdef QORM_ASAN
  const void* caller_bottom = nullptr;
  std::size_t caller_size = 0;
#endif
};

void on_new_stack(unsigned hi, unsigned lo) {
  Switch* sw = reinterpret_cast<Switch*>((static_cast<std::uintptr_t>(hi) << 32) | lo);
#ifdef QORM_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &sw->caller_bottom, &sw->caller_size);
#endif
  try {
    sw->fn(sw->arg, sw->low);
  } catch (...) {
    sw->error = std::current_exception();
  }
#ifdef QORM_ASAN
  // The stack is left for good: its fake frames go with it.
  __sanitizer_start_switch_fiber(nullptr, sw->caller_bottom, sw->caller_size);
#endif
  swapcontext(&sw->stack, &sw->caller);
}

}  // namespace

// The main thread's stack grows down from where the program started to the size limit; asked of
// the thread library, its bounds would be read from the process's memory map each time.
std::uintptr_t thread_stack_low(std::size_t largest) {
  const auto trusted = [&](std::size_t size) { return size < largest ? size : largest; };
  if (getpid() == gettid()) {
    rlimit limit{};
    getrlimit(RLIMIT_STACK, &limit);
    const std::size_t size = limit.rlim_cur == RLIM_INFINITY ? largest : trusted(limit.rlim_cur);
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

void run_on_new_stack(std::size_t size, std::size_t guard, void (*fn)(void*, std::uintptr_t),
                      void* arg) {
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  mprotect(memory, guard, PROT_NONE);
  char* const base = static_cast<char*>(memory);

  Switch sw;
  sw.fn = fn;
  sw.arg = arg;
  sw.low = reinterpret_cast<std::uintptr_t>(base) + guard;
  getcontext(&sw.stack);
  sw.stack.uc_stack.ss_sp = base;
  sw.stack.uc_stack.ss_size = size;
  sw.stack.uc_link = nullptr;
  const auto address = reinterpret_cast<std::uintptr_t>(&sw);
  makecontext(&sw.stack, reinterpret_cast<void (*)()>(&on_new_stack), 2,
              static_cast<unsigned>(address >> 32), static_cast<unsigned>(address));
#ifdef QORM_ASAN
  void* fake_stack = nullptr;
  __sanitizer_start_switch_fiber(&fake_stack, base, size);
#endif
  swapcontext(&sw.caller, &sw.stack);
#ifdef QORM_ASAN
  __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
#endif
  munmap(memory, size);
  if (sw.error) std::rethrow_exception(sw.error);
}

}  // namespace qorm::platform
