// Call stacks: where the calling thread's stack ends, and running a call on a stack of its own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qorm::platform {

// The lowest address the calling thread's stack may grow down to, taking a stack said to be
// larger than `largest` bytes (or unlimited) as `largest` bytes; 0 when the system does not say.
std::uintptr_t thread_stack_low(std::size_t largest);

// Runs `fn(arg, low)` on a new stack of `size` bytes, `low` being its lowest usable address above
// a guard of `guard` bytes that stops a call running off its end, and returns when `fn` returns,
// the stack released. An exception leaving `fn` passes to the caller once the stack is released;
// std::bad_alloc when the memory cannot be had.
void run_on_new_stack(std::size_t size, std::size_t guard, void (*fn)(void*, std::uintptr_t),
                      void* arg);

}  // namespace qorm::platform
