// Tests of the constraint-base checks: short constraints, conditions that are not askable.
#include "validation/constraint_checks.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// A rule base with the askable conditions a, b and c, and an exact constraint base being loaded.
class LoadedConstraintChecks : public ::testing::Test {
 protected:
  // Each test starts with one rule-base askable list and an exact base named ECcar.AUB whose full
  // path is recorded; the tests add their own constraints and, for the uncertain base, the
  // nazwa_op name.
  void SetUp() override {
    t_.s.store.nazwa_re.add({"RUcar.AUB"});
    // One list of three askable conditions; a condition passes when it, or the text after a
    // leading lowercase n, is in this list, so nb passes below while B and x do not.
    t_.s.store.lista_warunkow_dopytywalnych.add({{"a", "b", "c"}});
    t_.s.store.nazwa_og.add({"ECcar.AUB"});
    // The full path survives an unload of the exact base, while nazwa_og and jestem_tu are
    // emptied, as the first test asserts.
    t_.s.store.nazwa_og_pelna.add({"/kb/BASES/ECcar.AUB"});
    t_.s.store.jestem_tu.add({"YES"});
  }

  // Its transcript prefixes message-window lines with pane| and notes with note|, a note's title
  // and text split by a bar and its newlines written as \n.
  TestSession t_;
};

// Runs the size check before the askability check, so a constraint that is both short and not
// askable, like 4 below, is reported for its size; the result is that of the askability check.
bool check_exact(Session& s) {
  wykrywanie_ograniczen_pojedynczych(s);
  return kontrola_dopytywalnosci_ograniczen(s);
}

// The same pair for the uncertain base, which reads constraint_u and the nazwa_op name.
bool check_uncertain(Session& s) {
  wykrywanie_ograniczen_pojedynczych_p(s);
  return kontrola_dopytywalnosci_ograniczen_p(s);
}

TEST_F(LoadedConstraintChecks, ShortExactConstraintIsReportedAndUnloadsTheBase) {
  // Constraint 1 has two askable conditions and passes; 4 is the first short one, so it is the one
  // reported, and the empty list of 5 is not reported: only the first short constraint is.
  t_.s.store.constraint.add({1, {"a", "b"}});
  t_.s.store.constraint.add({4, {"zz"}});  // not askable either: the size check reports it
  t_.s.store.constraint.add({5, {}});

  // The load is refused and only the size report appears: the askability check adds nothing once
  // the base is unloaded.
  EXPECT_FALSE(check_exact(t_.s));

  EXPECT_EQ(t_.transcript(),
            "pane| The Constraint Base ECcar.AUB\n"
            "pane| contains the constraint 4 with a list:\n"
            "pane| \n"
            "pane|     [\"zz\"]\n"
            "pane| \n"
            "pane| with less than 2 askable conditions.\n"
            "pane| \n"
            "pane| This contradicts the essence of constraint bases.\n"
            "pane| \n"
            "pane| Enter 'Constraint Base'\n"
            "pane| choose the option 'Constraint Base Editing',\n"
            "pane| load the faulty base and either remove the faulty constraint\n"
            "pane| or add other askable conditions, mutually exclusive with the \n"
            "pane| condition in question.\n"
            "note| Attention error! | The Exact Constraint Base\\n   ECcar.AUB\\ncontains the "
            "constraint 4.\\nwith less than 2 askable conditions:\\n\\n[\"zz\"]\\n\\nEnter 'Exact "
            "Constraint Base', choose the option 'Constraint Base Editing',\\nload the faulty "
            "base and either remove the faulty constraint or \\nor add other askable "
            "conditions, mutually exclusive with the \\ncondition in question.\n");
  // Exact-base reports leave the report text empty.
  EXPECT_EQ(t_.report(), "");
  // Unloading clears the constraints, the base name and jestem_tu but keeps the recorded full
  // path.
  EXPECT_TRUE(t_.s.store.constraint.empty());
  EXPECT_TRUE(t_.s.store.nazwa_og.empty());
  EXPECT_EQ(t_.s.store.nazwa_og_pelna.size(), 1u);
  EXPECT_TRUE(t_.s.store.jestem_tu.empty());
}

