/*
 * Tests of the load options and the main-menu dispatch. Each test runs in a fixture that makes a
 * fresh temporary directory current, and drives a ScriptedSession whose script answers dialogs in
 * order: "file X" picks a file, a bare "file" cancels, and yes/no answer questions. Each test then
 * checks the returned value (full path, "" or nullopt), the store's tables, and the transcript of
 * pane, note, file and title lines. Further-base tests first load a rule base through load_cars,
 * as those loads refuse to run without one.
 */
#include "shell/load_options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/main_menu_option.h"
#include "shell/scripted_session_for_test.h"
#include "store/report.h"
#include "testing/temp_dir.h"
#include "validation/unique_numbers.h"

namespace qorm::shell {
namespace {

// A directory of base files that is the current directory during the test, as the open dialog
// starts there.
class LoadOptions : public ::testing::Test {
 protected:
  // The old current directory is saved before the switch, so the destructor can return to it.
  LoadOptions() : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
  }
  // The destructor body runs before dir_ is destroyed, so the temporary directory is no longer
  // current when it is removed.
  ~LoadOptions() override { std::filesystem::current_path(before_); }

  testing::TempDir dir_;
  std::filesystem::path before_;
};

// The answers that decline the three tests a rule-base load offers.
const std::string kTestsDeclined = "no\nno\nno\n";

// None of these option numbers is handled by opcja_z_menu_glownego: each must return false and
// write nothing at all.
TEST_F(LoadOptions, AnyOtherOptionFailsWithoutEffect) {
  for (int option : {0, 6, 9, 12, 18}) {
    ScriptedSession t;
    EXPECT_FALSE(opcja_z_menu_glownego(t.s, option)) << option;
    EXPECT_EQ(t.transcript(), "");
  }
}

// A file with no rules still loads. The abstract's path comes from the knowledge-base part of the
// file name: "RUcars.AUB" without its prefix and extension gives "cars". The in-progress mark
// jestem_tu is cleared at the end.
TEST_F(LoadOptions, AnEmptyRuleBaseLoadsWithoutRules) {
  dir_.write("RUcars.AUB", "");
  ScriptedSession t("file RUcars.AUB\n" + kTestsDeclined);
  const std::optional<std::string> file = load_rule_base(t.s);
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, (dir_.path() / "RUcars.AUB").string());
  EXPECT_EQ(t.s.store.nazwa_re.first()->value, "RUcars.AUB");
  EXPECT_EQ(t.s.store.nazwa_re_pelna.first()->value, *file);
  EXPECT_EQ(t.s.store.opis.first()->value, "..\\ABSTRACTS\\cars.ABS");
  EXPECT_TRUE(t.s.store.jestem_tu.empty());
}

// The name "RU" has no knowledge-base part, so wyroznik stays empty, the load returns "" and the
// in-progress mark "YES" is left standing. No test questions are asked, so the script holds only
// the file answer.
TEST_F(LoadOptions, ARuleBaseNamedOnlyByItsPrefixIsLoadedWithoutAKnowledgeBaseName) {
  dir_.write("RU", "rule(1,\"a\",[\"b\"],1,\"0.5\")\n");
  ScriptedSession t("file RU\n");
  EXPECT_EQ(load_rule_base(t.s), "");
  EXPECT_EQ(t.s.store.nazwa_re.first()->value, "RU");
  EXPECT_TRUE(t.s.store.wyroznik.empty());
  EXPECT_TRUE(store::holds(t.s.store.jestem_tu, "YES"));
  EXPECT_NE(t.transcript().find("title| qorm\n"), std::string::npos);
}

// The load returns nullopt but keeps both rules and the base's name. Backward chaining then
// refuses with a pane line and a note; only the transcript written after the load is compared.
TEST_F(LoadOptions, DuplicateRuleNumbersLeaveTheBaseLoadedAndRefuseChaining) {
  dir_.write("RUcars.AUB", "rule(1,\"a\",[\"b\"],1,\"0.5\")\nrule(1,\"c\",[\"d\"],1,\"0.5\")\n");
  ScriptedSession t("file RUcars.AUB\n");
  EXPECT_FALSE(load_rule_base(t.s));
  EXPECT_EQ(t.s.store.rule.size(), 2u);
  EXPECT_FALSE(t.s.store.nazwa_re.empty());
  EXPECT_TRUE(validation::numbers_repeated(t.s));
  const std::string before = t.transcript();
  EXPECT_FALSE(start_backward_chaining(t.s));
  EXPECT_EQ(t.transcript().substr(before.size()),
            "pane| Chaining cannot start: number 1 stands twice in the Rule Base RUcars.AUB. Give "
            "each entry a number of its own with 'Rule Base editing' and load the base again.\n"
            "note| Attention! | Chaining cannot start:\\nnumber 1 stands twice in the Rule Base "
            "RUcars.AUB.\\n\\nGive each entry a number of its own with 'Rule Base editing' and "
            "load the base again.\n");
}

