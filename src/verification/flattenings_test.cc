// The shared flattenings: made once per load, replayed alike, dropped when the rules change.
#include "verification/flattenings.h"

#include <gtest/gtest.h>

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

TEST(Flattenings, UnloadedRulesAreIndexedAnew) {
  RuleBaseSession t(kRules);
  all_of(t.s, 0);
  t.s.store.rule.clear();
  EXPECT_TRUE(current_index(t.s).rules.empty());
  EXPECT_TRUE(t.s.verification.flattenings.rules.empty());
}

}  // namespace
}  // namespace qorm::verification
