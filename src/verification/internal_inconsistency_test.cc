// Internal inconsistency: what the search stores, and a rule that cannot be flattened.
#include "verification/internal_inconsistency.h"

#include <gtest/gtest.h>

#include "ui/ids.h"
#include "verification/test_stops.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

std::string row(const facts::flattened_rule& r) {
  std::string text = std::to_string(r.no) + " " + r.conclusion + " [";
  for (const std::string& c : r.conditions) text += c + " ";
  text += "] [";
  for (int n : r.used) text += std::to_string(n) + " ";
  return text + "]";
}

// The stored flattenings, then the findings, then the flag, of the search that walks every
// flattening (the bounded one stores only the flattenings that may hold a pair).
std::string search(const std::vector<TestRule>& rules) {
  RuleBaseSession t(rules);
  t.s.verification.flattenings.bounding = false;
  WorkBudget budget;
  EXPECT_TRUE(wyznacz_sprzecznosc_1w(t.s, budget));
  std::string out = "stored:";
  t.s.verification.regula_splaszczona_1w.walk([&](const auto& r) { out += " " + row(r); });
  out += " found:";
  t.s.verification.sprzecznosc_1w.walk([&](const auto& r) { out += " " + row(r); });
  out += " flag:";
  t.s.verification.sprzecznosc_1_w.walk([&](const facts::Str& f) { out += " " + f.value; });
  return out;
}

struct Case {
  const char* what;
  std::vector<TestRule> rules;
  std::string expected;
};

TEST(InternalInconsistency, Search) {
  const Case cases[] = {
      {"a rule holding a condition and its negation",
       {{1, "k", {"a", "na"}}},
       "stored: 1 k [na a ] [] found: 1 k [na a ] [] flag: YES"},
      {"two pairs in one flattening: two identical findings, one flag",
       {{1, "k", {"a", "na", "b", "nb"}}},
       "stored: 1 k [nb b na a ] [] found: 1 k [nb b na a ] [] 1 k [nb b na a ] [] flag: YES"},
      {"the same flattening twice is stored and tested once",
       {{1, "k", {"b"}}, {2, "b", {"x", "nx"}}, {2, "b", {"x", "nx"}}},
       "stored: 1 k [x nx ] [2 ] 2 b [nx x ] [] found: 1 k [x nx ] [2 ] 2 b [nx x ] [] "
       "flag: YES"},
      {"the pair through another rule, in rule-base order",
       {{1, "k", {"b", "a"}}, {2, "b", {"na"}}},
       "stored: 1 k [a na ] [2 ] 2 b [na ] [] found: 1 k [a na ] [2 ] flag: YES"},
      {"no pair",
       {{1, "k", {"b", "a"}}, {2, "b", {"c"}}},
       "stored: 1 k [a c ] [2 ] 2 b [c ] [] found: flag:"},
  };
  for (const Case& c : cases) EXPECT_EQ(search(c.rules), c.expected) << c.what;
}

TEST(InternalInconsistency, RuleThatCannotBeFlattenedIsNamedAndTheSearchGoesOn) {
  RuleBaseSession t({{1, "a", {"b"}}, {2, "b", {"a"}}, {3, "k", {"x", "nx"}}});
  WorkBudget budget;
  EXPECT_TRUE(wyznacz_sprzecznosc_1w(t.s, budget));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("pane|  Rule 1 cannot be flattened"), std::string::npos) << seen;
  EXPECT_NE(seen.find("pane|  Rule 2 cannot be flattened"), std::string::npos) << seen;
  EXPECT_EQ(t.s.verification.sprzecznosc_1w.size(), 1u);
}

// Rule 1 holds a condition and its negation; below rule 2 lie 24 levels of two rules each, more
// flattenings than anyone waits for. Cancelled at rule 2, the test keeps its finding of rule 1
// for the diagnosis but records no verdict, and the load goes on as after No.
TEST(InternalInconsistency, ACancelledTestKeepsItsFindingsAndRefusesNothing) {
  std::vector<TestRule> rules{{1, "x", {"p", "np"}}};
  for (int i = 0; i < 24; ++i) {
    const std::string next = "c" + std::to_string(i + 1);
    rules.push_back({2 * i + 2, "c" + std::to_string(i), {next, "a" + std::to_string(i)}});
    rules.push_back({2 * i + 3, "c" + std::to_string(i), {next, "b" + std::to_string(i)}});
  }
  RuleBaseSession t(rules, "yes\nprogress cancel 2");
  EXPECT_TRUE(testuj_sprzecznosc_1w(t.s));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("progress| The test for internal inconsistencies | rule 2 of 49"),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("The test for internal inconsistencies of rule base RUtest.AUB has not "
                      "been completed; its result is unknown."),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("listed, as a partial list, by 'Uncertain Rule Base /Diagnosing interrnal "
                      "inconsistencies'."),
            std::string::npos)
      << seen;
  EXPECT_TRUE(stopped_early(t.s, kInternalTest));
  EXPECT_EQ(t.s.verification.sprzecznosc_1w.size(), 1u);
  EXPECT_TRUE(t.s.verification.sprzecznosc_1_w.empty());
  EXPECT_TRUE(t.port.menu_enabled(ui::menu::kDiagnosingInternalInconsistencies));
}

}  // namespace
}  // namespace qorm::verification
