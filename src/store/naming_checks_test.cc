// Tests of the naming checks between the rule base and the model base.
#include "store/naming_checks.h"

#include <gtest/gtest.h>

#include "store/askable_conditions.h"
#include "store/model_lists.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using facts::Strings;
using TestSession = qorm::testing::TestSession<Session>;

// Loads the rules and models into a session and derives the lists the checks read, as the rule
// and model load sequences do.
struct Bases {
  // The session whose store the checks read and whose messages, notes and menu changes are
  // recorded as a transcript.
  TestSession t;
  Tables& st = t.s.store;

  // Gives both bases a name, so that every report names the rule base and the model base.
  Bases() {
    st.nazwa_re.add({"RUCAR.AUB"});
    st.nazwa_re_pelna.add({"/kb/RUCAR.AUB"});
    st.nazwa_mo.add({"MOCAR.AUB"});
  }
  // Derives every list both checks read before running them; without these calls the lists would
  // be missing and both checks would be passed over. The transcript read here is dropped, so the
  // expected transcripts begin with the check's own report.
  bool check() {
    wyznacz_warunki_dopytywalne(t.s);
    wyznacz_i_pamietaj_argumenty_modeli(t.s);
    wyznacz_i_pamietaj_wnioski_modeli(t.s);
    wyznacz_i_pamietaj_warunki_stosowania_modeli(t.s);
    wyznacz_i_pamietaj_wyniki_modeli(t.s);
    t.transcript();
    return wnioski_modeli_a_wnioski_regul(t.s);
  }
  // True when the rules, models, base names, facts and known arguments are all gone, as they are
  // once a clash unloads both bases.
  bool unloaded() const {
    return st.rule.empty() && st.nazwa_re.empty() && st.nazwa_re_pelna.empty() &&
           st.model_b.empty() && st.nazwa_mo.empty() && st.fact.empty() &&
           st.argument_known.empty();
  }
};

// Model 1 is relational and concludes nhot, not the rule's hot; model 2 is arithmetical with
// argument x, which no rule uses as a logical name, so neither check finds a clash.
TEST(NamingChecks, PassWhenEveryNameMeansOneThing) {
  Bases b;
  b.st.rule.add({1, "hot", {"sunny"}, 1, "1"});
  b.st.model_b.add({1, "sunny", "nhot", "temp", ">", "30", 1, "cf"});  // nhot is not hot
  b.st.model_b.add({2, "No condition", "double", "x", "*", "2", 1, "1"});
  EXPECT_TRUE(b.check());
  EXPECT_EQ(b.t.transcript(), "");
  EXPECT_FALSE(b.unloaded());
}

// temp is the argument of a relational model, which does not make it a numeric name, so the rule
// condition temp causes no clash.
TEST(NamingChecks, ARelationalArgumentMayShareTheNameOfARuleCondition) {
  Bases b;
  b.st.rule.add({1, "hot", {"temp"}, 1, "1"});
  b.st.model_b.add({1, "No condition", "warm", "temp", ">", "30", 1, "cf"});
  EXPECT_TRUE(b.check());
  EXPECT_EQ(b.t.transcript(), "");
  EXPECT_FALSE(b.unloaded());
}

// Only the first check reports and returns, so the message is about conclusions alone. Its cleanup
// removes just the two conclusion lists and leaves the condition list, the disjunctive rules and
// the facts.
TEST(NamingChecks, SameConclusionsOfRulesAndRelationalModels) {
  Bases b;
  b.st.rule.add({1, "hot", {"sunny"}, 1, "1"});
  b.st.rule.add({2, "hot", {"temp"}, 1, "1"});  // would also clash by name: only case 1 is told
  b.st.model_b.add({1, "No condition", "hot", "temp", ">", "30", 1, "cf"});
  b.st.model_b.add({2, "No condition", "y", "temp", "+", "1", 1, "1"});
  b.st.disjunctive_rule.add({"hot"});
  b.st.m_fact.add({"sunny", "1"});
  EXPECT_FALSE(b.check());
  EXPECT_EQ(b.t.transcript(),
            "pane| Faulty rule base     RUCAR.AUB\n"
            "pane| Faulty model base MOCAR.AUB\n"
            "pane| \n"
            "pane| Rules and relational models have identically named conclusions:\n"
            "pane| \n"
            "pane|    hot\n"
            "pane| \n"
            "pane|  Proceed to the options:\n"
            "pane| \n"
            "pane|  'Uncertain Rule Base' or 'Uncertain Model Base'\n"
            "pane|  enter the options 'Rule Base Editing' or 'Model Base Editing'\n"
            "pane|  load the faulty bases and remove the faults\n"
            "note| Error: same conclusions in rule- and model base | Faulty rule base\\n   "
            "RUCAR.AUB\\nand model base\\n   MOCAR.AUB'.\\nRules and relational models have "
            "identically named conclusions.\\nThey are in the list:\\n   [\"hot\"]\\nChaining has "
            "been suppresssed. \\n Proceed to the options: 'Uncertain Rule Base' or 'Uncertain "
            "Model Base',\\nenter the options 'Rule Base Editing' or 'Model Base Editing' \\nload "
            "the faulty bases and remove the faults.\n"
            "menu| grey 10170\n"
            "menu| grey 10171\n");
  // The report holds the clashing names as the list writer prints them, three spaces before each.
  EXPECT_EQ(b.t.report(), "   hot\n");
  EXPECT_TRUE(b.unloaded());
  EXPECT_TRUE(b.st.lista_wnioskow_regul.empty() && b.st.lista_wnioskow_modeli.empty());
  EXPECT_FALSE(b.st.lista_warunkow.empty());
  EXPECT_EQ(b.st.disjunctive_rule.size(), 1u);
  EXPECT_EQ(b.st.m_fact.size(), 1u);
}

