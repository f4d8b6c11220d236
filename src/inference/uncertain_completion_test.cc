/*
 * Tests the completion of an uncertain constraint through pamietaj on a scripted session. The
 * script's lines answer the dialogs in order, and each test checks the resultant store, the
 * transcript or the answers left unused.
 */
#include "inference/uncertain_completion.h"

#include <gtest/gtest.h>

#include "inference/cf_store.h"
#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

TEST(UncertainCompletion, ShowsTheDeclaredMembersAndAsksTheRest) {
  TestSession t("cf 0.1\n");
  t.s.store.nazwa_op.add({"UCkb.AUB"});
  t.s.store.constraint_u.add({1, {"c", "d", "e"}});
  // d has a resultant before c is set, so d is shown as declared beside c, and only e is asked; e
  // takes the script's "cf 0.1".
  append(t.s, "d", 0.2);
  EXPECT_TRUE(pamietaj(t.s, "c", 0.4));
  EXPECT_EQ(t.store(), "d=0.2 c=0.4 nc=-0.4 e=0.1");
  EXPECT_EQ(
      t.transcript(),
      "pane| CF values for the following askable conditions\n"
      "pane| of the uncertain constraint base  have been declared:\n"
      "pane|     c(0.4)\n"
      "pane|     d(0.2)\n"
      "dialog| CF values for askable conditions from uncertain constraint base | CF values "
      "for the following askable conditions\\nfrom the uncertain constraint base  \\nhave been "
      "declared:\\n    c(0.4)\\n    d(0.2) -> ok\n"
      "pane| The remaining mutually exclusive uncertain conditions are as follows:\n"
      "pane|     e\n"
      "pane| While declaring CF values for those conditions remember \n"
      "pane| that at least one of all exclusive conditions should have CF>0. \n"
      "dialog| CF for mutually exclusive conditions from uncertain constraint base | The "
      "remaining mutually exclusive uncertain conditions are as follows:\\n    e\\nWhile "
      "declaring CF values for those conditions remember\\nthat at least one of all exclusive "
      "conditions  should have CF>0.  -> ok\n"
      "dialog| Declare CF value | e -> cf 0.1\n"
      "pane| CF(e) = 0.1\n"
      "pane| \n");
}

TEST(UncertainCompletion, ARefusedAnswerAsksTheSameMemberAgain) {
  // The first three answers are refused or cancelled, so d is asked again until "cf 0.5". Then "cf
  // 0.1" goes to e.
  TestSession t("cf 3\ncf abc\ncancel\ncf 0.5\ncf 0.1\n");
  t.s.store.nazwa_op.add({"UCkb.AUB"});
  t.s.store.constraint_u.add({1, {"c", "d", "e"}});
  EXPECT_TRUE(pamietaj(t.s, "c", 0.4));
  EXPECT_EQ(t.store(), "c=0.4 nc=-0.4 d=0.5 e=0.1");
  // No answer is left, so no member was asked more often than the refusals require.
  EXPECT_FALSE(t.answers_left());
}

TEST(UncertainCompletion, NothingLeftOrNothingDeclared) {
  TestSession t;
  // With no rest the declared member is not shown, and with nothing declared the rest is not
  // asked, so both calls leave the transcript empty.
  EXPECT_TRUE(pamietaj_warunki_pozostale_p(t.s, {"a"}, {0.2}, {}));
  EXPECT_TRUE(pamietaj_warunki_pozostale_p(t.s, {}, {}, {"b"}));
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::inference
