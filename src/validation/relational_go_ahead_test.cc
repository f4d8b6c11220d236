// Tests of the go-ahead check of relational models that conclude rule conditions.
#include "validation/relational_go_ahead.h"

#include <gtest/gtest.h>

#include <functional>

#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// Rules 1 and 2 conclude k from conditions that include c; rule 3 alone concludes the
// disjunctive d from c; rule 4 alone concludes the cumulative e from f. The pending lists are
// those the rule-base load builds.
void load(Session& s) {
  s.store.nazwa_re.add({"RUcar.AUB"});
  s.store.nazwa_re_pelna.add({"/kb/BASES/RUcar.AUB"});
  s.store.rule.add({1, "k", {"a", "b"}, 1, "0.5"});
  s.store.rule.add({2, "k", {"nh", "c"}, 1, "0.5"});
  s.store.rule.add({3, "d", {"c", "f"}, 1, "0.5"});
  s.store.rule.add({4, "e", {"f", "h"}, 1, "0.5"});
  // The fact, the disjunctive_rule record, m_fact and argument_known are rows the unload is
  // expected to leave; jestem_tu is one it is expected to clear.
  s.store.fact.add({"a", "1"});
  s.store.disjunctive_rule.add({"d"});
  s.store.lista_numerow_regul_kumulatywnych.add({"k", {1, 2}});
  s.store.lista_numerow_regul_kumulatywnych.add({"e", {4}});
  s.store.lista_numerow_regul_dysjunktywnych.add({"d", {3}});
  s.store.nazwa_mo.add({"MOcar.AUB"});
  s.store.nazwa_mo_pelna.add({"/kb/BASES/MOcar.AUB"});
  s.store.argument_known.add({"x", 2});
  s.store.m_fact.add({"g", "1"});
  s.store.jestem_tu.add({"YES"});
}

// A basic model whose relation is > by default, so the check treats it as relational; its go-ahead
// and conclusion are the values under test.
facts::model_b relational(int no, const std::string& go_ahead, const std::string& conclusion,
                          const std::string& relation = ">") {
  return {no, go_ahead, conclusion, "x", relation, "5", 1, "CF"};
}

void expect_both_bases_unloaded(const TestSession& t) {
  const Session& s = t.s;
  EXPECT_TRUE(s.store.model_b.empty() && s.store.model_e.empty());
  EXPECT_TRUE(s.store.nazwa_mo.empty() && s.store.nazwa_mo_pelna.empty());
  EXPECT_TRUE(s.store.rule.empty() && s.store.nazwa_re.empty() && s.store.nazwa_re_pelna.empty());
  EXPECT_TRUE(s.store.jestem_tu.empty());
  // What the next rule-base load clears stays.
  EXPECT_EQ(s.store.fact.size(), 1u);
  EXPECT_EQ(s.store.disjunctive_rule.size(), 1u);
  EXPECT_EQ(s.store.m_fact.size(), 1u);
  EXPECT_EQ(s.store.argument_known.size(), 1u);
  EXPECT_EQ(s.store.lista_numerow_regul_kumulatywnych.size(), 2u);
}

TEST(RelationalGoAhead, ConclusionOfACumulativeRuleCondition) {
  TestSession t;
  load(t.s);
  // Rule 1's conditions a and b do not include c, so the first rule of group k with c is rule 2.
  // The disjunctive rule 3 is never reached, because the cumulative test has already failed.
  t.s.store.model_b.add(relational(7, "g", "c"));  // c feeds the cumulative k and disjunctive d
  testuj_warunki_stosowania_modeli_relacyjnych(t.s);
  // In the transcript the note's line breaks appear escaped, so the whole note is one line.
  EXPECT_EQ(t.transcript(),
            "pane| The conclusion: c of the uncertain relational model 7\n"
            "pane| is a condition of the cumulative rule 2\n"
            "pane| Therefore the go-ahead condition for the uncertain relational model  7\n"
            "pane| must be equal to  'No condition'.\n"
            "pane| Enter 'Model Base', choose option\n"
            "pane| 'Model Base Editing' and correct the faulty model base.\n"
            "pane| \n"
            "note| Error | The conclusion\\n  c\\nof the uncertain relational model  7\\nis a "
            "condition of the cumulative rule  2.\\nTherefore the go-ahead condition for the "
            "uncertain relational model 7\\nmust be equal to  'No condition'.\\nEnter 'Uncertain "
            "Model Base', choose option \\n'Model Base Editing' and correct the faulty model "
            "base.\n");
  // The report text gets the pane lines but not the note, and ends in a blank line from the empty
  // last line.
  EXPECT_EQ(t.report(),
            "The conclusion: c of the uncertain relational model 7\n"
            "is a condition of the cumulative rule 2\n"
            "Therefore the go-ahead condition for the uncertain relational model  7\n"
            "must be equal to  'No condition'.\n"
            "Enter 'Model Base', choose option\n"
            "'Model Base Editing' and correct the faulty model base.\n\n");
  expect_both_bases_unloaded(t);
}

