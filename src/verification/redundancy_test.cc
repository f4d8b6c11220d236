// Redundancy: the pairs and records the search stores.
#include "verification/redundancy.h"

#include <gtest/gtest.h>

#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// Joins the items with commas and no spaces inside brackets, such as "[b,a]", which is the form
// the expected strings use.
std::string list(const facts::Strings& items) {
  std::string s;
  for (const std::string& i : items) s += (s.empty() ? "" : ",") + i;
  return "[" + s + "]";
}

std::string list(const facts::Ints& items) {
  std::string s;
  for (int i : items) s += (s.empty() ? "" : ",") + std::to_string(i);
  return "[" + s + "]";
}

// The records, one "first F1 U1 ~ second F2 U2" each, then whether the search found nothing.
std::string search(const std::vector<TestRule>& rules, bool sharing = true) {
  // Runs the search on a fresh session built from the rules. `sharing` switches how flattenings
  // are built, so both settings can be checked for the same output.
  RuleBaseSession t(rules);
  t.s.verification.flattenings.sharing = sharing;
  WorkBudget budget;
  bool stopped = false;
  // Returns true when no pair is stored. A stop is never expected, because the default budget is
  // not exceeded by these small bases.
  const bool none = wyznacz_nadmiar_p(t.s, budget, stopped);
  EXPECT_FALSE(stopped);
  // Each stored pair of rules has exactly one record in these cases.
  EXPECT_EQ(t.s.verification.para_splaszczona_n1.size(),
            t.s.verification.reguly_nadmiarowe_n1.size());
  std::string out;
  t.s.verification.para_splaszczona_n1.walk([&](const facts::para_splaszczona_n1& p) {
    out += std::to_string(p.first_no) + " " + list(p.first_conditions) + " " + list(p.first_used) +
           " ~ " + std::to_string(p.second_no) + " " + list(p.second_conditions) + " " +
           list(p.second_used) + " ; ";
  });
  // `jest_nadmiar` is non-empty exactly when something was found.
  EXPECT_EQ(!t.s.verification.jest_nadmiar.empty(), !none);
  return out + (none ? "none" : "found");
}

struct Case {
  const char* what;
  std::vector<TestRule> rules;
  std::string expected;
};

// The recorded conditions lose repeats and may change order. For example, {b,a,a} is recorded as
// [a,b], and {a,b} as [b,a].
TEST(Redundancy, Search) {
  const Case cases[] = {
      {"no two rules of one conclusion", {{1, "k", {"a"}}, {2, "m", {"a"}}}, "none"},
      {"the same conditions in another order, repeated",
       {{1, "k", {"a", "b"}}, {2, "k", {"b", "a", "a"}}},
       "1 [b,a] [] ~ 2 [a,b] [] ; found"},
      {"neither a subset of the other", {{1, "k", {"a", "c"}}, {2, "k", {"a", "b"}}}, "none"},
      {"a subset", {{1, "k", {"a"}}, {2, "k", {"a", "b"}}}, "1 [a] [] ~ 2 [b,a] [] ; found"},
      {"subsumed through a third rule",
       {{1, "k", {"a", "b"}}, {2, "k", {"c"}}, {3, "c", {"a"}}},
       "1 [b,a] [] ~ 2 [a] [3] ; found"},
      {"two flattenings of the second rule pass: two hits",
       {{1, "k", {"a"}}, {2, "k", {"c"}}, {3, "c", {"a"}}, {4, "c", {"a", "b"}}},
       "1 [a] [] ~ 2 [a] [3] ; 1 [a] [] ~ 2 [a,b] [4] ; 3 [a] [] ~ 4 [b,a] [] ; found"},
      {"rules of one number are never compared", {{1, "k", {"a"}}, {1, "k", {"a"}}}, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(search(c.rules), c.expected) << c.what;
}

// Rule 1 flattens through c (rules 3 or 4) and d (rules 5 or 6), giving four flattenings; rule 2
// gives [a] or [b]. Five of the eight pairs nest, such as [na,a] around [a]. Both settings must
// give the same list in the same order.
TEST(Redundancy, FlatteningAfreshFindsTheSame) {
  const std::vector<TestRule> rules{{1, "k", {"c", "d"}}, {2, "k", {"c"}}, {3, "c", {"a"}},
                                    {4, "c", {"b"}},      {5, "d", {"a"}}, {6, "d", {"na"}}};
  const std::string expected =
      "1 [a] [3,5] ~ 2 [a] [3] ; 1 [na,a] [3,6] ~ 2 [a] [3] ; 1 [a,b] [4,5] ~ 2 [a] [3] ; "
      "1 [a,b] [4,5] ~ 2 [b] [4] ; 1 [na,b] [4,6] ~ 2 [b] [4] ; found";
  EXPECT_EQ(search(rules, true), expected);
  EXPECT_EQ(search(rules, false), expected);
}

}  // namespace
}  // namespace qorm::verification