// A cycle through 24 levels of two rules each: more chains than anyone waits for. The external
// test, cancelled from its progress dialog, records no verdict, and the load goes on with the
// next question as after No.
TEST_F(LoadOptions, AnExternalTestCancelledLetsTheLoadGoOnAsAfterNo) {
  // Level i adds rules 2i+1 and 2i+2, both concluding "ci" from "c(i+1)"; for i=0 that is rules 1
  // and 2, concluding "c0" from "c1". Two rules per level double the chains at each of the 24
  // levels.
  std::string rules;
  for (int i = 0; i < 24; ++i)
    for (int k = 1; k <= 2; ++k)
      rules += "rule(" + std::to_string(2 * i + k) + ",\"c" + std::to_string(i) + "\",[\"c" +
               std::to_string(i + 1) + "\"],1,\"0.5\")\n";
  // Rule 49 closes the cycle from c24 back to c0.
  rules += "rule(49,\"c24\",[\"c0\"],1,\"0.5\")\n";
  dir_.write("RUcars.AUB", rules);
  // "yes" starts the external test, "progress cancel" cancels it, and the two "no" answers decline
  // the remaining tests.
  ScriptedSession t("file RUcars.AUB\nyes\nprogress cancel\nno\nno\n");
  EXPECT_TRUE(load_rule_base(t.s));
  EXPECT_EQ(t.s.store.rule.size(), 49u);
  // A cancelled test leaves sprzecznosc_1z empty rather than recording any verdict.
  EXPECT_TRUE(t.s.verification.sprzecznosc_1z.empty());
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("The test for external inconsistencies of rule base RUcars.AUB has not been "
                      "completed; its result is unknown."),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("may be tested for redundancies"), std::string::npos) << seen;
}

TEST_F(LoadOptions, ReloadingACorrectedFileAfterASyntaxErrorSucceeds) {
  // The comma missing after ["b"] makes a syntax error. The script holds two file answers, one for
  // each of the two loads.
  dir_.write("RUcars.AUB", "rule(1,\"a\",[\"b\"] 1,\"0.5\")\n");
  ScriptedSession t("file RUcars.AUB\nfile RUcars.AUB\n" + kTestsDeclined);
  EXPECT_FALSE(load_rule_base(t.s));
  // The failed load leaves the syntax-error mark but clears the in-progress mark; the next load
  // must clear blad itself.
  EXPECT_TRUE(store::holds(t.s.store.blad, "error"));
  EXPECT_TRUE(t.s.store.jestem_tu.empty());
  dir_.write("RUcars.AUB", "rule(1,\"a\",[\"b\"],1,\"0.5\")\n");
  EXPECT_TRUE(load_rule_base(t.s));
  EXPECT_TRUE(t.s.store.blad.empty());
}

TEST_F(LoadOptions, AFileThatCannotBeReadIsNotTakenForOneWithEmptyLines) {
  // A directory with the base's name cannot be opened as a file. It must be reported as such, not
  // as a base with empty lines.
  std::filesystem::create_directory(dir_.path() / "RUcars.AUB");
  ScriptedSession t("file RUcars.AUB\n");
  EXPECT_FALSE(load_rule_base(t.s));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("cannot be opened"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("empty lines"), std::string::npos) << seen;
  EXPECT_TRUE(t.s.store.jestem_tu.empty());
}

// A rule base "cars" loaded from the test directory.
void load_cars(testing::TempDir& dir, ScriptedSession& t) {
  // A fatal assertion here returns only from this helper, so the calling test goes on even when
  // the load fails.
  dir.write("RUcars.AUB", "rule(1,\"a\",[\"b\"],1,\"0.5\")\n");
  ASSERT_TRUE(load_rule_base(t.s));
}

// The marks an earlier load left, of a load in progress and of a syntax error, tell nothing of a
// load that reads no file: a cancelled load ends with its line end alone.
TEST_F(LoadOptions, MarksLeftByAnEarlierLoadEndNoCancelledLoad) {
  // The closing "file" answer cancels the advice-base dialog.
  ScriptedSession t("file RUcars.AUB\n" + kTestsDeclined + "file\n");
  load_cars(dir_, t);
  // These marks are set by hand, as an earlier failed load would leave them, to check that a
  // cancelled load clears them and reports neither error.
  t.s.store.jestem_tu.add(facts::Str{"YES"});
  t.s.store.blad.add(facts::Str{"error"});
  const std::size_t before = t.transcript().size();
  EXPECT_EQ(load_advice_base(t.s), "");
  // The cancelled load writes only the dialog line and a single line end.
  EXPECT_EQ(t.transcript().substr(before), "file| open AD*.AUB | Load Advice Base \npane| \n");
  EXPECT_TRUE(t.s.store.jestem_tu.empty());
  EXPECT_TRUE(t.s.store.blad.empty());
}

