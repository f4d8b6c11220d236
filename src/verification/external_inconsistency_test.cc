// External inconsistency: the findings of the search, and what the verdict says and changes.
#include "verification/external_inconsistency.h"

#include <gtest/gtest.h>

#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// The findings as "root/rule/chain" separated by " ; ", then the verdict.
std::string findings_of(const std::vector<TestRule>& rules) {
  RuleBaseSession t(rules);
  WorkBudget budget;
  if (!badaj_sprzecznosc_1z(t.s, budget)) return "stopped";
  std::string out;
  t.s.verification.reguly_sprzeczne.walk([&](const facts::reguly_sprzeczne& f) {
    std::string chain;
    for (int n : f.chain) chain += (chain.empty() ? "" : ",") + std::to_string(n);
    out += std::to_string(f.root) + "/" + std::to_string(f.rule) + "/" + chain + " ; ";
  });
  return out + t.s.verification.sprzecznosc_1z.first()->value;
}

struct Case {
  const char* what;
  std::vector<TestRule> rules;
  std::string expected;
};

TEST(ExternalInconsistency, Findings) {
  const Case cases[] = {
      {"the worked example: plain, negated and indirect descents",
       {{1, "a", {"b"}}, {2, "b", {"c", "na"}}, {3, "c", {"a"}}, {4, "d", {"e", "nd"}}},
       "1/3/3,2,1 ; 1/2/2,1 ; 2/1/1,3,2 ; 2/1/1,2 ; 3/2/2,1,3 ; 4/4/4 ; YES"},
      {"a rule holding its own conclusion", {{7, "a", {"x", "a"}}}, "7/7/7 ; YES"},
      {"a rule holding the negation of its conclusion", {{7, "a", {"na"}}}, "7/7/7 ; YES"},
      {"a rule whose conditions are all its own conclusion",
       {{7, "a", {"a", "a"}}},
       "7/7/7 ; 7/7/7 ; YES"},
      {"two rules concluding each other's condition",
       {{1, "a", {"b"}}, {2, "b", {"a"}}},
       "1/2/2,1 ; 2/1/1,2 ; YES"},
      {"every rule of a cycle of three",
       {{1, "a", {"b"}}, {2, "b", {"c"}}, {3, "c", {"a"}}},
       "1/3/3,2,1 ; 2/1/1,3,2 ; 3/2/2,1,3 ; YES"},
      {"one finding met along two chains is stored twice",
       {{1, "a", {"b", "c"}}, {2, "b", {"d"}}, {3, "c", {"d"}}, {4, "d", {"a"}}},
       "1/4/4,2,1 ; 1/4/4,3,1 ; 2/1/1,4,2 ; 3/1/1,4,3 ; 4/2/2,1,4 ; 4/3/3,1,4 ; YES"},
      {"a chain through a condition no rule concludes holds nothing",
       {{1, "a", {"b"}}, {2, "b", {"x"}}},
       "NO"},
      {"a name beginning with n leads to the rules of its rest, never to its own",
       {{1, "nice", {"a"}}, {2, "a", {"nice"}}, {3, "ice", {"na"}}},
       "1/2/2,1 ; 2/3/3,2 ; 3/2/2,3 ; YES"},
  };
  for (const Case& c : cases) EXPECT_EQ(findings_of(c.rules), c.expected) << c.what;
}

TEST(ExternalInconsistency, TenThousandRulesInOneChainGiveAVerdict) {
  std::vector<TestRule> rules;
  for (int i = 0; i < 10'000; ++i)
    rules.push_back({i + 1, "c" + std::to_string(i), {"c" + std::to_string(i + 1)}});
  EXPECT_EQ(findings_of(rules), "NO");
}

TEST(ExternalInconsistency, SpentBudgetLeavesNoVerdict) {
  RuleBaseSession t({{1, "a", {"b"}}, {2, "b", {"a"}}});
  WorkBudget budget(2);
  EXPECT_FALSE(badaj_sprzecznosc_1z(t.s, budget));
  EXPECT_TRUE(t.s.verification.sprzecznosc_1z.empty());
}

}  // namespace
}  // namespace qorm::verification
