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

}  // namespace
}  // namespace qorm::verification
