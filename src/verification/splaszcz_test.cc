// Flattening: the worked examples, the edge cases, and the ends of a run.
#include "verification/splaszcz.h"

#include <gtest/gtest.h>

#include "verification/flattenings.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// Joins the items with commas; the separator goes in front of an item only once the text is
// non-empty, so {"e","d"} gives "e,d" and an empty list gives "".
std::string joined(const facts::Strings& items) {
  std::string s;
  for (const std::string& i : items) s += (s.empty() ? "" : ",") + i;
  return s;
}

// The same join for rule numbers, so {3,2} gives "3,2".
std::string joined(const facts::Ints& items) {
  std::string s;
  for (int i : items) s += (s.empty() ? "" : ",") + std::to_string(i);
  return s;
}

// Names each end of a run by the word that closes every expected string in the cases below; the
// final return is reached only for a value outside the four listed.
const char* end_name(FlatteningEnd end) {
  switch (end) {
    case FlatteningEnd::kDone:
      return "done";
    case FlatteningEnd::kAccepted:
      return "accepted";
    case FlatteningEnd::kCut:
      return "cut";
    case FlatteningEnd::kOverBudget:
      return "over budget";
  }
  return "";
}

// Every flattening of the rule at `position` as "Flat/Used", separated by " ; ", then the end.
std::string flattenings_of(const std::vector<TestRule>& rules, std::size_t position,
                           WorkBudget budget = WorkBudget()) {
  RuleBaseSession t(rules);
  RuleIndex& index = current_index(t.s);
  std::string out;
  const FlatteningEnd end =
      splaszcz(index, index.rules[position].conditions, budget, [&](const Flattening& f) {
        out += joined(texts(index, f.flat)) + "/" + joined(f.used) + " ; ";
        return false;
      });
  return out + end_name(end);
}

// One table row: `what` is printed when the row fails, and `position` picks the rule, by its place
// in `rules`, whose conditions are flattened.
struct Case {
  const char* what;
  std::vector<TestRule> rules;
  std::size_t position;
  std::string expected;
};

TEST(Splaszcz, WorkedExamplesAndEdgeCases) {
  // Rule a needs b and c, and each has one rule. From position 0, one pass replaces b by d (rule
  // 2) and c by e (rule 3), joined last condition first, giving "e,d/3,2". From position 1, rule
  // b's only condition d is already askable, so the start list is the one flattening and its used
  // list is [0].
  const std::vector<TestRule> chain{{1, "a", {"b", "c"}}, {2, "b", {"d"}}, {3, "c", {"e"}}};
  const Case cases[] = {
      {"two conditions, one rule each", chain, 0, "e,d/3,2 ; done"},
      {"all askable: one flattening, used [0]", chain, 1, "d/0 ; done"},
      {"two rules for one condition, in table order",
       {{1, "a", {"b", "c"}}, {2, "b", {"d"}}, {3, "b", {"f"}}, {4, "c", {"e"}}},
       0,
       "e,d/4,2 ; e,f/4,3 ; done"},
      {"a negated condition: each condition negated, the last first",
       {{1, "a", {"nb"}}, {2, "b", {"c", "d"}}},
       0,
       "nd/2 ; nc/2 ; done"},
      {"the joined list keeps the last occurrence",
       {{1, "a", {"b", "c"}}, {2, "b", {"d", "e"}}, {3, "c", {"e", "f"}}},
       0,
       "f,d,e/3,2 ; done"},
      {"a second pass, askable conditions kept with 0",
       {{1, "a", {"b", "g"}}, {2, "b", {"c"}}, {3, "c", {"d", "e"}}},
       0,
       "d,e,g/3,0,2 ; done"},
      {"negated alternatives of two rules",
       {{1, "a", {"nb", "x"}}, {2, "b", {"c", "d"}}, {3, "b", {"e"}}},
       0,
       "x,nd/0,2 ; x,nc/0,2 ; x,ne/0,3 ; done"},
      {"a repeated condition ends up once", {{1, "a", {"b", "c", "b"}}}, 0, "c,b/0 ; done"},
      {"No condition has no alternative", {{1, "a", {"b"}}, {2, "b", {"No condition"}}}, 0, "done"},
      {"No condition, the rule itself", {{1, "a", {"b"}}, {2, "b", {"No condition"}}}, 1, "done"},
      {"no conditions: one empty flattening", {{1, "a", {}}}, 0, "/ ; done"},
      {"a cycle of two rules is cut", {{1, "a", {"b"}}, {2, "b", {"a"}}}, 0, "cut"},
      {"a rule whose condition is its own conclusion is cut", {{1, "a", {"a"}}}, 0, "cut"},
      {"a name beginning with n is read as a negation, never through its own rules",
       {{1, "a", {"nice"}}, {2, "nice", {"x"}}},
       0,
       "nice/0 ; done"},
      {"the same flattening twice from two rules of one number",
       {{1, "a", {"b"}}, {2, "b", {"x"}}, {2, "b", {"x"}}},
       0,
       "x/2 ; x/2 ; done"},
      {"a name beginning with nn that is kept but never askable: cut after what came first",
       {{1, "a", {"nb"}}, {2, "b", {"q"}}, {3, "c", {"nnq"}}, {4, "q", {"x"}}},
       0,
       "nx/4,2 ; cut"},
      {"a number used twice in one flattening is listed once",
       {{1, "a", {"b", "c"}}, {2, "b", {"x"}}, {2, "c", {"y"}}},
       0,
       "y,x/2 ; done"},
  };
  // Streaming `what` makes a failing row name itself among the many checked in this one test.
  for (const Case& c : cases) EXPECT_EQ(flattenings_of(c.rules, c.position), c.expected) << c.what;
}