TEST_F(LoadedConstraintChecks, EmptyUncertainConstraintIsReportedAndLeavesTheExactBaseAlone) {
  // An exact constraint with a single condition sits beside the uncertain one, and the uncertain
  // checks leave it unreported and loaded.
  t_.s.store.constraint.add({1, {"a"}});
  t_.s.store.nazwa_op.add({"UCcar.AUB"});
  // An empty list counts as shorter than 2 and is printed as [].
  t_.s.store.constraint_u.add({7, {}});

  EXPECT_FALSE(check_uncertain(t_.s));

  EXPECT_EQ(t_.transcript(),
            "pane| The Uncertain Constraint Base UCcar.AUB\n"
            "pane| contains the constraint 7 with a list:\n"
            "pane| \n"
            "pane|     []\n"
            "pane| \n"
            "pane| with less than 2 askable conditions.\n"
            "pane| \n"
            "pane| This contradicts the essence of constraint bases.\n"
            "pane| \n"
            "pane| Enter 'Uncertain Constraint Base'\n"
            "pane| choose the option 'Uncertain Constraint Base editing',\n"
            "pane| load the faulty base and either remove the faulty constraint\n"
            "pane| or add other askable conditions, mutually exclusive with the \n"
            "pane| condition in question.\n"
            "note| Attention error! | The Uncertain Constraint Base\\n   UCcar.AUB\\ncontains the "
            "constraint 7.\\nwith less than 2 askable conditions:\\n\\n[]\\n\\nEnter 'Uncertain "
            "Constraint Base', choose the option 'Uncertain Constraint Base editing',\\nload the "
            "faulty base and either remove the faulty constraint or \\nadd other askable "
            "conditions, mutually exclusive with the \\ncondition in question.\n");
  EXPECT_TRUE(t_.s.store.constraint_u.empty());
  EXPECT_TRUE(t_.s.store.nazwa_op.empty());
  // The exact base stays loaded with its one constraint.
  EXPECT_EQ(t_.s.store.constraint.size(), 1u);
  EXPECT_EQ(t_.s.store.nazwa_og.size(), 1u);
}

TEST_F(LoadedConstraintChecks, ExactConditionThatIsNotAskableIsReported) {
  // nb is the negation of askable b and passes; in constraint 2, c passes and x is the first
  // condition that fails, so y is never named.
  t_.s.store.constraint.add({1, {"a", "nb"}});
  t_.s.store.constraint.add({2, {"c", "x", "y"}});  // x and y are not askable: x is named

  EXPECT_FALSE(check_exact(t_.s));

  EXPECT_EQ(t_.transcript(),
            "pane| \n"
            "pane| An Exact Constraint Base may contain only lists of askable \n"
            "pane| mutually exclusive conditions.\n"
            "pane| \n"
            "pane| Condition 'x' in constraint 2\n"
            "pane| of the Exact Constraint Base ECcar.AUB\n"
            "pane| is not an askable condition.\n"
            "pane| \n"
            "pane| You may:\n"
            "pane| 1. Enter 'Constraint Base', \n"
            "pane|    choose the option 'Constraint Base Editing',\n"
            "pane|    load the faulty constraint base and remove the non-askable condition,\n"
            "pane|         or: \n"
            "pane| 2. Enter 'Rule Base Activities'\n"
            "pane|    choose the option 'Rule Base Editing'\n"
            "pane|    load the rule base and introduce there the non-askable condition as \n"
            "pane|    askable condition.\n"
            "note| Attention error! | An Exact Constraint Base may contain only \\nlists of "
            "askable mutually exclusive conditions.\\n\\nCondition  \\n   x\\nin constraint "
            "2\\nof the Exact Constraint Base\\n   ECcar.AUB\\nis not an askable "
            "condition.\\n\\nYou may:\\n1. Enter 'Exact Constraint Base', choose the option "
            "'Constraint Base Editing',\\nload the faulty Constraint Base and remove the "
            "non-askable condition,\\nor\\n2. Enter 'Uncertain Rule Base Activities', choose the "
            "option 'Rule Base Editing'\\nload the Rule Base and introduce there the non-askable "
            "condition as askable condition.\n");
  // An askability fault unloads the exact base the same way a size fault does.
  EXPECT_TRUE(t_.s.store.constraint.empty());
  EXPECT_TRUE(t_.s.store.nazwa_og.empty());
  EXPECT_TRUE(t_.s.store.jestem_tu.empty());
}

TEST_F(LoadedConstraintChecks, UncertainConditionThatIsNotAskableIsReported) {
  t_.s.store.nazwa_op.add({"UCcar.AUB"});
  // The lookup is case-sensitive: B does not match the askable b.
  t_.s.store.constraint_u.add({3, {"a", "B"}});

  EXPECT_FALSE(check_uncertain(t_.s));

  EXPECT_EQ(t_.transcript(),
            "pane| \n"
            "pane| An Uncertain Constraint Base may contain only lists of askable \n"
            "pane| mutually exclusive conditions.\n"
            "pane| \n"
            "pane| Condition 'B' in constraint 3\n"
            "pane| of the Uncertain Constraint Base UCcar.AUB\n"
            "pane| is not an askable condition.\n"
            "pane| \n"
            "pane| You may:\n"
            "pane| 1. Enter 'Uncertain Constraint Base', \n"
            "pane|    choose the option 'Uncertain Constraint Base Editing',\n"
            "pane|    load the faulty constraint base and remove the non-askable condition,\n"
            "pane|         or: \n"
            "pane| 2. Enter 'Rule Base'\n"
            "pane|    choose the option 'Rule Base Editing'\n"
            "pane|    load the rule base and introduce there the non-askable condition as \n"
            "pane|    askable condition.\n"
            "note| Attention error! | An Uncertain Constraint Base may contain only \\nlists of "
            "askable mutually exclusive conditions.\\n\\nCondition  \\n     B\\nin constraint 3 "
            "of the Uncertain Constraint Base UCcar.AUB\\nis not an askable condition.\\n\\nYou "
            "may:\\n1. Enter 'Uncertain Constraint Base', choose the option 'Constraint Base "
            "Editing',\\nload the faulty Constraint Base and remove the non-askable "
            "condition,\\nor\\n2. Enter 'Uncertain Rule Base', choose the option 'Rule Base "
            "Editing'\\nload the Rule Base and introduce there the non-askable condition as "
            "askable condition.\n");
  EXPECT_TRUE(t_.s.store.constraint_u.empty());
  EXPECT_TRUE(t_.s.store.nazwa_op.empty());
}

