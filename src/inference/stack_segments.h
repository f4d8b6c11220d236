// Room on the call stack for evaluations that nest as deep as the knowledge base goes.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace qorm::inference {

// The goals of backward chaining and the arguments of models are evaluated by calls that nest
// once per level of the knowledge base, and a level takes a kilobyte or more of the stack. When
// the stack in use runs low, the next level runs on a further stack segment, allocated for it and
// released when it returns, so that the depth is bounded by memory and by the nesting limit, not
// by the size of the thread's stack. Exceptions pass through a segment to its caller.
class StackSegments {
 public:
  StackSegments() = default;
  StackSegments(const StackSegments&) = delete;
  StackSegments& operator=(const StackSegments&) = delete;

  // Calls f here, or on a further segment when the stack in use is nearly full.
  template <class F>
  auto run(F&& f) -> decltype(f()) {
    if (room_left()) return f();
    std::optional<decltype(f())> result;
    auto call = [&] { result.emplace(f()); };
    run_on_new_segment(&invoke<decltype(call)>, &call);
    return std::move(*result);
  }

  // How many segments are in use now, beyond the thread's own stack.
  int segments() const { return segments_; }

 private:
  template <class G>
  static void invoke(void* g) {
    (*static_cast<G*>(g))();
  }
  bool room_left();
  void run_on_new_segment(void (*fn)(void*), void* arg);

  std::uintptr_t low_ = 0;  // the lowest usable address of the stack in use; 0 until known
  int segments_ = 0;
};

}  // namespace qorm::inference