// Rule b has two alternatives, so two flattenings exist. The visitor accepts the first, which must
// end the run as kAccepted without a second call.
TEST(Splaszcz, VisitorStopsTheRun) {
  RuleBaseSession t({{1, "a", {"b"}}, {2, "b", {"x"}}, {3, "b", {"y"}}});
  RuleIndex& index = current_index(t.s);
  WorkBudget budget;
  int seen = 0;
  EXPECT_EQ(splaszcz(index, index.rules[0].conditions, budget,
                     [&](const Flattening&) { return ++seen == 1; }),
            FlatteningEnd::kAccepted);
  EXPECT_EQ(seen, 1);
}

// Twenty levels of two rules each: a million flattenings, far beyond a small budget.
std::vector<TestRule> doubling(int levels) {
  // Each level gives c_i two rules, both going on to c_{i+1} and adding a_i or b_i, so twenty
  // levels give 2^20 flattenings.
  std::vector<TestRule> rules;
  for (int i = 0; i < levels; ++i) {
    const std::string next = "c" + std::to_string(i + 1);
    rules.push_back({2 * i + 1, "c" + std::to_string(i), {next, "a" + std::to_string(i)}});
    rules.push_back({2 * i + 2, "c" + std::to_string(i), {next, "b" + std::to_string(i)}});
  }
  return rules;
}

TEST(Splaszcz, SpentBudgetEndsTheRun) {
  // Only the end is checked, because how many flattenings come out before the budget runs out
  // depends on how the work is counted.
  EXPECT_TRUE(flattenings_of(doubling(20), 0, WorkBudget(1'000)).ends_with("over budget"));
}

// The chain is 10,000 passes deep, which is within pass_limit (10,001), so the run must end done
// and not cut.
TEST(Splaszcz, TenThousandRulesInOneChainFlattenToTheEnd) {
  std::vector<TestRule> rules;
  for (int i = 0; i < 10'000; ++i)
    rules.push_back({i + 1, "c" + std::to_string(i), {"c" + std::to_string(i + 1)}});
  RuleBaseSession t(rules);
  RuleIndex& index = current_index(t.s);
  WorkBudget budget;
  std::vector<Flattening> all;
  EXPECT_EQ(splaszcz(index, index.rules[0].conditions, budget,
                     [&](const Flattening& f) {
                       // Each flattening is copied out, because the one passed to the visitor is
                       // valid only during the call.
                       all.push_back(f);
                       return false;
                     }),
            FlatteningEnd::kDone);
  // ASSERT stops the test here, so all[0] below is never read from an empty vector.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(texts(index, all[0].flat), facts::Strings{"c10000"});
  // Rule 1 is the start rule, so it does not count as used. Only rules 2 to 10000 replace a
  // condition, and c10000, which has no rule, is left as the flat list.
  EXPECT_EQ(all[0].used.size(), 9'999u);  // rules 2 to 10000, the last most recent
  EXPECT_EQ(all[0].used.front(), 10'000);
  EXPECT_EQ(rules_used(all[0].used).front(), 2);
}

}  // namespace
}  // namespace qorm::verification
