// Tests of the rule names: numbering across batches of rules, and the CF readings of the checks.
#include "store/rule_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_session.h"

namespace qorm::store {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// Many more rules than a batch of look-ups, each rule's conclusion new and named again by the
// next rules: every occurrence of a name, in a batch or across batches, gets one number.
TEST(RuleNames, EveryOccurrenceOfANameHasItsNumber) {
  TestSession t;
  constexpr int kRules = 300;
  for (int i = 0; i < kRules; ++i) {
    const std::string k = "k" + std::to_string(i);
    const std::string before = "k" + std::to_string(i == 0 ? 0 : i - 1);
    t.s.store.rule.add({i + 1, k, {"nask" + std::to_string(i % 7), before, k, before}, 1, "0.5"});
  }
  const std::shared_ptr<const RuleNames> x = rule_names(t.s);
  ASSERT_EQ(x->rules(), static_cast<std::size_t>(kRules));
  std::vector<std::string> seen;
  t.s.store.rule.walk([&](const facts::rule& r) {
    const std::size_t at = seen.size();
    seen.push_back(r.conclusion);
    EXPECT_EQ(x->rule_no[at], r.no);
    EXPECT_EQ(x->name(x->conclusion[at]), r.conclusion);
    const auto conditions = x->conditions_of(at);
    ASSERT_EQ(conditions.size(), r.conditions.size());
    for (std::size_t c = 0; c < conditions.size(); ++c) {
      EXPECT_EQ(x->name(conditions[c]), r.conditions[c]);
      EXPECT_EQ(x->find(r.conditions[c]), conditions[c]);
    }
  });
  // Numbered in the order first met: k0, nask0, k1, nask1, ...; the parts without "n" come last.
  EXPECT_EQ(x->find("k0"), 0u);
  EXPECT_EQ(x->find("nask0"), 1u);
  EXPECT_EQ(x->find("k1"), 2u);
  EXPECT_EQ(x->name(x->without_n[x->find("nask3")]), "ask3");
  EXPECT_EQ(x->names(), kRules + 7u + 7u);
}

TEST(RuleNames, CfReadings) {
  struct Case {
    const char* cf;
    CfReading reading;
  };
  for (const Case& c : std::vector<Case>{{"1", CfReading::kOne},
                                         {"1.000", CfReading::kOne},
                                         {" 10E-1 ", CfReading::kOne},
                                         {"0.99", CfReading::kInRange},
                                         {"-1", CfReading::kInRange},
                                         {"0", CfReading::kInRange},
                                         {"1.0001", CfReading::kFaulty},
                                         {"-1.5", CfReading::kFaulty},
                                         {"NAN", CfReading::kFaulty},
                                         {"INF", CfReading::kFaulty},
                                         {"0,5", CfReading::kFaulty},
                                         {"", CfReading::kFaulty}})
    EXPECT_EQ(read_cf(c.cf), c.reading) << '"' << c.cf << '"';
}

}  // namespace
}  // namespace qorm::store
