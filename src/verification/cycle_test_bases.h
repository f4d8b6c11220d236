// Rule bases with one cycle, as users close them by mistake: random ones, for the tests that hold
// the walks cut on the bounds against the full walk, and a long chain, for the cost tests.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "verification/verification_test_base.h"

namespace qorm::verification {

// A chain c0 <- c1 ... of two to nine rules, each with up to two askable conditions (a0 to a3,
// now and then negated, often shared between rules) around the name that leads on; its bottom
// name concluded by a rule of askable conditions and closed into a cycle, before or after that
// rule, by a rule that names its own conclusion, a rule back up the chain, or the negation of a
// name of the chain; now and then a second rule for a name of the chain, "No condition" in
// place of an askable condition, or two rules with one number.
inline std::vector<TestRule> random_cycle_base(std::mt19937& random) {
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto askable = [&] {
    if (below(30) == 0) return std::string("No condition");
    std::string name = "a" + std::to_string(below(4));
    return below(5) == 0 ? "n" + name : name;
  };
  const auto chain_name = [](int k) { return "c" + std::to_string(k); };
  const int length = 2 + below(8);
  std::vector<TestRule> rules;
  const auto add = [&](const std::string& conclusion, facts::Strings conditions) {
    const int no =
        below(10) == 0 && !rules.empty() ? rules.back().no : static_cast<int>(rules.size()) + 1;
    rules.push_back({.no = no, .conclusion = conclusion, .conditions = std::move(conditions)});
  };
  for (int k = 0; k + 1 < length; ++k) {
    facts::Strings conditions;
    for (int a = below(3); a > 0; --a) conditions.push_back(askable());
    conditions.insert(conditions.begin() + below(static_cast<int>(conditions.size()) + 1),
                      chain_name(k + 1));
    add(chain_name(k), std::move(conditions));
  }
  const std::string bottom = chain_name(length - 1);
  const int back = below(length);
  facts::Strings closing;
  switch (below(3)) {
    case 0:
      closing = {bottom};
      break;
    case 1:
      closing = {chain_name(back)};
      break;
    default:
      closing = {"n" + chain_name(back)};
      break;
  }
  if (below(2) == 0) closing.insert(closing.begin() + below(2), askable());
  const bool closing_first = below(2) == 0;
  if (closing_first) add(bottom, closing);
  if (below(4) != 0) add(bottom, {askable()});
  if (!closing_first) add(bottom, closing);
  if (below(3) == 0) add(chain_name(below(length)), {askable(), askable()});
  return rules;
}

// A chain c0 <- c1 ... c(n-3) <- c(n-2), each rule with an askable condition, the name that leads
// on after `before` of them; c(n-2) concluded by a rule of one askable condition and then, when
// `closed`, by c(n-2) <- c(n-2), w: a rule that names its own conclusion, a common slip.
inline std::vector<TestRule> chain_with_self_loop(int n, int before, bool closed) {
  std::vector<TestRule> rules;
  const std::string bottom = "c" + std::to_string(n - 2);
  for (int k = 0; k + 2 < n; ++k) {
    TestRule r{.no = k + 1, .conclusion = "c" + std::to_string(k), .conditions = {}};
    r.conditions.push_back("x" + std::to_string(k));
    r.conditions.insert(r.conditions.begin() + before, "c" + std::to_string(k + 1));
    rules.push_back(std::move(r));
  }
  rules.push_back({.no = n - 1, .conclusion = bottom, .conditions = {"s"}});
  if (closed) rules.push_back({.no = n, .conclusion = bottom, .conditions = {bottom, "w"}});
  return rules;
}

}  // namespace qorm::verification
