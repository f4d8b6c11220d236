// The nesting of evaluations that call one another as deep as the knowledge base goes: the goals
// of backward chaining and the arguments of models; its limit, and the messages on what cannot be
// evaluated because of a cycle or of the limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "inference/session.h"

namespace qorm::inference {

// Goals and arguments nested deeper than this are not evaluated. The evaluations run on further
// stack segments when the thread's stack runs low, so the limit only bounds the memory they take
// (a few hundred bytes to a few kilobytes a level).
constexpr std::size_t kMaxNesting = 20'000;

// What one level evaluates.
enum class Evaluated { Condition, Argument };

// Each message below is written once per consultation (`unevaluable`, which the engines empty
// when a consultation starts).

// Tells the user that `name` cannot be evaluated because it lies deeper than the limit.
void report_too_deep(Session& s, Evaluated kind, const std::string& name);

// Tells the user that the last name of `chain` cannot be evaluated because its evaluation needs it
// again; `chain` runs from where the cycle starts to that name.
void report_cycle(Session& s, Evaluated kind, const std::vector<std::string>& chain);

// Evaluates `name` one level deeper, where the stack has room; at the limit, reports it and gives
// nothing.
template <class F>
std::optional<double> nested(Session& s, Evaluated kind, const std::string& name, F&& evaluate) {
  std::size_t& depth = s.inference.nesting;
  if (depth >= kMaxNesting) {
    report_too_deep(s, kind, name);
    return std::nullopt;
  }
  struct Level {
    std::size_t& depth;
    explicit Level(std::size_t& d) : depth(d) { ++depth; }
    ~Level() { --depth; }
  } level(depth);
  return s.inference.stack.run(evaluate);
}

}  // namespace qorm::inference
