// The refusals' reasons: which base a repeated number is found in.
#include "shell/refusals.h"

#include <gtest/gtest.h>

#include <functional>

#include "testing/test_session.h"

namespace qorm::shell {
namespace {

TEST(Refusals, ARepeatedNumberIsNamedWithTheFirstLoadedBaseHoldingIt) {
  const struct {
    std::function<void(store::Tables&)> load;
    const char* why;
  } cases[] = {
      {[](store::Tables& t) {
         t.rule.add({4, "a", {"b"}, 1, "1"});
         t.rule.add({4, "c", {"d"}, 1, "1"});
       },
       "number 4 stands twice in the Rule Base RUx.AUB"},
      // A number repeated across two kinds of model.
      {[](store::Tables& t) {
         t.nazwa_mo.add({"MOx.AUB"});
         t.model_b.add({21, "No condition", "r", "x", "+", "y", 1, "1"});
         t.model_lin.add({21, "No condition", "r", {"1"}, {"x"}, 1, "1"});
       },
       "number 21 stands twice in the Model Base MOx.AUB"},
      {[](store::Tables& t) {
         t.nazwa_op.add({"UCx.AUB"});
         t.constraint_u.add({5, {"cold", "hot"}});
         t.constraint_u.add({5, {"dry", "wet"}});
       },
       "number 5 stands twice in the Uncertain Constraint Base UCx.AUB"},
      // The advice base is named by its full path.
      {[](store::Tables& t) {
         t.nazwa_ra.add({"/kb/BASES/ADx.AUB"});
         t.advice.add({2, "a.hlp"});
         t.advice.add({2, "b.hlp"});
       },
       "number 2 stands twice in the Advice Base ADx.AUB"},
      // Repeated numbers of a base no longer named are not the reason.
      {[](store::Tables& t) {
         t.constraint.add({1, {"cold", "hot"}});
         t.constraint.add({1, {"dry", "wet"}});
       },
       "a loaded base gives one number to two entries"},
  };
  for (const auto& c : cases) {
    testing::TestSession<Session> t;
    t.s.store.nazwa_re.add({"RUx.AUB"});
    c.load(t.s.store);
    EXPECT_EQ(repeated_numbers(t.s).why, c.why);
  }
}

}  // namespace
}  // namespace qorm::shell
