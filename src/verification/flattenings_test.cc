// The shared flattenings: made once per load, replayed alike, dropped when the rules change.
#include "verification/flattenings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "verification/internal_inconsistency.h"
#include "verification/redundancy.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

const std::vector<TestRule> kRules{{1, "k", {"c", "d"}}, {2, "k", {"c"}}, {3, "c", {"a"}},
                                   {4, "c", {"b"}},      {5, "d", {"a"}}, {6, "d", {"na"}}};

std::vector<std::string> all_of(Session& s, std::size_t position, FlatteningEnd* end = nullptr) {
  std::vector<std::string> seen;
  WorkBudget budget;
  const FlatteningEnd e = flatten_rule(s, position, budget, [&](const Flattening& f) {
    std::string text;
    for (const std::string& name : texts(current_index(s), f.flat)) text += name + " ";
    for (int n : f.used) text += std::to_string(n) + " ";
    seen.push_back(text);
    return false;
  });
  if (end != nullptr) *end = e;
  return seen;
}

TEST(Flattenings, MadeOnceAndReplayedAlike) {
  RuleBaseSession t(kRules);
  const std::vector<std::string> first = all_of(t.s, 0);
  EXPECT_EQ(first.size(), 4u);
  EXPECT_EQ(t.s.verification.flattenings.made, 4u);
  EXPECT_EQ(all_of(t.s, 0), first);
  EXPECT_EQ(t.s.verification.flattenings.made, 4u);
}

// The internal test may pass over runs that hold no pair, and keeps only the rules it saw whole;
// the redundancy test replays whatever is kept.
TEST(Flattenings, TheRedundancyTestReusesWhatWasMadeWhole) {
  RuleBaseSession t(kRules);
  WorkBudget budget;
  ASSERT_TRUE(wyznacz_sprzecznosc_1w(t.s, budget));
  for (std::size_t p = 0; p < kRules.size(); ++p) all_of(t.s, p);
  const std::uint64_t made = t.s.verification.flattenings.made;
  bool stopped = false;
  wyznacz_nadmiar_p(t.s, budget, stopped);
  EXPECT_EQ(t.s.verification.flattenings.made, made);
}

TEST(Flattenings, ARunStoppedEarlyKeepsNothing) {
  RuleBaseSession t(kRules);
  WorkBudget budget;
  flatten_rule(t.s, 0, budget, [](const Flattening&) { return true; });
  EXPECT_FALSE(t.s.verification.flattenings.rules[0].has_value());
  EXPECT_EQ(all_of(t.s, 0).size(), 4u);
}

TEST(Flattenings, ACutIsReplayedToo) {
  RuleBaseSession t({{1, "a", {"b"}}, {2, "b", {"a"}}});
  FlatteningEnd end = FlatteningEnd::kDone;
  all_of(t.s, 0, &end);
  EXPECT_EQ(end, FlatteningEnd::kCut);
  all_of(t.s, 0, &end);
  EXPECT_EQ(end, FlatteningEnd::kCut);
}

// Rule bases with cycles of `n` rules (n at least 4), as users build them, each with the numbers
// of its rules that flatten to the end; every other rule leads into a cycle and cuts.
struct CycleShape {
  const char* name;
  std::vector<TestRule> (*rules)(int n);
  std::vector<int> ending;
};

std::string nth(const char* name, int k) { return name + std::to_string(k); }

// c0 <- c1, ..., c(n-1) <- c0, each rule with `askables` askable conditions besides, the name
// that leads on after `before` of them.
std::vector<TestRule> cycle(int n, int askables, int first_no = 1, int before = 0) {
  std::vector<TestRule> rules;
  for (int k = 0; k < n; ++k) {
    TestRule r{.no = first_no + k, .conclusion = nth("c", k), .conditions = {}};
    for (int a = 0; a < askables; ++a) r.conditions.push_back(nth("x", k) + "_" + nth("", a));
    r.conditions.insert(r.conditions.begin() + before, nth("c", (k + 1) % n));
    rules.push_back(r);
  }
  return rules;
}

// A chain a0 <- a1, s0 ... of `n` rules whose last rule concludes from `last`.
std::vector<TestRule> chain(int n, const std::string& last) {
  std::vector<TestRule> rules;
  for (int k = 0; k < n; ++k)
    rules.push_back({.no = 10'001 + k,
                     .conclusion = nth("a", k),
                     .conditions = {k + 1 < n ? nth("a", k + 1) : last, nth("s", k)}});
  return rules;
}

