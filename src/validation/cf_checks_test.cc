// Tests of the CF checks of rules and declared facts: the CF texts that pass, and each report.
#include "validation/cf_checks.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// Spaces around the number, a plus sign, a bare leading point and an exponent are all accepted. A
// decimal comma, empty or blank text, trailing letters, fractions, and infinities or NaNs in any
// case are all rejected.
TEST(CfInRange, AcceptsRealsFromMinusOneToOne) {
  for (const char* cf : {"1", "-1", "0", "1.0", "-1.000", "+0.5", ".5", "5E-1", "  0.5", "0.5  "})
    EXPECT_TRUE(cf_in_range(cf)) << '"' << cf << '"';
  // "1.01" and "-1.01" check that the bounds are tight just outside 1 and -1.
  for (const char* cf : {"1.01", "-1.01", "2", "0,5", "", "   ", "high", "1/2", "0.5x", "INF",
                         "inf", "-Inf", "NAN", "nan", "-NaN"})
    EXPECT_FALSE(cf_in_range(cf)) << '"' << cf << '"';
}

// Gives the session the two name records of a loaded rule base. It also adds one disjunctive rule,
// so the tests can show that an unload leaves it alone.
void load_rule_base(Session& s) {
  s.store.nazwa_re.add({"RUcar.AUB"});
  s.store.nazwa_re_pelna.add({"/kb/BASES/RUcar.AUB"});
  s.store.disjunctive_rule.add({"fuel_problem"});
}

// Calls the three checks in the order the rule-base load uses, so a fault found early changes what
// later checks see.
void run_rule_base_checks(Session& s) {
  testuj_cf_regul(s);
  testuj_cf_faktow(s);
  testuj_cf_m_faktow(s);
}

// Rules 3 and 7 are both out of range, but only rule 3, the first, is reported.
TEST(CfChecks, FirstFaultyRuleIsReportedOnceAndUnloadsRulesAndFacts) {
  TestSession t;
  load_rule_base(t.s);
  // The last field of each rule is its CF; "0.8" passes.
  t.s.store.rule.add({1, "a", {"b", "c"}, 1, "0.8"});
  t.s.store.rule.add({3, "d", {"e", "f"}, 1, "high"});
  t.s.store.rule.add({7, "g", {"h", "i"}, 0, "2"});
  // This CF is faulty, yet it goes unreported: the rule fault has already unloaded the facts
  // before the fact check runs.
  t.s.store.fact.add({"b", "bad"});

  run_rule_base_checks(t.s);

  // The transcript writes the note's line breaks as a backslash and n, which keeps each note on
  // one line. "variable   " has three spaces because the note text joins two spaces with " \n".
  EXPECT_EQ(t.transcript(),
            "pane| Rule 3 has faulty CF.\n"
            "pane| Rule CF should be an instantiated uncertain string variable (its include is a "
            "real from the range [-1,1]).\n"
            "pane| Enter 'Uncertain Rule Base',\n"
            "pane| choose option 'Rule Base editing', \n"
            "pane| load faulty rule base and remove error.\n"
            "note| Rule with faulty CF! | Faulty CF for rule 3.\\nCF should be an instantiated "
            "uncertain string variable   \\n(its include should be a real from the range "
            "[-1,1]).\\nEnter 'Uncertain Rule Base',\\nchoose option 'Rule Base editing', "
            "\\nload faulty rule base and remove error.\n");
  // The line ends went to the message window alone.
  EXPECT_EQ(t.report(),
            "Rule 3 has faulty CF.Rule CF should be an instantiated uncertain string variable "
            "(its include is a real from the range [-1,1]).Enter 'Uncertain Rule Base',choose "
            "option 'Rule Base editing', load faulty rule base and remove error.");
  // The rule fault removes the rules together with the facts and name records.
  EXPECT_TRUE(t.s.store.rule.empty());
  EXPECT_TRUE(t.s.store.fact.empty());
  EXPECT_TRUE(t.s.store.nazwa_re.empty());
  EXPECT_TRUE(t.s.store.nazwa_re_pelna.empty());
  // The disjunctive rule is not part of what the unload removes.
  EXPECT_EQ(t.s.store.disjunctive_rule.size(), 1u);
}

