// The model-base verdict and the two reports on the model base, on their edge roads.
#include "verification/model_reports.h"

#include <gtest/gtest.h>

#include "ui/ids.h"
#include "verification/joint_models_rules.h"
#include "verification/model_base_diagnosis.h"
#include "verification/model_inconsistency.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// One model_b fact line: number, go-ahead, result, first argument, operator, second argument, then
// two fixed values. For example, basic(1, "No condition", "y", "x", "+", "y") reuses its result as
// an argument, which is a direct finding.
std::string basic(int no, const std::string& go_ahead, const std::string& result,
                  const std::string& a, const std::string& op, const std::string& b) {
  return "model_b(" + std::to_string(no) + ",\"" + go_ahead + "\",\"" + result + "\",\"" + a +
         "\",\"" + op + "\",\"" + b + "\",1,\"1\")\n";
}

// Whether the text occurs anywhere in the transcript.
bool shown(const std::string& transcript, const std::string& text) {
  return transcript.find(text) != std::string::npos;
}

// The search resumes one character after each match, so overlapping matches are counted too. For
// example, "aa" in "aaa" counts 2.
std::size_t count(const std::string& transcript, const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = transcript.find(text); at != std::string::npos;
       at = transcript.find(text, at + 1))
    ++n;
  return n;
}

// A model base refused by its verdict, as the load leaves it.
struct Refused : ModelBaseSession {
  // Sets jestem_tu so that tests can check that a closing removes it. The transcript() call drains
  // the verdict's output, so each test sees only what it triggers itself.
  explicit Refused(const std::string& models, const std::string& answers = "no")
      : ModelBaseSession({}, models, answers) {
    s.store.jestem_tu.add({"YES"});
    EXPECT_FALSE(informuj_sprzecznosc_mz(s));
    transcript();
  }
};

TEST(ModelBaseVerdict, ConsistentBaseIsSilent) {
  // y = x + 1 uses no argument equal to its result, so no test finds anything.
  ModelBaseSession t({}, basic(1, "No condition", "y", "x", "+", "1"));
  EXPECT_TRUE(informuj_sprzecznosc_mz(t.s));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_TRUE(t.s.store.duplikat_nazwy_mo.empty());
  EXPECT_FALSE(t.s.store.nazwa_mo.empty());
}

TEST(ModelBaseVerdict, RefusesTheBase) {
  // y = x + y: the result is also an argument, so the base is refused.
  ModelBaseSession t({}, basic(1, "No condition", "y", "x", "+", "y"));
  EXPECT_FALSE(informuj_sprzecznosc_mz(t.s));
  EXPECT_EQ(t.transcript(),
            "pane|  The model base MOtest.AUB contains at least one inconsistency. \n"
            "pane|  The model base may be only edited, but not used for chaining.\n"
            "pane|  You may also run a diagnostic check revealing the nature of \n"
            "pane|  inconsistency.\n"
            "pane|  For this proceed to the option: \n"
            "pane|  'Uncertain Model Base/Diagnosing Model Base inconsistencies'\n"
            "pane| \n"
            "pane|  where a detailed message highlighting the nature of inconsistencies\n"
            "pane|  is to be found.\n"
            "pane| \n"
            "note| Diagnostic Report on model inconsistencies | Augmented Uncertain Model "
            "Base\\n   MOtest.AUB\\ncontains at least one inconsistency.\\nThe loaded model base "
            "may be edited,\\nbut not used for chaining.\\nYou may also run a diagnostic check "
            "revealing\\nFor this proceed to the option:\\n   'Uncertain Model Base\\n     "
            "Diagnosing Model Base inconsistencies'\\nwhere a detailed message highlighting the "
            "nature of inconsistencies is to be found.\n"
            "menu| enable 10093\n");
  EXPECT_TRUE(
      shown(t.report(), " The model base MOtest.AUB contains at least one inconsistency. \n"));
  // The verdict removes only the name; the single model is still loaded.
  EXPECT_TRUE(t.s.store.nazwa_mo.empty());
  EXPECT_EQ(t.s.store.duplikat_nazwy_mo.first()->value, "MOtest.AUB");
  EXPECT_EQ(t.s.store.model_b.size(), 1u);
}

TEST(ModelBaseVerdict, WithoutTheBaseNameFailsSilently) {
  ModelBaseSession t({}, basic(1, "No condition", "y", "x", "+", "y"));
  // With the name gone, the verdict cannot refuse the base, but the test has already set its flag.
  t.s.store.nazwa_mo.clear();
  EXPECT_FALSE(informuj_sprzecznosc_mz(t.s));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_TRUE(t.s.store.duplikat_nazwy_mo.empty());
  EXPECT_TRUE(store::holds(t.s.verification.model_aryt_sprzeczny, "YES"));
}