// An uncertain constraint base stopped for a repeated number stays loaded; the next load of the
// kind opens its dialog at once, without testing that base again, and the corrected file loads
// and lets chaining start, with the rule base still the one loaded first.
TEST_F(LoadOptions, ACorrectedUncertainConstraintBaseLoadsAfterAStoppedOne) {
  // Both entries carry number 1, so the first load stops on a repeated number.
  dir_.write("UCcars.AUB", "constraint_u(1,[\"b\",\"nb\"])\nconstraint_u(1,[\"nb\",\"b\"])\n");
  // The second "file UCcars.AUB" and its "no" serve the reload of the corrected file.
  ScriptedSession t("file RUcars.AUB\n" + kTestsDeclined +
                    "file UCcars.AUB\nfile UCcars.AUB\nno\n");
  load_cars(dir_, t);
  EXPECT_FALSE(load_uncertain_constraint_base(t.s));
  ASSERT_TRUE(validation::numbers_repeated(t.s));
  dir_.write("UCcars.AUB", "constraint_u(1,[\"b\",\"nb\"])\n");
  const std::size_t before = t.transcript().size();
  EXPECT_TRUE(load_uncertain_constraint_base(t.s));
  // The dialog must be the first thing the reload writes, so nothing tests the stopped base again
  // before it.
  EXPECT_EQ(t.transcript().find("file| open UC*.AUB", before), before);
  EXPECT_EQ(t.s.store.constraint_u.size(), 1u);
  EXPECT_FALSE(validation::numbers_repeated(t.s));
}

TEST_F(LoadOptions, AFurtherBaseOfAnotherKnowledgeBaseIsNotRead) {
  // "ECother.AUB" belongs to knowledge base "other" while "cars" is loaded; the load ends with ""
  // and reads nothing.
  dir_.write("ECother.AUB", "constraint(1,[\"b\",\"nb\"])\n");
  ScriptedSession t("file RUcars.AUB\n" + kTestsDeclined + "file ECother.AUB\n");
  load_cars(dir_, t);
  EXPECT_EQ(load_constraint_base(t.s), "");
  EXPECT_TRUE(t.s.store.constraint.empty());
  EXPECT_TRUE(t.s.store.nazwa_og.empty());
}

TEST_F(LoadOptions, ASecondModelBaseLeavesNothingOfTheFirst) {
  dir_.write("MOcars.AUB",
             "model_b(1,\"No condition\",\"watts\",\"volts\",\"*\",\"amps\",1,\"1\")\n");
  ScriptedSession t("file RUcars.AUB\n" + kTestsDeclined + "file MOcars.AUB\n");
  load_cars(dir_, t);
  // The exclusive-model list and the joint verdict are planted as if left by an earlier model
  // base; reset in load_model_base must clear both.
  t.s.store.exclusive_models.add(facts::exclusive_models{{"x", "y"}});
  t.s.verification.sprzecznosc_mr.add(facts::Str{"YES"});
  EXPECT_TRUE(load_model_base(t.s));
  EXPECT_TRUE(t.s.store.exclusive_models.empty());
  EXPECT_FALSE(store::holds(t.s.verification.sprzecznosc_mr, "YES"));
}

// The joint verdict stops the model-base load: the further bases it refuses are refused without
// a word of empty lines in them.
TEST_F(LoadOptions, BasesRefusedAfterAJointInconsistencyAreNotTakenForReadingErrors) {
  // Under the loaded rule base these two models give a joint model/rule inconsistency, so
  // load_model_base ends with "" and records "YES" in sprzecznosc_mr.
  dir_.write("MOcars.AUB",
             "model_b(1,\"a\",\"b\",\"x\",\">\",\"3\",1,\"cf_x\")\n"
             "model_b(2,\"No condition\",\"b\",\"x\",\"<\",\"1\",1,\"cf_x\")\n");
  ScriptedSession t("file RUcars.AUB\n" + kTestsDeclined + "file MOcars.AUB\n");
  load_cars(dir_, t);
  EXPECT_EQ(load_model_base(t.s), "");
  ASSERT_TRUE(store::holds(t.s.verification.sprzecznosc_mr, "YES"));
  const std::size_t before = t.transcript().size();
  EXPECT_EQ(load_constraint_base(t.s), "");
  EXPECT_EQ(load_uncertain_constraint_base(t.s), "");
  EXPECT_EQ(load_advice_base(t.s), "");
  const std::string seen = t.transcript().substr(before);
  EXPECT_EQ(seen.find("empty lines"), std::string::npos) << seen;
  // No "file|" line means each refused load ends before its open dialog.
  EXPECT_EQ(seen.find("file|"), std::string::npos) << seen;
  EXPECT_NE(seen.find("pane| The Advice Base cannot be loaded: the Model Base MOcars.AUB and the "
                      "Rule Base RUcars.AUB are jointly inconsistent."),
            std::string::npos)
      << seen;
}