TEST(RelationalGoAhead, ConclusionOfADisjunctiveRuleCondition) {
  TestSession t;
  load(t.s);
  // f is a condition of rule 4, but rule 4 alone concludes e, so e is no cumulative group, and the
  // disjunctive rule 3 is the one reported. The relation <=,< makes the extended model relational.
  t.s.store.model_e.add({5, "g", "f", "<=,<", {"1", "x", "9"}, 1, "CF"});
  testuj_warunki_stosowania_modeli_relacyjnych(t.s);
  EXPECT_EQ(t.transcript(),
            "pane| The conclusion: f of the uncertain relational model 5\n"
            "pane| is a condition of the disjunctive rule 3\n"
            "pane| Therefore the go-ahead condition for the uncertain relational model  5\n"
            "pane| must be equal to  'No condition'.\n"
            "pane| Enter 'Model Base', choose option\n"
            "pane| 'Model Base Editing' and correct the faulty model base.\n"
            "pane| \n"
            "note| Error | The conclusion: f\\nof the uncertain relational model  5\\nis a "
            "condition of the disjunctive rule  3.\\nTherefore the go-ahead condition for the "
            "uncertain relational model 5\\nmust be equal to  'No condition'.\\nEnter 'Model "
            "Base', choose option \\n'Model Base Editing' and correct the faulty model base.\n");
  expect_both_bases_unloaded(t);
}

TEST(RelationalGoAhead, ModelsThatAreNotExamined) {
  const struct {
    const char* what;
    std::function<void(Session&)> fill;
  } cases[] = {
      {"go-ahead No condition",
       [](Session& s) { s.store.model_b.add(relational(7, "No condition", "c")); }},
      {"arithmetic operation",
       [](Session& s) { s.store.model_b.add(relational(7, "g", "c", "+")); }},
      {"conclusion of a single cumulative rule",
       [](Session& s) { s.store.model_b.add(relational(7, "g", "h")); }},
      {"only its negation is a condition",
       [](Session& s) {
         // Rule 9 makes k the conclusion of three rules, yet its condition nb2 is a different
         // string from b2, so no entry matches.
         s.store.model_b.add(relational(7, "g", "b2"));
         s.store.rule.add({9, "k", {"nb2"}, 1, "1"});
       }},
      {"extended arithmetic model",
       [](Session& s) {
         // + is an extended operation but no interval relation.
         s.store.model_e.add({5, "g", "c", "+", {"x"}, 1, "1"});
       }},
      {"no model base",
       [](Session& s) {
         // The early return needs only the name record to be empty, even with a relational model
         // in the table.
         s.store.nazwa_mo.clear();
         s.store.model_b.add(relational(7, "g", "c"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    load(t.s);
    c.fill(t.s);
    testuj_warunki_stosowania_modeli_relacyjnych(t.s);
    // Nothing is written and the rule base is kept: at least four rules remain, five in the case
    // that adds rule 9.
    EXPECT_EQ(t.transcript(), "");
    EXPECT_GE(t.s.store.rule.size(), 4u);
    EXPECT_FALSE(t.s.store.nazwa_re.empty());
  }
}

TEST(RelationalGoAhead, OnlyTheFirstOffendingModelIsReportedBasicModelsFirst) {
  TestSession t;
  load(t.s);
  // Extended model 2 and basic model 9 would both be reported for c. But basic models are walked
  // first, and model 8 comes first among them; its conclusion a is a condition of rule 1, the
  // first rule of group k.
  t.s.store.model_e.add({2, "g", "c", "<,<", {"1", "x", "9"}, 1, "CF"});
  t.s.store.model_b.add(relational(8, "g", "a", "<>"));
  t.s.store.model_b.add(relational(9, "g", "c"));
  testuj_warunki_stosowania_modeli_relacyjnych(t.s);
  const std::string seen = t.transcript();
  EXPECT_EQ(seen.substr(0, seen.find('\n')),
            "pane| The conclusion: a of the uncertain relational model 8");
  EXPECT_NE(seen.find("cumulative rule 1\n"), std::string::npos);
  // The test expects the first report to end the check.
  EXPECT_EQ(seen.find("model 9"), std::string::npos);
  EXPECT_EQ(seen.find("model 2"), std::string::npos);
}

TEST(RelationalGoAhead, TheRuleTestsAloneReportOnlyTheirOwnGroups) {
  TestSession t;
  load(t.s);
  EXPECT_TRUE(warunek_dla_kumulatywnych(t.s, 7, "f"));  // f feeds only rules of single groups
  // a is a condition only of rule 1, in the cumulative group k, so the disjunctive map has no a.
  EXPECT_TRUE(warunek_dla_dysjunktywnych(t.s, 7, "a"));
  EXPECT_EQ(t.transcript(), "");
  // c is a condition of disjunctive rule 3, so this call reports it, unloads both bases and fails.
  EXPECT_FALSE(warunek_dla_dysjunktywnych(t.s, 7, "c"));
  expect_both_bases_unloaded(t);
}

}  // namespace
}  // namespace qorm::validation