// A refused base's name with no finding stored: the frame of the report alone, nothing unloaded.
TEST(ModelBaseReport, WithoutFindingsOnlyTheFrame) {
  // A consistent base with a forced refused name has neither flags nor findings. Answering "no" to
  // the save offer still succeeds.
  ModelBaseSession t({}, basic(1, "No condition", "y", "x", "+", "1"), "no");
  t.s.store.duplikat_nazwy_mo.add({"MOtest.AUB"});
  ASSERT_TRUE(pisz_sprzecznosc_mz(t.s));
  EXPECT_EQ(t.transcript(),
            "pane|  Diagnostic Report on model inconsistencies \n"
            "pane|  MOtest.AUB\n"
            "pane| \n"
            "pane| \n"
            "pane| \n"
            "pane|  End of diagnostic report on inconsistencies in model base: \n"
            "pane|  MOtest.AUB.\n"
            "note| Diagnostic Report on model inconsistencies |  End of diagnostic report on "
            "inconsistencies in model base: MOtest.AUB\n"
            "pane|  Do you wish to save the report?  \n"
            "ask| Report of chaining/diagnosing | Do you wish to save the report? -> no\n");
  // No closing ran, so neither the models nor the name were unloaded.
  EXPECT_EQ(t.s.store.model_b.size(), 1u);
  EXPECT_FALSE(t.s.store.nazwa_mo.empty());
}

TEST(ModelBaseReport, DirectFindingsThenTheArithmeticClosing) {
  // Model 2 is in the base twice: its two findings are printed twice.
  const std::string two = basic(2, "No condition", "y", "y", "*", "x");
  // The report is requested twice, and each save offer consumes one "no" answer.
  Refused t(basic(1, "No condition", "y", "x", "+", "y") + two + two, "no\nno");
  ASSERT_TRUE(model_base_diagnosis(t.s, kModelBaseInconsistencyReport).has_value());
  const std::string seen = t.transcript();
  // Three findings: model 1 once, plus model 2 once for each of its two copies.
  EXPECT_EQ(count(seen, "pane|  is the same as its argument."), 3u) << seen;
  EXPECT_EQ(count(seen,
                  "note| Diagnostic Report on arithmetical model inconsistencies |  The result  "
                  "'y'  of model "),
            3u);
  EXPECT_TRUE(shown(seen,
                    "pane|  Enter 'Uncertain Model Base',\n"
                    "pane|  choose option 'Model Base Editing', \n"
                    "pane|  choose faulty base and remove the inconsistencies.\n"))
      << seen;
  EXPECT_TRUE(shown(seen,
                    "pane|  End of diagnostic report on inconsistencies in model base: \n"
                    "pane|  MOtest.AUB.\n"));
  EXPECT_TRUE(shown(seen, "note| Diagnostic Report on Augmented Uncertain Model inconsistencies"));
  // No relational flag holds, so no relational section or closing appears.
  EXPECT_FALSE(shown(seen, "relational"));
  // The closing unloads the refused base; the findings and flags stay.
  EXPECT_TRUE(t.s.store.model_b.empty());
  EXPECT_TRUE(t.s.store.lista_argumentow_modelu_arytmetycznego.empty());
  EXPECT_TRUE(t.s.store.jestem_tu.empty());
  EXPECT_TRUE(store::holds(t.s.verification.model_aryt_sprzeczny, "YES"));
  // rfind from position 0 returning 0 checks that the report text begins with the heading and
  // name.
  EXPECT_EQ(t.report().rfind(" Diagnostic Report on model inconsistencies \n MOtest.AUB\n\n", 0),
            0u);
  // A second request writes the same again.
  ASSERT_TRUE(model_base_diagnosis(t.s, kModelBaseInconsistencyReport).has_value());
  // The second report matches the first because it reads the stored findings, not the unloaded
  // models.
  EXPECT_EQ(t.transcript(), seen);
}

