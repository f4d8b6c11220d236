// Rule bases that flattening or the walks could not end on: every test ends with a verdict or a
// message.
#include <gtest/gtest.h>

#include "verification/external_inconsistency.h"
#include "verification/internal_inconsistency.h"
#include "verification/redundancy.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

bool shown(const std::string& transcript, const std::string& text) {
  return transcript.find(text) != std::string::npos;
}

TEST(BadInput, TenThousandRulesInOneChain) {
  std::vector<TestRule> rules;
  for (int i = 0; i < 10'000; ++i)
    rules.push_back({i + 1, "c" + std::to_string(i), {"c" + std::to_string(i + 1)}});
  RuleBaseSession t(rules, "yes\nyes\nyes");
  EXPECT_TRUE(testuj_sprzecznosc_1z(t.s));
  EXPECT_TRUE(shown(t.transcript(), "is not externally IAU1 inconsistent."));
  // Each rule's flattening uses every rule below it, but no negation is in sight: the verdict
  // needs none of them.
  EXPECT_TRUE(testuj_sprzecznosc_1w(t.s));
  EXPECT_TRUE(shown(t.transcript(), "is not internally IAU1-inconsistent."));
  EXPECT_TRUE(testuj_nadmiar_p(t.s));
  EXPECT_TRUE(shown(t.transcript(), "has no redundant rules!"));
}

TEST(BadInput, CyclesWithTheExternalTestDeclined) {
  RuleBaseSession t({{1, "a", {"a", "a"}}, {2, "b", {"c"}}, {3, "c", {"b"}}, {4, "b", {"x"}}},
                    "no\nyes\nyes");
  EXPECT_TRUE(testuj_sprzecznosc_1z(t.s));
  EXPECT_TRUE(testuj_sprzecznosc_1w(t.s));
  const std::string internal = t.transcript();
  for (int rule : {1, 2, 3})
    EXPECT_TRUE(shown(internal, "Rule " + std::to_string(rule) + " cannot be flattened"))
        << internal;
  EXPECT_TRUE(shown(internal, "is not internally IAU1-inconsistent."));
  EXPECT_TRUE(testuj_nadmiar_p(t.s));
  const std::string redundancy = t.transcript();
  EXPECT_TRUE(shown(redundancy, "Rule 2 cannot be flattened")) << redundancy;
  EXPECT_TRUE(shown(redundancy, "has no redundant rules!"));
}

std::vector<TestRule> many_rules_concluding_one_name() {
  std::vector<TestRule> rules;
  for (int i = 1; i <= 10'000; ++i) rules.push_back({i, "k", {"a" + std::to_string(i)}});
  rules.push_back({10'001, "top", {"k", "na5"}});
  return rules;
}

// 200 conditions: 10 concluded by two rules each (1,024 flattenings), 189 askable, and the
// negation of one the first rule for d0 leads to.
std::vector<TestRule> rule_of_200_conditions() {
  std::vector<TestRule> rules{{1, "k", {}}};
  for (int i = 0; i < 10; ++i) {
    const std::string d = "d" + std::to_string(i);
    rules[0].conditions.push_back(d);
    rules.push_back({2 * i + 2, d, {"a" + std::to_string(i)}});
    rules.push_back({2 * i + 3, d, {"b" + std::to_string(i)}});
  }
  for (int i = 0; i < 189; ++i) rules[0].conditions.push_back("e" + std::to_string(i));
  rules[0].conditions.push_back("na0");
  return rules;
}

// Each base ends both tests with a verdict: the external one, then the internal one on a second
// load whose external test is declined, so that the internal search meets what the external one
// would have refused.
TEST(BadInput, EveryInconsistencyTestEndsWithAVerdict) {
  constexpr const char* kExternallyInconsistent = "contains at least one external inconsistency";
  constexpr const char* kExternallyConsistent = "is not externally IAU1 inconsistent.";
  constexpr const char* kInternallyInconsistent = "contains at least one internal inconsistency";
  constexpr const char* kInternallyConsistent = "is not internally IAU1-inconsistent.";
  const struct {
    const char* what;
    std::vector<TestRule> rules;
    const char* external;
    const char* internal;
    std::size_t internal_findings;
  } cases[] = {
      {"a rule needing the negation of its own conclusion, and one holding a condition and its "
       "negation",
       {{1, "a", {"na"}}, {2, "b", {"c", "nc"}}},
       kExternallyInconsistent,
       kInternallyInconsistent,
       1},
      {"a cycle through a negation",
       {{1, "a", {"nb"}}, {2, "b", {"a"}}},
       kExternallyInconsistent,
       kInternallyConsistent,
       0},
      // The flattening [nx, nnx] holds no name whose negation, by the letter, follows it.
      {"names beginning with \"nn\"",
       {{1, "k", {"nnx", "nx"}}, {2, "nnq", {"nnnq"}}},
       kExternallyInconsistent,
       kInternallyConsistent,
       0},
      {"10,000 rules concluding one name", many_rules_concluding_one_name(), kExternallyConsistent,
       kInternallyInconsistent, 1},
      {"a rule with 200 conditions", rule_of_200_conditions(), kExternallyConsistent,
       kInternallyInconsistent, 512},
  };
  for (const auto& c : cases) {
    RuleBaseSession external(c.rules, "yes");
    testuj_sprzecznosc_1z(external.s);
    EXPECT_TRUE(shown(external.transcript(), c.external)) << c.what;
    RuleBaseSession internal(c.rules, "yes");
    testuj_sprzecznosc_1w(internal.s);
    const std::string seen = internal.transcript();
    EXPECT_TRUE(shown(seen, c.internal)) << c.what << seen;
    EXPECT_EQ(internal.s.verification.sprzecznosc_1w.size(), c.internal_findings) << c.what;
  }
}

}  // namespace
}  // namespace qorm::verification