// Which conditions count as askable: the condition named in the report, or nullptr when the
// constraint passes.
TEST(ConstraintChecks, AskableConditionsAndNegations) {
  // Each row gives the rule-base askable list, whether a model base is loaded, the joint askable
  // list, the constraint's conditions and the condition expected in the report.
  const struct {
    facts::Strings rule_askables;
    bool model_base;
    facts::Strings joint_askables;
    facts::Strings conditions;
    const char* reported;
  } cases[] = {
      {{"a", "b"}, false, {}, {"a", "nb"}, nullptr},
      {{"a", "nq"}, false, {}, {"a", "nq"}, "nq"},     // "n" always stands for a negation
      {{"a", "Na"}, false, {}, {"a", "Na"}, nullptr},  // a capital N is looked up whole
      {{"a", "b"}, false, {}, {"a", "Nb"}, "Nb"},
      {{"a", "b"}, false, {}, {"a", "n"}, "n"},
      {{"a", "b"}, false, {}, {"a", ""}, ""},
      // While a model base is loaded only the joint list counts.
      {{"a", "b"}, true, {"a", "arg"}, {"a", "arg"}, nullptr},
      {{"a", "b"}, true, {"a", "arg"}, {"na", "b"}, "b"},
      {{"a", "b"}, false, {"a", "arg"}, {"a", "arg"}, "arg"},
  };
  for (const auto& c : cases) {
    TestSession t;
    t.s.store.nazwa_re.add({"RUcar.AUB"});
    t.s.store.lista_warunkow_dopytywalnych.add({c.rule_askables});
    // Only when nazwa_mo is set is the joint list used in place of the rule list: in the row with
    // conditions na and b, na passes as the negation of a from the joint list and b fails though
    // the rule list holds it.
    if (c.model_base) t.s.store.nazwa_mo.add({"MOcar.AUB"});
    // The joint list is recorded in every row, so the last row shows it is ignored without a model
    // base: arg is reported because only a and b are in the rule list.
    t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({c.joint_askables});
    t.s.store.nazwa_og.add({"ECcar.AUB"});
    t.s.store.constraint.add({1, c.conditions});
    // Rows to trace: nq fails since its n is always stripped and q is not listed, Na passes
    // because a capital N is not stripped, n alone strips to an empty name, and an empty condition
    // is named as ''.
    const bool loaded = check_exact(t.s);
    const std::string seen = t.transcript();
    // A passing constraint must leave the transcript empty as well as return true.
    if (c.reported == nullptr) {
      EXPECT_TRUE(loaded) << seen;
      EXPECT_EQ(seen, "");
    } else {
      EXPECT_FALSE(loaded);
      // For an empty reported name this looks for Condition '' in constraint 1.
      const std::string named = std::string("Condition '") + c.reported + "' in constraint 1";
      EXPECT_NE(seen.find(named), std::string::npos) << seen;
    }
  }
}

TEST(ConstraintChecks, WithoutAnAskableListNothingIsTested) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUcar.AUB"});
  t.s.store.lista_warunkow_dopytywalnych.add({{"a", "b"}});
  // With a model base loaded and no joint list, no condition is looked up, so x and y pass.
  t.s.store.nazwa_mo.add({"MOcar.AUB"});  // but no joint list was recorded
  t.s.store.nazwa_og.add({"ECcar.AUB"});
  t.s.store.constraint.add({1, {"x", "y"}});
  EXPECT_TRUE(check_exact(t.s));

  // With no rule base name nor askable list, the askability check also passes everything.
  TestSession u;  // no rule base
  u.s.store.nazwa_og.add({"ECcar.AUB"});
  u.s.store.constraint.add({1, {"x", "y"}});
  // A two-condition constraint meets the size rule too, so both sessions return true and write
  // nothing.
  EXPECT_TRUE(check_exact(u.s));

  EXPECT_EQ(t.transcript() + u.transcript(), "");
}

TEST(ConstraintChecks, WithoutTheBaseNameTheTestsFailSilently) {
  TestSession t;
  // With no base name to report, a one-condition list fails and nothing is written.
  EXPECT_FALSE(testuj_dlugosc(t.s, 1, {"a"}));
  EXPECT_FALSE(jest_warunek_dopytywalny(t.s, 1, {"x"}, {"a"}));
  EXPECT_FALSE(jest_warunek_dopytywalny_p(t.s, 1, {"x"}, {"a"}));
  // A list whose conditions are all askable passes without any base name, since nothing needs
  // reporting; na is the negation of a.
  EXPECT_TRUE(jest_warunek_dopytywalny(t.s, 1, {"a", "na"}, {"a"}));
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::validation