TEST(ModelBaseReport, NestedFinding) {
  // Model 7 yields z from u, u comes from model 8, and model 8's v comes from model 9, which takes
  // z as an argument. The chain is 9 ==> 8 ==> 7, and the nested list 9,8 is that chain without 7.
  Refused t(basic(7, "No condition", "z", "a", "+", "u") +
            basic(8, "No condition", "u", "b", "+", "v") +
            basic(9, "No condition", "v", "z", "-", "c"));
  ASSERT_TRUE(pisz_sprzecznosc_mz(t.s));
  const std::string seen = t.transcript();
  EXPECT_TRUE(shown(seen,
                    "pane|  The result 'z' of model 7\n"
                    "pane|  is the same as an argument of one of its nested models:\n"
                    "pane|       9,8\n"
                    "pane| \n"
                    "pane|   This may be demonstrated by removing the nesting as follows: \n"
                    "pane|       9 ==> 8 ==> 7\n"))
      << seen;
  EXPECT_TRUE(
      shown(seen,
            "note| Diagnostic Report on model inconsistencies |  The result  'z'  of model "
            "7\\nis the same as an argument of one of its nested models:[\"9\",\"8\"]\\nThis "
            "may be demonstrated by removing the nesting as follows: \\n 9 ==> 8 ==> 7\n"));
  // Only the nested flag holds, so the direct heading is absent.
  EXPECT_FALSE(shown(seen, "are directly inconsistent"));
}

TEST(ModelBaseReport, RelationalFindingsTakeTheRelationalClosing) {
  // Model 10's conclusion b is its own go-ahead condition. Models 1 and 2 each conclude the
  // other's go-ahead condition, forming a cycle found from each side.
  const std::string relational = basic(10, "b", "b", "x", ">", "3") +
                                 basic(1, "q", "p", "x", ">", "1") +
                                 basic(2, "p", "q", "x", "<", "1");
  // With an arithmetical finding added, the direct section also appears. The arithmetical closing
  // is still skipped in favour of the relational one.
  for (const bool with_arithmetic : {false, true}) {
    Refused t(relational + (with_arithmetic ? basic(5, "No condition", "y", "x", "+", "y") : ""));
    ASSERT_TRUE(pisz_sprzecznosc_mz(t.s));
    const std::string seen = t.transcript();
    EXPECT_EQ(shown(seen, "are directly inconsistent"), with_arithmetic);
    EXPECT_FALSE(shown(seen, "Augmented Uncertain Model inconsistencies")) << seen;
    EXPECT_TRUE(shown(seen,
                      "pane| \n"
                      "pane| \n"
                      "pane|  The conclusion 'b' of model 10\n"
                      "pane|  is the same as its go-ahead condition.\n"))
        << seen;
    EXPECT_TRUE(shown(seen,
                      "pane|  The conclusion 'p' of model 1\n"
                      "pane|  is the go-ahead condition of one of its nested models:\n"
                      "pane|       2\n"
                      "pane| \n"
                      "pane|   This may be demonstrated by removing the nesting as follows: \n"
                      "pane|       2 ==> 1\n"));
    EXPECT_TRUE(shown(seen,
                      "note| Diagnostic Report on relational model inconsistencies | The "
                      "conclusion q\\nof model 2\\nis the go-ahead condition of one of its "
                      "nested models:[\"1\"]\\nThis may be demonstrated by removing the "
                      "nesting as follows: \\n 1 ==> 2\n"));
    EXPECT_TRUE(shown(seen, "pane|  Enter 'Model Base',\n"));
    // The relational closing unloads the refused base's models.
    EXPECT_TRUE(t.s.store.model_b.empty());
  }
}

TEST(ModelBaseReport, RefusedNameAndSaveDecideTheOutcome) {
  // The save offer, given "yes" and then "file", fails, so the report fails although it was
  // written to its end.
  Refused cancelled(basic(1, "No condition", "y", "x", "+", "y"), "yes\nfile");
  EXPECT_FALSE(pisz_sprzecznosc_mz(cancelled.s));
  EXPECT_TRUE(shown(cancelled.transcript(), "End of diagnostic report"));

  Refused none(basic(1, "No condition", "y", "x", "+", "y"));
  // Without the refused name, and with no stopped test, there is no base to diagnose. Neither
  // entry point writes anything, and the model stays loaded.
  none.s.store.duplikat_nazwy_mo.clear();
  EXPECT_FALSE(model_base_diagnosis(none.s, kModelBaseInconsistencyReport).has_value());
  EXPECT_FALSE(pisz_sprzecznosc_mz(none.s));
  EXPECT_EQ(none.transcript(), "");
  EXPECT_EQ(none.report(), "");
  EXPECT_EQ(none.s.store.model_b.size(), 1u);
}

// A loaded pair of bases with the joint records the search stores.
struct Joint : ModelBaseSession {
  Joint(const std::vector<TestRule>& rules, const std::string& models,
        const std::string& answers = "no")
      : ModelBaseSession(rules, models, answers) {
    // A default-built budget; the search is expected to finish.
    WorkBudget budget;
    EXPECT_TRUE(badaj_sprzecznosc_mr(s, budget));
    transcript();
  }
};