std::vector<TestRule> plus(std::vector<TestRule> rules, const std::vector<TestRule>& more) {
  rules.insert(rules.end(), more.begin(), more.end());
  return rules;
}

const CycleShape kCycleShapes[] = {
    {"one condition a rule", [](int n) { return cycle(n, 0); }, {}},
    {"an askable condition besides, entered by one rule",
     [](int n) {
       return plus(cycle(n, 1), {{.no = 20'001, .conclusion = "h", .conditions = {"c0", "y"}}});
     },
     {}},
    {"three askable conditions besides", [](int n) { return cycle(n, 3); }, {}},
    {"through a disjunctive conclusion, its other rule after the cycle's",
     [](int n) {
       return plus(cycle(n, 1), {{.no = 20'001, .conclusion = "c0", .conditions = {"z"}}});
     },
     {20'001}},
    {"the same, the name that leads on last",
     [](int n) {
       return plus(cycle(n, 1, 1, 1), {{.no = 20'001, .conclusion = "c0", .conditions = {"z"}}});
     },
     {20'001}},
    {"the same, the name that leads on between two askable conditions",
     [](int n) {
       return plus(cycle(n, 2, 1, 1), {{.no = 20'001, .conclusion = "c0", .conditions = {"z"}}});
     },
     {20'001}},
    {"entered from a long chain", [](int n) { return plus(chain(n, "c0"), cycle(n, 1)); }, {}},
    {"two cycles sharing rules",
     [](int n) {
       return plus(cycle(n, 1),
                   {{.no = 20'001, .conclusion = "c0", .conditions = {nth("c", n / 2), "w"}}});
     },
     {}},
    {"a chain ending in a rule that concludes its own condition",
     [](int n) {
       return plus(
           chain(n - 1, nth("a", n - 1)),
           {{.no = 20'001, .conclusion = nth("a", n - 1), .conditions = {nth("a", n - 1), "y"}}});
     },
     {}},
    {"the first rule of a name of the cycle a dead end",
     [](int n) {
       return plus({{.no = 20'001, .conclusion = "c0", .conditions = {"No condition"}}},
                   cycle(n, 1));
     },
     {20'001}},
};

// Every rule shows what the walk without bounds shows, and a rule that leads into a cycle is cut
// at once, not followed round it: a few units of work for each rule are enough.
TEST(Flattenings, RulesThatLeadIntoACycleAreCutAtOnce) {
  for (const CycleShape& shape : kCycleShapes) {
    const std::vector<TestRule> small = shape.rules(6);
    RuleBaseSession bounded(small);
    RuleBaseSession plain(small);
    plain.s.verification.flattenings.bounding = false;
    for (std::size_t p = 0; p < small.size(); ++p) {
      FlatteningEnd end = FlatteningEnd::kDone;
      FlatteningEnd plain_end = FlatteningEnd::kDone;
      EXPECT_EQ(all_of(bounded.s, p, &end), all_of(plain.s, p, &plain_end))
          << shape.name << ", rule " << small[p].no;
      EXPECT_EQ(end, plain_end) << shape.name << ", rule " << small[p].no;
    }

    const std::vector<TestRule> large = shape.rules(2'000);
    RuleBaseSession t(large);
    for (std::size_t p = 0; p < large.size(); ++p) {
      const bool ends =
          std::find(shape.ending.begin(), shape.ending.end(), large[p].no) != shape.ending.end();
      WorkBudget budget(1'000);
      const FlatteningEnd end =
          flatten_rule(t.s, p, budget, [](const Flattening&) { return false; });
      ASSERT_EQ(end, ends ? FlatteningEnd::kDone : FlatteningEnd::kCut)
          << shape.name << ", rule " << large[p].no;
    }
  }
}

TEST(Flattenings, UnloadedRulesAreIndexedAnew) {
  RuleBaseSession t(kRules);
  all_of(t.s, 0);
  t.s.store.rule.clear();
  EXPECT_TRUE(current_index(t.s).rules.empty());
  EXPECT_TRUE(t.s.verification.flattenings.rules.empty());
}

}  // namespace
}  // namespace qorm::verification
