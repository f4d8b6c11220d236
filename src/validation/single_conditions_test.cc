// Tests of the single-condition advice and the numeric rule-CF check, with the user's answers.
#include "validation/single_conditions.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// Four rules under one base name. Rule 1 has two conditions. Rules 2 to 4 each have one condition
// and a CF that reads as 1 ("1", "1.0", " 1.00"), so three rows are recorded.
void load(Session& s) {
  s.store.nazwa_re.add({"RUcar.AUB"});
  s.store.nazwa_re_pelna.add({"/kb/BASES/RUcar.AUB"});
  s.store.rule.add({1, "k", {"a", "b"}, 1, "1"});
  s.store.rule.add({2, "k", {"a"}, 1, "1"});
  s.store.rule.add({3, "m", {"b"}, 0, "1.0"});
  s.store.rule.add({4, "n", {"No condition"}, 1, " 1.00"});
}

// The transcript up to the first question. Pane lines carry "pane| ", and the box appears as "ask|
// title | text" with line feeds shown as \n. The empty pane line comes from the advice's trailing
// blank line, and each test appends the answer as " -> ...".
const char* const kAdvice =
    "pane| The Rule Base RUcar.AUB\n"
    "pane| contains at least one rule with  CF=1 and a single condition.\n"
    "pane| For uncertain rule bases such a rule may often be a tautology\n"
    "pane| that simply exchanges one name (for the single condition)\n"
    "pane| by another name (for the conclusion), while contributing\n"
    "pane| nothing of logical substance and making the rule base less\n"
    "pane| transparent and readable.\n"
    "pane| \n"
    "ask| Choose: | The Augmented Uncertain Rule Base\\n   RUcar.AUB\\ncontains at least one rule "
    "with CF=1\\n and a single condition.\\n\\nFor uncertain rule bases such a rule may often be "
    "a  \\ntautology, that simply exchanges one name (for the \\nsingle condition) by another "
    "name (for the conclusion),\\nwhile contributing nothing of logical substance and "
    "\\nmaking the rule base less transparent and readable.\\n\\nDo you wish to see rules with "
    "single conditions?";

// The listing header and rules 2 and 3, with yes after rule 2. The answer after rule 3 is left for
// each test to append.
const char* const kFirstTwoRules =
    "pane| The Rule Base RUcar.AUB contains:\n"
    "pane| Rule 2 with conclusion 'k'\n"
    "pane| with CF=1 and with single condition 'a'.\n"
    "ask| Rule with single condition | The Augmented Uncertain Rule Base\\n   "
    "RUcar.AUB\\ncontains rule 2 with conclusion\\n    k,\\nwith CF=1 and with single "
    "condition\\n   a\\n\\nDo you wish to see the next rule with CF=1 \\nand single condition? -> "
    "yes\n"
    "pane| Rule 3 with conclusion 'm'\n"
    "pane| with CF=1 and with single condition 'b'.\n"
    "ask| Rule with single condition | The Augmented Uncertain Rule Base\\n   "
    "RUcar.AUB\\ncontains rule 3 with conclusion\\n    m,\\nwith CF=1 and with single "
    "condition\\n   b\\n\\nDo you wish to see the next rule with CF=1 \\nand single condition?";

// The rules are recorded before the first question, so a single No still leaves three rows. The
// rule table keeps all four rules.
TEST(SingleConditions, NoToTheQuestionEndsTheAdvice) {
  TestSession t("no");
  load(t.s);
  wykrywanie_warunkow_pojedynczych(t.s);
  EXPECT_EQ(t.transcript(), std::string(kAdvice) + " -> no\n");
  EXPECT_EQ(t.s.validation.pojedynczy_warunek.size(), 3u);
  EXPECT_EQ(t.s.store.rule.size(), 4u);
}

// Yes to the advice, yes after rule 2, and no after rule 3. The listing stops before rule 4, and
// no closing advice follows.
TEST(SingleConditions, NoInABoxEndsTheListing) {
  TestSession t("yes\nyes\nno");
  load(t.s);
  wykrywanie_warunkow_pojedynczych(t.s);
  EXPECT_EQ(t.transcript(), std::string(kAdvice) + " -> yes\n" + kFirstTwoRules + " -> no\n");
}