TEST(JointReport, WithoutRecordsAShortAnswer) {
  // This pair stores no joint record, so the option answers with the short message.
  Joint t({{1, "c", {"b"}}}, basic(1, "a", "b", "x", ">", "3"));
  // Text written before the report. It must still be the whole report text afterwards, which shows
  // the short answer neither clears nor writes it.
  store::pisz(t.s, "kept");
  t.transcript();
  ASSERT_TRUE(model_base_diagnosis(t.s, kJointModelRuleInconsistencyReport).has_value());
  EXPECT_EQ(
      t.transcript(),
      "pane|  Model Base:    MOtest.AUB\n"
      "pane|  and Rule Base: RUtest.AUB\n"
      "pane|  are not jointly inconsistent.\n"
      "note| Diagnostic Report on joint model-rule inconsistencies | Augmented Uncertain "
      "Model Base\\n   MOtest.AUB\\nand Uncertain Rule Base\\n   RUtest.AUB\\nare not jointly "
      "inconsistent.\n");
  EXPECT_EQ(t.report(), "kept");
}

TEST(JointReport, SmallestFinding) {
  // One model and one rule give the single joint record.
  Joint t({{1, "a", {"b"}}}, basic(1, "a", "b", "x", ">", "3"));
  ASSERT_TRUE(pisz_sprzecznosc_mr(t.s));
  EXPECT_EQ(
      t.transcript(),
      "pane|  Diagnostic report on joint model-rule inconsistencies between: \n"
      "pane|  Model Base:    MOtest.AUB\n"
      "pane|  and rule base: RUtest.AUB\n"
      "note| Diagnostic Report on joint model-rule inconsistencies |  Diagnostic report on "
      "joint model-rule inconsistencies between:\\nAugmented Uncertain Model Base\\n   "
      "MOtest.AUB\\nand Augmented Uncertain Rule Base\\n   RUtest.AUB\n"
      "pane| \n"
      "pane|  Relational model  1 is jointly inconsistent with rule 1\n"
      "note| Diagnostic Report on joint model-rule inconsistencies |  Relational model 1 is "
      "jointly inconsistent with rule 1\n"
      "pane| \n"
      "pane|  End of diagnostic report of joint model-rule inconsistencies between: \n"
      "pane|  Model Base  MOtest.AUB\n"
      "pane|  Rule base RUtest.AUB.\n"
      "note| Diagnostic Report on joint model-rule inconsistencies | End of diagnostic report "
      "of joint model-rule inconsistencies between\\nAugmented Uncertain Model Base\\n    "
      "MOtest.AUB\\nand Augmented Uncertain Rule Base\\n    RUtest.AUB.\n"
      "pane|  Do you wish to save the report?  \n"
      "ask| Report of chaining/diagnosing | Do you wish to save the report? -> no\n");
  // The report text holds the pane lines only, without the notes, the save question or its answer.
  EXPECT_EQ(t.report(),
            " Diagnostic report on joint model-rule inconsistencies between: \n Model Base:    "
            "MOtest.AUB\n and rule base: RUtest.AUB\n\n Relational model  1 is jointly "
            "inconsistent with rule 1\n\n End of diagnostic report of joint model-rule "
            "inconsistencies between: \n Model Base  MOtest.AUB\n Rule base RUtest.AUB.\n");
}

TEST(JointReport, ChainsOfRulesAndModels) {
  struct Case {
    const char* name;
    std::vector<TestRule> rules;
    std::string models;
    std::string line;
    std::string note;
  };
  const std::string smallest = basic(1, "a", "b", "x", ">", "3");
  // Each case builds a pair whose record reaches the rule through a different kind of chain. The
  // expected line and note show how that chain is listed.
  const Case cases[] = {
      {"models alone",
       {{1, "a", {"b"}}},
       basic(2, "c", "b", "x", ">", "1") + basic(3, "a", "x", "y", "+", "1") +
           basic(4, "a", "d", "z", ">", "1"),
       "pane|  Relational model  4 is jointly inconsistent with rule 1\n"
       "pane|  via a chain of nested rules with numbers  2,3\n",
       "rule 1\\n via a chain of nested rules with numbers  [\"2\",\"3\"]\n"},
      {"rules alone",
       {{1, "a", {"d"}}, {2, "d", {"b"}}},
       smallest,
       "pane|  via a chain of nested rules with numbers 2\n",
       "rule 1\\n via a chain of nested rules with numbers [\"2\"]\n"},
      {"rules and models",
       {{1, "a", {"d"}}, {2, "d", {"b"}}},
       basic(2, "a", "b", "x", ">", "1") + basic(1, "c", "b", "x", ">", "3") +
           basic(3, "a", "x", "y", "+", "1"),
       "pane|  via a chain of nested rules with numbers 2\n"
       "pane|  and via a chain of nested rules with numbers 1,3\n",
       "rule 1\\n via a chain of nested rules with numbers [\"2\"]\\n and via a chain of nested "
       "rules with numbers [\"1\",\"3\"]\n"},
  };
  for (const Case& c : cases) {
    Joint t(c.rules, c.models);
    ASSERT_FALSE(t.s.verification.modele_i_reguly_sprzeczne.empty()) << c.name;
    // The result is ignored; only the written chains are checked.
    pisz_sprzecznosc_mr(t.s);
    const std::string seen = t.transcript();
    EXPECT_TRUE(shown(seen, c.line)) << c.name << "\n" << seen;
    EXPECT_TRUE(shown(seen, c.note)) << c.name << "\n" << seen;
  }
}