// Fact 'c' ("0,5") is the first faulty fact. Fact 'e' ("nan") is never reached, and the rules go
// even though their CF of -1 is sound.
TEST(CfChecks, FirstFaultyFactIsReportedOnceAndTakesTheRulesWithIt) {
  TestSession t;
  load_rule_base(t.s);
  // -1 is the lower bound and is included, so the rule check passes.
  t.s.store.rule.add({1, "a", {"b", "c"}, 1, "-1"});
  t.s.store.fact.add({"b", "1"});
  t.s.store.fact.add({"c", "0,5"});
  t.s.store.fact.add({"d", "0.5"});
  t.s.store.fact.add({"e", "nan"});

  run_rule_base_checks(t.s);

  EXPECT_EQ(t.transcript(),
            "pane| Fact 'c' has faulty CF.\n"
            "pane| Fact CF should be an instantiated uncertain string variable (its include "
            "should be a real from the range [-1,1]).\n"
            "pane| Enter 'Uncertain Rule Base',\n"
            "pane| choose option 'Rule Base editing', \n"
            "pane| load faulty rule base and remove error.\n"
            "note| Fact with faulty CF! | Fact 'c' has faulty CF.\\nFact CF should be an "
            "instantiated uncertain string variable \\n(its include should be a real from the "
            "range [-1,1]).\\nEnter 'Uncertain Rule Base',\\nchoose option 'Rule Base editing', "
            "\\nload faulty rule base and remove error.\n");
  EXPECT_TRUE(t.s.store.rule.empty());
  EXPECT_TRUE(t.s.store.fact.empty());
  EXPECT_TRUE(t.s.store.nazwa_re.empty());
  EXPECT_EQ(t.s.store.disjunctive_rule.size(), 1u);
}

// Runs only the model-base fact check, with no rule base loaded.
TEST(CfChecks, FaultyModelBaseFactUnloadsTheModelBaseWithItsFacts) {
  TestSession t;
  t.s.store.nazwa_mo.add({"MOcar.AUB"});
  t.s.store.nazwa_mo_pelna.add({"/kb/BASES/MOcar.AUB"});
  t.s.store.model_b.add({1, "No condition", "r", "a", "+", "b", 1, "1"});
  t.s.store.argument_known.add({"a", 2});
  t.s.store.exclusive_models.add({{"g1", "g2"}});
  // "INF" is a reading of infinity, which cf_in_range rejects.
  t.s.store.m_fact.add({"g1", "INF"});

  testuj_cf_m_faktow(t.s);

  EXPECT_EQ(t.transcript(),
            "pane| m_fact 'g1' has faulty CF.\n"
            "pane| m_fact CF should be an instantiated uncertain string variable (its include "
            "should be a real from the range [-1,1]).\n"
            "pane| Enter 'Uncertain Model Base',\n"
            "pane| choose option 'Model Base editing', \n"
            "pane| load faulty model base and remove error.\n"
            "note| Fact with faulty CF! | m_fact 'g1' has faulty CF.\\nm_fact CF should be an "
            "instantiated uncertain string variable \\n(its include should be a real from the "
            "range [-1,1]).\\nEnter 'Uncertain Model Base',\\nchoose option 'Model Base "
            "editing', \\nload faulty model base and remove error.\n");
  EXPECT_TRUE(t.s.store.model_b.empty());
  EXPECT_TRUE(t.s.store.argument_known.empty());
  EXPECT_TRUE(t.s.store.m_fact.empty());
  EXPECT_TRUE(t.s.store.nazwa_mo.empty());
  // The full-path name record and the exclusive models outlast the unload, unlike the short name.
  EXPECT_EQ(t.s.store.nazwa_mo_pelna.size(), 1u);
  EXPECT_EQ(t.s.store.exclusive_models.size(), 1u);
}

// Both bounds, spaces around a number and a bare leading point all pass. Nothing is written and
// nothing is unloaded.
TEST(CfChecks, SoundBaseWritesNothingAndKeepsEverything) {
  TestSession t;
  load_rule_base(t.s);
  t.s.store.rule.add({1, "a", {"b"}, 1, " 1.0 "});
  t.s.store.rule.add({2, "a", {"c"}, 1, "-1.000"});
  t.s.store.fact.add({"b", ".5"});

  run_rule_base_checks(t.s);

  EXPECT_EQ(t.transcript(), "");
  EXPECT_EQ(t.report(), "");
  EXPECT_EQ(t.s.store.rule.size(), 2u);
  EXPECT_EQ(t.s.store.fact.size(), 1u);
  EXPECT_EQ(t.s.store.nazwa_re.size(), 1u);
}

}  // namespace
}  // namespace qorm::validation
