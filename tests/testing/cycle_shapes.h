// Rule bases built round cycles of rules, each also without the rules that close its cycles, for
// the tests and benchmarks of the walks over rules: a cycle must cost about what the same base
// costs without it, plus what its findings cost.
#pragma once

#include <string>
#include <vector>

namespace qorm::testing {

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

inline std::string rule_line(int no, const std::string& conclusion,
                             const std::vector<std::string>& conditions) {
  std::string text = "rule(" + std::to_string(no) + ",\"" + conclusion + "\",[";
  for (std::size_t i = 0; i < conditions.size(); ++i)
    text += (i > 0 ? ",\"" : "\"") + conditions[i] + "\"";
  return text + "],1,\"0.5\")\r\n";
}

inline std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }

// A ring of `length` rules concluding `prefix`0 onwards, numbered from `first`, each from the
// next name of the ring placed among its askables as `shape` places it; its last rule, which
// leads back to `prefix`0, only when `closed`.
inline std::string ring(CycleShape shape, const std::string& prefix, int first, int length,
                        bool closed) {
  std::string text;
  int no = first;
  for (int k = 0; k < length; ++k) {
    if (k == length - 1 && !closed) break;
    std::string next = numbered(prefix, (k + 1) % length);
    const std::string x = numbered(prefix + "x", k);
    const std::string y = numbered(prefix + "y", k);
    if (shape == CycleShape::kNegatedEntry && k == length / 2) next = "n" + next;
    const std::string name = numbered(prefix, k);
    switch (shape) {
      case CycleShape::kNameInMiddle:
        text += rule_line(no++, name, {x, next, y});
        break;
      case CycleShape::kNameLast:
        text += rule_line(no++, name, {x, next});
        break;
      default:
        text += rule_line(no++, name, {next, x});
    }
    if (shape == CycleShape::kSeveralRules && k == length / 2)
      text += rule_line(no++, name, {next, y});
  }
  return text;
}

// A chain of `length` rules concluding `prefix`0 onwards, numbered from `first`, each from the
// next name and an askable; the last leads to `below`.
inline std::string chain(const std::string& prefix, int first, int length,
                         const std::string& below) {
  std::string text;
  for (int k = 0; k < length; ++k)
    text +=
        rule_line(first + k, numbered(prefix, k),
                  {k + 1 < length ? numbered(prefix, k + 1) : below, numbered(prefix + "s", k)});
  return text;
}

}  // namespace cycle_shapes_detail

// The rule-base text of `shape` with about `rules` rules; with `closed` false, without the rules
// that close its cycles.
inline std::string cycle_shape_rule_base(CycleShape shape, int rules, bool closed) {
  using namespace cycle_shapes_detail;
  const int half = rules / 2;
  switch (shape) {
    case CycleShape::kSelfLoop:
      return chain("c", 1, rules - 1, numbered("c", rules - 1)) +
             (closed ? rule_line(rules, numbered("c", rules - 1), {numbered("c", rules - 1), "w"})
                     : "");
    case CycleShape::kSharingRings: {
      const int a = half - 1;
      const int b = rules - half - 1;
      return rule_line(1, "c0", {"a0", "x"}) + rule_line(2, "c0", {"b0", "y"}) +
             (closed ? chain("a", 3, a, "c0") : chain("a", 3, a - 1, numbered("a", a - 1))) +
             (closed ? chain("b", 3 + a, b, "c0") : chain("b", 2 + a, b - 1, numbered("b", b - 1)));
    }
    case CycleShape::kChainIntoRing:
      return chain("a", 1, half, "c0") +
             ring(CycleShape::kRing, "c", half + 1, rules - half, closed);
    default:
      return ring(shape, "c", 1, rules, closed);
  }
}

}  // namespace qorm::testing