// Four yeses answer the advice box and the three rule boxes. Rule 4 is therefore shown, and both
// the pane advice and the note follow.
TEST(SingleConditions, YesInEveryBoxListsEveryRuleAndEndsWithAdvice) {
  TestSession t("yes\nyes\nyes\nyes");
  load(t.s);
  wykrywanie_warunkow_pojedynczych(t.s);
  EXPECT_EQ(t.transcript(),
            std::string(kAdvice) + " -> yes\n" + kFirstTwoRules + " -> yes\n" +
                "pane| Rule 4 with conclusion 'n'\n"
                "pane| with CF=1 and with single condition 'No condition'.\n"
                "ask| Rule with single condition | The Augmented Uncertain Rule Base\\n   "
                "RUcar.AUB\\ncontains rule 4 with conclusion\\n    n,\\nwith CF=1 and with single "
                "condition\\n   No condition\\n\\nDo you wish to see the next rule with CF=1 "
                "\\nand single condition? -> yes\n"
                "pane| If you wish to delete or correct a tautological rule,\n"
                "pane| enter 'Rule Base', choose option\n"
                "pane| 'Rule Base Editing' and load the faulty rule base.\n"
                "pane| \n"
                "pane| If not, proceed with loading the remaining bases.\n"
                "note| Advice | If you wish to delete or correct a tautological rule, enter "
                "'Uncertain Rule Base', choose option,\\n'Rule Base Editing' and load the faulty "
                "rule base.\\n If not, proceed with loading the remaining bases.\n");
  // The advice writes nothing into the report text.
  EXPECT_EQ(t.report(), "");
}

// None of these rows is recorded. CF "0.99" is not 1, "X" and "NAN" do not read as 1, rule 3 has
// two conditions and rule 4 has none. With no row recorded, the check writes nothing.
TEST(SingleConditions, OnlyRulesWithCfExactlyOneAndOneConditionAreRecorded) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUcar.AUB"});
  t.s.store.rule.add({1, "k", {"a"}, 1, "0.99"});
  t.s.store.rule.add({2, "k", {"a"}, 1, "X"});
  t.s.store.rule.add({3, "k", {"a", "b"}, 1, "1"});
  t.s.store.rule.add({4, "k", {}, 1, "1"});
  t.s.store.rule.add({5, "k", {"a"}, 1, "NAN"});
  wykrywanie_warunkow_pojedynczych(t.s);
  EXPECT_EQ(t.transcript(), "");
  EXPECT_TRUE(t.s.validation.pojedynczy_warunek.empty());
}

// Rules 1 to 4 from load read as reals. Rule 5's "0,5" does not, so rule 5 is reported, and rule
// 6's "high" never is because the rules are gone by then.
TEST(NumericRuleCf, FirstRuleWhoseCfIsNoNumberUnloadsTheRules) {
  TestSession t;
  load(t.s);
  t.s.store.rule.add({5, "p", {"a", "b"}, 1, "0,5"});
  t.s.store.rule.add({6, "p", {"a", "b"}, 1, "high"});
  t.s.store.fact.add({"a", "1"});
  t.s.store.disjunctive_rule.add({"p"});
  wykrywanie_niewlasciwego_cf_reguly(t.s);
  EXPECT_EQ(t.transcript(),
            "pane| Regu\xB3"
            "a 5 ma niepoprawn\xB9 warto\x9C\xE6 CF.\n"
            "note| Rule base error | Rule 5has an incorrect  CF value.\\nChaining is blocked.\n");
  EXPECT_EQ(t.report(), "");
  // The rules and both base names are unloaded, while the fact and the disjunctive rule stay.
  EXPECT_TRUE(t.s.store.rule.empty());
  EXPECT_TRUE(t.s.store.nazwa_re.empty());
  EXPECT_TRUE(t.s.store.nazwa_re_pelna.empty());
  EXPECT_EQ(t.s.store.fact.size(), 1u);
  EXPECT_EQ(t.s.store.disjunctive_rule.size(), 1u);
}

// Only reading as a real counts. Both "7" and "-inf" pass, and all six rules remain.
TEST(NumericRuleCf, AnyRealPassesWhateverItsValue) {
  TestSession t;
  load(t.s);
  t.s.store.rule.add({5, "p", {"a", "b"}, 1, "7"});
  t.s.store.rule.add({6, "p", {"a", "b"}, 1, "-inf"});
  wykrywanie_niewlasciwego_cf_reguly(t.s);
  EXPECT_EQ(t.transcript(), "");
  EXPECT_EQ(t.s.store.rule.size(), 6u);
}

}  // namespace
}  // namespace qorm::validation