// Each case puts a numeric name (an arithmetical argument or result) into the logical names in a
// different way, so the second check fails while the first one passes.
TEST(NamingChecks, SameNamesForLogicalAndNumericVariables) {
  struct Case {
    const char* what;
    facts::rule rule;
    std::vector<facts::model_b> models;
    Strings clash;
  };
  // In case 2, y is both the result of model 1 and the go-ahead condition of model 2. In case 3,
  // the arguments {a, y} and the results {y, z} join as a, y, z, and their overlap with the rule
  // conditions a and y is listed as a, y.
  const Case cases[] = {
      {"a rule condition used as an argument",
       {1, "warm", {"temp"}, 1, "1"},
       {{1, "No condition", "y", "temp", "+", "1", 1, "1"}},
       {"temp"}},
      {"a result that is the go-ahead condition of another model",
       {1, "warm", {"sunny"}, 1, "1"},
       {{1, "No condition", "y", "a", "+", "1", 1, "1"}, {2, "y", "z", "b", "+", "1", 1, "1"}},
       {"y"}},
      {"an argument of one model and the result of another, listed once after the arguments",
       {1, "warm", {"a", "y"}, 1, "1"},
       {{1, "No condition", "y", "a", "+", "1", 1, "1"},
        {2, "No condition", "z", "y", "+", "1", 1, "1"}},
       {"a", "y"}},
  };
  for (const Case& c : cases) {
    Bases b;
    b.st.rule.add(c.rule);
    for (const facts::model_b& m : c.models) b.st.model_b.add(m);
    EXPECT_FALSE(b.check()) << c.what;
    EXPECT_TRUE(b.unloaded()) << c.what;
    // The clash by name removes all five lists it read, not just the two that the conclusion clash
    // removes.
    EXPECT_TRUE(b.st.lista_argumentow_modeli.empty() && b.st.lista_wynikow_modeli.empty() &&
                b.st.lista_warunkow.empty() && b.st.lista_wnioskow_regul.empty() &&
                b.st.lista_wnioskow_modeli.empty())
        << c.what;
    // The expected report: three spaces, the name and a newline for each clashing name, in the
    // given order.
    std::string listed;
    for (const std::string& name : c.clash) listed += "   " + name + "\n";
    EXPECT_EQ(b.t.report(), listed) << c.what;
  }
}

// The same layout as the conclusion clash, with the texts that the second check uses instead.
TEST(NamingChecks, SameNamesMessageTexts) {
  Bases b;
  b.st.rule.add({1, "warm", {"temp"}, 1, "1"});
  b.st.model_b.add({1, "No condition", "y", "temp", "+", "1", 1, "1"});
  EXPECT_FALSE(b.check());
  EXPECT_EQ(b.t.transcript(),
            "pane| Faulty rule base     RUCAR.AUB\n"
            "pane| and/or model base MOCAR.AUB\n"
            "pane| \n"
            "pane| Rules and relational models have conditions/conclusions\n"
            "pane| \n"
            "pane| named like arguments/results.\n"
            "pane| They are the following:\n"
            "pane| \n"
            "pane|    temp\n"
            "pane| \n"
            "pane|  Proceed to the 'Main Menu' options:\n"
            "pane| \n"
            "pane|  'Uncertain Rule Bases' or 'Uncertain Model Base '\n"
            "pane|  enter the options 'Rule Base Editing' or 'Model Base Editing'\n"
            "pane|  load the faulty bases and remove the faults\n"
            "note| Error: same name for different string variables | Faulty rule base\\n   "
            "RUCAR.AUB\\nand/or model base\\n   MOCAR.AUB'.\\nRules and/or models have "
            "conditions/conclusions\\nnamed like arguments/results. They are in the list:\\n   "
            "[\"temp\"]\\nChaining has been suppresssed. \\nProceed to the options 'Uncertain "
            "Rule Base' or 'Uncertain Model Base',\\nenter the options 'Rule Base Editing' or "
            "'Model Base Editing' \\nload the faulty bases and remove the faults.\n"
            "menu| grey 10170\n"
            "menu| grey 10171\n");
}

// hot is both a rule conclusion and a model argument, but the conclusions of the models and the
// other lists are never stored, so both checks are passed over and nothing is written.
TEST(NamingChecks, AreSkippedWhileTheirListsAreMissing) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUCAR.AUB"});
  t.s.store.lista_wnioskow_regul.add({{"hot"}});
  t.s.store.lista_argumentow_modeli.add({{"hot"}});
  EXPECT_TRUE(wnioski_modeli_a_wnioski_regul(t.s));
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::store