TEST_F(LoadOptions, BinaryFilesOfEveryKindAreRefusedAndTheShellStaysUsable) {
  std::string bytes;
  // Every byte value 0 to 255, a 100000-character run, then an open parenthesis and empty lines,
  // form one file written under every kind's name.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += std::string(100000, 'x') + "(\n\n";
  const struct {
    const char* file;
    std::optional<std::string> (*load)(Session&);
  } kinds[] = {{"MOcars.AUB", load_model_base},
               {"ECcars.AUB", load_constraint_base},
               {"UCcars.AUB", load_uncertain_constraint_base},
               {"ADcars.AUB", load_advice_base},
               {"GRcars.AUB", load_graphics_base},
               {"SOcars.AUB", load_sound_base}};
  std::string answers = "file RUcars.AUB\n" + kTestsDeclined;
  for (const auto& k : kinds) {
    dir_.write(k.file, bytes);
    answers += std::string("file ") + k.file + "\n";
  }
  // Script answers are consumed in order: the rule-base load, the six further loads, then the
  // binary rule base and the reload of cars.
  ScriptedSession t(answers + "file RUbinary.AUB\nfile RUcars.AUB\n" + kTestsDeclined);
  load_cars(dir_, t);
  for (const auto& k : kinds) EXPECT_FALSE(k.load(t.s)) << k.file;
  // RUbinary.AUB is written only now, yet the script's order already names it for the next
  // rule-base load.
  dir_.write("RUbinary.AUB", bytes);
  EXPECT_FALSE(load_rule_base(t.s));
  // The shell must still load a valid rule base after the refused binary one, with exactly its
  // single rule.
  EXPECT_TRUE(load_rule_base(t.s));
  EXPECT_EQ(t.s.store.rule.size(), 1u);
}

TEST_F(LoadOptions, ChainingWithoutARuleBaseAsksForOneWhateverElseIsRecorded) {
  ScriptedSession t;
  // A recorded numbering verdict must not stop the request for a rule base.
  t.s.validation.rozne_numery.add(facts::Str{"NO"});
  EXPECT_EQ(start_forward_chaining(t.s), "");
  EXPECT_EQ(t.transcript(), "note| Attention! | Load Rule Base first!\n");
}

TEST_F(LoadOptions, ChainingStartsFromAClearedConsultation) {
  // The consultation itself fails: with no knowledge-base name there is no hypothesis to pick.
  ScriptedSession t("cancel\nno\nradio 1\n");
  // A rule base name is planted without rules, along with stale consultation state and an old
  // report line, all of which the start of chaining must clear.
  t.s.store.nazwa_re.add(facts::Str{"RUcars.AUB"});
  t.s.inference.hipoteza.add(facts::Str{"stale"});
  t.s.inference.wypadkowa_prbd.add(facts::wypadkowa_prbd{"old", 0.5});
  t.s.inference.etykieta.add(facts::Str{"old label"});
  store::kasowanie_tekst_raportu(t.s);
  store::pisz(t.s, "old report");
  EXPECT_EQ(start_backward_chaining(t.s), std::nullopt);
  EXPECT_TRUE(t.s.inference.hipoteza.empty());
  EXPECT_TRUE(t.s.inference.etykieta.empty());
  ASSERT_EQ(t.s.inference.wypadkowa_prbd.size(), 1u);
  // The cleared state is not an empty list but a single "No condition" entry with certainty 1.0.
  EXPECT_EQ(t.s.inference.wypadkowa_prbd.first()->name, "No condition");
  EXPECT_EQ(t.s.inference.wypadkowa_prbd.first()->cf, 1.0);
  // The literal is split in two because a hex escape would otherwise swallow the following hex
  // digit 'a'.
  EXPECT_EQ(t.s.dialogs.szczegolowosc.first()->value,
            "ma\xB3"
            "a");
  // The report is restarted with a header that names the rule base and leaves every other base
  // name blank; "old report" is gone.
  EXPECT_EQ(
      store::report_lines(t.s),
      (std::vector<std::string>{
          "Augmented Uncertain Backward Chaining for Rule Base RUcars.AUB",
          "                           Model Base ", "             Exact Constraint Base ",
          "        Uncertain  Constraint Base ", "                          Advice Base ",
          "                        Graphics Base ", "                           Sound Base ", ""}));
}

}  // namespace
}  // namespace qorm::shell
