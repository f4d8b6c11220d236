// One pair of nesting flattenings found from the clause solver's example, apart from the order of
// the walk: a name replaced at two passes, and a walk given no choices.
#include "verification/redundant_flattenings.h"

#include <gtest/gtest.h>

#include "verification/flattenings.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

TEST(ExamplePair, FindsTheNestingPairOfTheExample) {
  // [p q] lies within rule 2's flattening only where b takes p at one pass and q at the next.
  RuleBaseSession t({{1, "K", {"p", "q"}},
                     {2, "K", {"b", "e"}},
                     {3, "b", {"p"}},
                     {4, "b", {"q"}},
                     {5, "e", {"b"}}});
  const RuleIndex& index = current_index(t.s);
  FlatteningBounds bounds(index);
  const auto& inner = index.rules[0].conditions;
  const auto& outer = index.rules[1].conditions;
  const Nesting nesting = may_lie_within(index, inner, outer, 1'000);
  ASSERT_EQ(nesting.answer, Satisfiable::kYes);
  struct Case {
    std::uint64_t steps;
    bool found;
  };
  for (const Case c : {Case{1'000, true}, Case{0, false}}) {
    WorkBudget budget(100'000);
    std::string seen;
    const bool found = example_pair(index, bounds, inner, outer, nesting, budget, c.steps,
                                    [&](const Flattening& fi, const Flattening& fo) {
                                      for (const Flattening* f : {&fi, &fo}) {
                                        for (const std::string& name : texts(index, f->flat))
                                          seen += name + " ";
                                        for (int no : rules_used(f->used))
                                          seen += std::to_string(no) + " ";
                                        seen += "/ ";
                                      }
                                    });
    EXPECT_EQ(found, c.found) << c.steps;
    EXPECT_EQ(seen, c.found ? "q p / p q 3 5 4 / " : "") << c.steps;
  }
}

}  // namespace
}  // namespace qorm::verification
