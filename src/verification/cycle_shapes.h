// Rule bases built round cycles of rules, each also without the rules that close its cycles, for
// the tests and benchmarks of the walks over rules: a cycle must cost about what the same base
// costs without it, plus what its findings cost.
#pragma once

#include <algorithm>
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
  // The ring, every 10th name c(k) also concluded by a second rule, which stands after the ring's
  // own rule: c(k) <- z(k).
  kBranched,
  kBranchedEvery2,     // the same at every 2nd name
  kBranchedEvery3,     // at every 3rd
  kBranchedEvery100,   // at every 100th
  kBranchFirst,        // the second rule before the ring's own
  kBranchOfTwo,        // c(k) <- z(k), w(k)
  kBranchNegated,      // c(k) <- z(k), nw(k)
  kBranchOwnName,      // c(k) <- z(k), c(k)
  kBranchBack,         // c(k) <- z(k), c(k-1)
  kBranchBackNegated,  // c(k) <- z(k), nc(k-1)
  kBranchAhead,        // c(k) <- z(k), c(k+1): every chain forks in two at each of them
  // Two rings of half the rules each, a0 .. and b0 ..: the name halfway round ring a also
  // concluded from b0, and the name five past halfway round ring b from a5.
  kJoinedRings,
  // Two rings, every 10th name of each also concluded from a name of the other.
  kLadder,
};

struct NamedCycleShape {
  CycleShape shape;
  const char* name;
};

inline constexpr NamedCycleShape kCycleShapes[] = {
    {CycleShape::kSelfLoop, "self_loop"},
    {CycleShape::kRing, "ring"},
    {CycleShape::kNameInMiddle, "name_in_middle"},
    {CycleShape::kNameLast, "name_last"},
    {CycleShape::kNegatedEntry, "negated_entry"},
    {CycleShape::kSeveralRules, "several_rules"},
    {CycleShape::kSharingRings, "sharing_rings"},
    {CycleShape::kChainIntoRing, "chain_into_ring"},
    {CycleShape::kBranched, "branched"},
    {CycleShape::kBranchedEvery2, "branched_every_2"},
    {CycleShape::kBranchedEvery3, "branched_every_3"},
    {CycleShape::kBranchedEvery100, "branched_every_100"},
    {CycleShape::kBranchFirst, "branch_first"},
    {CycleShape::kBranchOfTwo, "branch_of_two"},
    {CycleShape::kBranchNegated, "branch_negated"},
    {CycleShape::kBranchOwnName, "branch_own_name"},
    {CycleShape::kBranchBack, "branch_back"},
    {CycleShape::kBranchBackNegated, "branch_back_negated"},
    {CycleShape::kBranchAhead, "branch_ahead"},
    {CycleShape::kJoinedRings, "joined_rings"},
    {CycleShape::kLadder, "ladder"},
};

namespace cycle_shapes_detail {

inline std::string numbered(const std::string& prefix, int k) { return prefix + std::to_string(k); }

// Every how many names of the ring a name has a second rule; 0 for none.
inline int branching(CycleShape shape) {
  switch (shape) {
    case CycleShape::kBranchedEvery2:
      return 2;
    case CycleShape::kBranchedEvery3:
      return 3;
    case CycleShape::kBranchedEvery100:
      return 100;
    case CycleShape::kBranched:
    case CycleShape::kBranchFirst:
    case CycleShape::kBranchOfTwo:
    case CycleShape::kBranchNegated:
    case CycleShape::kBranchOwnName:
    case CycleShape::kBranchBack:
    case CycleShape::kBranchBackNegated:
    case CycleShape::kBranchAhead:
      return 10;
    default:
      return 0;
  }
}

// Appends the second rule of the name `prefix`k of a ring of `length`; without the condition on
// the ring, which closes a cycle of its own, when not `closed`.
inline void add_second_rule(std::vector<TestRule>& rules, CycleShape shape,
                            const std::string& prefix, int k, int length, bool closed) {
  facts::Strings conditions{numbered(prefix + "z", k)};
  const std::string back = numbered(prefix, (k + length - 1) % length);
  switch (shape) {
    case CycleShape::kBranchOfTwo:
      conditions.push_back(numbered(prefix + "w", k));
      break;
    case CycleShape::kBranchNegated:
      conditions.push_back(numbered("n" + prefix + "w", k));
      break;
    case CycleShape::kBranchOwnName:
      if (closed) conditions.push_back(numbered(prefix, k));
      break;
    case CycleShape::kBranchBack:
      if (closed) conditions.push_back(back);
      break;
    case CycleShape::kBranchBackNegated:
      if (closed) conditions.push_back("n" + back);
      break;
    case CycleShape::kBranchAhead:
      if (closed) conditions.push_back(numbered(prefix, (k + 1) % length));
      break;
    default:
      break;
  }
  rules.push_back({static_cast<int>(rules.size()) + 1, numbered(prefix, k), conditions});
}

// Appends a ring of `length` rules concluding `prefix`0 onwards, each from the next name of the
// ring placed among its askables as `shape` places it; its last rule, which leads back to
// `prefix`0, only when `closed`.
inline void add_ring(std::vector<TestRule>& rules, CycleShape shape, const std::string& prefix,
                     int length, bool closed) {
  for (int k = 0; k < length; ++k) {
    if (k == length - 1 && !closed) break;
    const bool first = shape == CycleShape::kBranchFirst;
    const bool branched = branching(shape) > 0 && k % branching(shape) == 0;
    if (branched && first) add_second_rule(rules, shape, prefix, k, length, closed);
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
    if (branched && !first) add_second_rule(rules, shape, prefix, k, length, closed);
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
    case CycleShape::kJoinedRings:
    case CycleShape::kLadder: {
      // Each join from ring b back into ring a closes a cycle through both.
      const bool ladder = shape == CycleShape::kLadder;
      const int length = std::max(1, ladder ? half * 10 / 11 : half - 1);
      add_ring(out, CycleShape::kRing, "a", length, closed);
      add_ring(out, CycleShape::kRing, "b", length, closed);
      const auto join = [&](const std::string& to, int k, const std::string& from, int j) {
        out.push_back({static_cast<int>(out.size()) + 1,
                       numbered(to, k % length),
                       {numbered(from, j % length), numbered(to + "y", k % length)}});
      };
      for (int k = 0; k < length; k += ladder ? 10 : length) {
        join("a", k + length / 2, "b", k);
        if (closed) join("b", k + length / 2 + 5, "a", k + 5);
      }
      break;
    }
    default: {
      // About `rules` in all, with the second rules.
      const int every = branching(shape);
      add_ring(out, shape, "c", every > 0 ? rules * every / (every + 1) : rules, closed);
    }
  }
  return out;
}

}  // namespace qorm::verification