// The record's own rule number leaves the rules used once, and its own model number the chain.
TEST(JointReport, OwnNumbersLeaveTheChains) {
  Joint t({{1, "a", {"b"}}}, basic(1, "a", "b", "x", ">", "3"));
  t.s.verification.modele_i_reguly_sprzeczne.clear();
  // A hand-made record whose chains hold its own rule and model numbers.
  t.s.verification.modele_i_reguly_sprzeczne.add({1, 1, {1, 2, 0, 1}, {3, 1, 1}});
  pisz_sprzecznosc_mr(t.s);
  const std::string seen = t.transcript();
  EXPECT_TRUE(shown(seen,
                    "pane|  via a chain of nested rules with numbers 1,2\n"
                    "pane|  and via a chain of nested rules with numbers 1,3\n"))
      << seen;
}

// Cancelled at model 2, the joint test has found that model 1 comes back to its go-ahead
// condition through rule 1: the record stays for the diagnosis, which lists it as a partial list,
// and no verdict refuses the bases.
TEST(JointReport, ACancelledTestListsItsRecordsAsAPartialList) {
  ModelBaseSession t({{1, "a", {"b"}}, {2, "c", {"d"}}},
                     basic(1, "a", "b", "x", ">", "3") + basic(2, "c", "d", "x", ">", "3"),
                     "progress cancel 2\nno");
  EXPECT_TRUE(informuj_sprzecznosc_mr(t.s));
  EXPECT_TRUE(shown(t.transcript(),
                    "What it found before it stopped is listed, as a partial list, "
                    "by 'Uncertain Model Base /Diagnosing joint Model- and Rule "
                    "Base inconsistencies'."));
  // No verdict flag is set after a cancelled test, so the bases are not refused.
  EXPECT_TRUE(t.s.verification.sprzecznosc_mr.empty());
  EXPECT_TRUE(t.port.menu_enabled(ui::menu::kDiagnosingJointModelAndRuleInconsistencies));
  ASSERT_TRUE(model_base_diagnosis(t.s, kJointModelRuleInconsistencyReport).has_value());
  const std::string seen = t.transcript();
  EXPECT_TRUE(shown(seen,
                    "pane|  Partial list: The test for joint inconsistencies with the rule "
                    "base has not been completed"))
      << seen;
  // The single record appears once as a pane line and once in its note.
  EXPECT_EQ(count(seen, "is jointly inconsistent with rule"), 2u);  // the line and its note
}

TEST(JointReport, WithoutBothNamesFailsBeforeTheSaveOffer) {
  Joint t({{1, "a", {"b"}}}, basic(1, "a", "b", "x", ">", "3"));
  t.s.store.nazwa_mo.clear();
  // The option checks both names before writing anything, so it fails with an empty transcript.
  EXPECT_FALSE(model_base_diagnosis(t.s, kJointModelRuleInconsistencyReport).has_value());
  EXPECT_EQ(t.transcript(), "");
  // Called directly, the report writes the records first and only then fails. It never writes the
  // heading or the save offer.
  EXPECT_FALSE(pisz_sprzecznosc_mr(t.s));
  const std::string seen = t.transcript();
  EXPECT_TRUE(shown(seen, "Relational model  1 is jointly inconsistent with rule 1"));
  EXPECT_FALSE(shown(seen, "Diagnostic report on joint"));
  EXPECT_FALSE(shown(seen, "save"));
  // The report text keeps the records alone, each preceded by its blank line.
  EXPECT_EQ(t.report(), "\n Relational model  1 is jointly inconsistent with rule 1\n");
}

}  // namespace
}  // namespace qorm::verification
