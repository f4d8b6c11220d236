// Rule bases built round cycles of rules, each also without the rules that close its cycles, for
// the tests and benchmarks of the walks over rules: a cycle must cost about what the same base
// costs without it, plus what its findings cost.
#pragma once

#include <string>
#include <vector>

#include "verification/verification_test_base.h"

namespace qorm::verification {

enum class CycleShape {
  kSelfLoop,       // a chain c0 <- c1, x0 ... down to c(n-1) <- c(n-1), w
  kRing,           // c(k) <- c(k+1), x(k) round a ring, closed by c(n-1) <- c0, x(n-1)
  kNameInMiddle,   // the same with the ring's name between two askables: c(k) <- x(k), c(k+1), y(k)
  kNameLast,       // and after one: c(k) <- x(k), c(k+1)
  kNegatedEntry,   // the ring, one rule of it halfway entering the next name negated
  kSeveralRules,   // the ring with a second rule for the name halfway round it
  kSharingRings,   // two rings of about half the rules each through c0, which has a rule into each
  kChainIntoRing,  // a chain of half the rules leading into a ring of the other half
};

struct NamedCycleShape {
  CycleShape shape;
  const char* name;
};

inline constexpr NamedCycleShape kCycleShapes[] = {
    {CycleShape::kSelfLoop, "self_loop"},          {CycleShape::kRing, "ring"},
    {CycleShape::kNameInMiddle, "name_in_middle"}, {CycleShape::kNameLast, "name_last"},
    {CycleShape::kNegatedEntry, "negated_entry"},  {CycleShape::kSeveralRules, "several_rules"},
    {CycleShape::kSharingRings, "sharing_rings"},  {CycleShape::kChainIntoRing, "chain_into_ring"},
};

namespace cycle_shapes_detail {

inline std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }

// Appends a ring of `length` rules concluding `prefix`0 onwards, each from the next name of the
// ring placed among its askables as `shape` places it; its last rule, which leads back to
// `prefix`0, only when `closed`.
inline void add_ring(std::vector<TestRule>& rules, CycleShape shape, const std::string& prefix,
                     int length, bool closed) {
  for (int k = 0; k < length; ++k) {
    if (k == length - 1 && !closed) break;
    std::string next = numbered(prefix, (k + 1) % length);
    const std::string x = numbered(prefix + "x", k);
    const std::string y = numbered(prefix + "y", k);
    if (shape == CycleShape::kNegatedEntry && k == length / 2) next = "n" + next;
    const int no = static_cast<int>(rules.size()) + 1;
    const std::string name = numbered(prefix, k);
    switch (shape) {
      case CycleShape::kNameInMiddle:
        rules.push_back({no, name, {x, next, y}});
        break;
      case CycleShape::kNameLast:
        rules.push_back({no, name, {x, next}});
        break;
      default:
        rules.push_back({no, name, {next, x}});
    }
    if (shape == CycleShape::kSeveralRules && k == length / 2)
      rules.push_back({no + 1, name, {next, y}});
  }
}

// Appends a chain of `length` rules concluding `prefix`0 onwards, each from the next name and an
// askable; the last leads to `below`.
inline void add_chain(std::vector<TestRule>& rules, const std::string& prefix, int length,
                      const std::string& below) {
  for (int k = 0; k < length; ++k)
    rules.push_back(
        {static_cast<int>(rules.size()) + 1,
         numbered(prefix, k),
         {k + 1 < length ? numbered(prefix, k + 1) : below, numbered(prefix + "s", k)}});
}

}  // namespace cycle_shapes_detail

// The rules of `shape`, about `rules` of them; with `closed` false, without the rules that close
// its cycles.
inline std::vector<TestRule> cycle_shape_rules(CycleShape shape, int rules, bool closed) {
  using namespace cycle_shapes_detail;
  std::vector<TestRule> out;
  const int half = rules / 2;
  switch (shape) {
    case CycleShape::kSelfLoop: {
      const std::string bottom = numbered("c", rules - 1);
      add_chain(out, "c", rules - 1, bottom);
      if (closed) out.push_back({rules, bottom, {bottom, "w"}});
      break;
    }
    case CycleShape::kSharingRings:
      out.push_back({1, "c0", {"a0", "x"}});
      out.push_back({2, "c0", {"b0", "y"}});
      for (const char* ring : {"a", "b"}) {
        const int length = half - 1;
        if (closed)
          add_chain(out, ring, length, "c0");
        else
          add_chain(out, ring, length - 1, numbered(ring, length - 1));
      }
      break;
    case CycleShape::kChainIntoRing:
      add_chain(out, "a", half, "c0");
      add_ring(out, CycleShape::kRing, "c", rules - half, closed);
      break;
    default:
      add_ring(out, shape, "c", rules, closed);
  }
  return out;
}

}  // namespace qorm::verification
