// The nesting question on small bases whose flattenings are easily listed by hand: a name that
// comes up at one pass is replaced once, one that comes up at two may be replaced twice.
#include "verification/nesting_question.h"

#include <gtest/gtest.h>

#include "verification/flattenings.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

TEST(NestingQuestion, AnswersAsTheFlatteningsListedByHand) {
  struct Case {
    const char* what;
    std::vector<TestRule> rules;
    int inner;  // rule numbers: the conditions of the one within those of the other
    int outer;
    Satisfiable expected;
  };
  const std::vector<TestRule> one_pass = {
      {1, "K", {"p", "q"}}, {2, "K", {"b"}}, {3, "b", {"p"}}, {4, "b", {"q"}}};
  const std::vector<TestRule> two_passes = {{1, "K", {"p", "q"}},
                                            {2, "K", {"b", "e"}},
                                            {3, "b", {"p"}},
                                            {4, "b", {"q"}},
                                            {5, "e", {"b"}}};
  const Case cases[] = {
      {"[p q] is not within [p] nor [q]", one_pass, 1, 2, Satisfiable::kNo},
      {"[p] is within [p q]", one_pass, 2, 1, Satisfiable::kYes},
      {"b replaced at two passes gives [p q]", two_passes, 1, 2, Satisfiable::kYes},
      {"a name the outer rule never reaches",
       {{1, "K", {"z"}}, {2, "K", {"b"}}, {3, "b", {"p"}}},
       1,
       2,
       Satisfiable::kNo},
      {"an inner name at two passes may take one alternative at both",
       {{1, "K", {"c", "d"}},
        {2, "K", {"p", "x"}},
        {3, "c", {"p"}},
        {4, "c", {"q"}},
        {5, "d", {"c"}}},
       1,
       2,
       Satisfiable::kYes},
      {"a rule without conditions lies within any",
       {{1, "K", {}}, {2, "K", {"b"}}, {3, "b", {"p"}}},
       1,
       2,
       Satisfiable::kYes},
  };
  for (const Case& c : cases) {
    RuleBaseSession t(c.rules);
    const RuleIndex& index = current_index(t.s);
    const auto conditions = [&](int no) {
      for (const IndexedRule& r : index.rules)
        if (r.no == no) return r.conditions;
      return std::vector<NameId>{};
    };
    EXPECT_EQ(may_lie_within(index, conditions(c.inner), conditions(c.outer), 1'000).answer,
              c.expected)
        << c.what;
  }
}

}  // namespace
}  // namespace qorm::verification
