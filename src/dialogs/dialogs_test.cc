// The shared dialogs' protocol over `dane`: what each reads, removes and leaves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dialogs/choice_dialogs.h"
#include "dialogs/flattening_dialog.h"
#include "dialogs/pick_dialogs.h"
#include "dialogs/step_dialog.h"
#include "dialogs/value_dialogs.h"
#include "testing/test_session.h"
#include "ui/errors.h"

namespace qorm::dialogs {
namespace {

// Collects each row's `value` in table order, so one vector comparison checks the contents, their
// order and their count together.
std::vector<std::string> values(const FactTable<facts::Str>& table) {
  std::vector<std::string> out;
  for (const facts::Str& f : table.rows()) out.push_back(f.value);
  return out;
}

// A scripted backend whose dialogs answer what the script cannot say: a typed text with its
// blanks, "&Continue" on an empty list; it remembers the last dialog it showed.
struct Answering : ui::ScriptedPort {
  using ScriptedPort::ScriptedPort;
  // Keeps a copy of the dialog it was shown, so a test can check the name in it, and closes it
  // with "&OK" and `typed` exactly as set, blanks and the empty text included.
  ui::Answer<std::string> entry_dialog(const ui::EntryDialog& d) override {
    entry = d;
    return {ui::Closed::Ok, typed};
  }
  // Answers position 1 on any list with entries and 0 on an empty one. The pick dialog records
  // only positions of at least 1, so an empty list leaves no `dane_int` answer.
  ui::Answer<int> pick_one(const ui::ListDialog& d) override {
    list = d;
    return {ui::Closed::Ok, d.items.empty() ? 0 : 1};
  }
  // Closes with "&OK" and no entry selected, so "Pick facts" records the empty list of positions.
  ui::Answer<std::vector<int>> pick_many(const ui::ListDialog& d) override {
    list = d;
    return {ui::Closed::Ok, {}};
  }
  std::string typed;
  ui::EntryDialog entry;
  ui::ListDialog list;
};

// The members are built in declaration order: `port` after the `script` and `out` it is given, and
// `s` after `port`. The empty script leaves every entry and list answer to Answering's overrides.
struct AnsweringSession {
  std::ostringstream out;
  ui::Script script = ui::Script::parse("");
  Answering port{script, out};
  Session s{port};
};

// The title table holds two facts and the line table three. The heading is the first title, and
// the lines are every `dane_str` in table order. `dane_int` is not among the tables the step
// dialog clears, so its 2 survives.
TEST(StepDialog, ConsumesItsInputsAndLeavesOtherAnswers) {
  testing::TestSession<Session> t;
  t.s.dialogs.tytul.add({"Rule explanation"});
  t.s.dialogs.tytul.add({"second heading"});
  for (const char* line : {"one", "two", "three"}) t.s.dialogs.dane_str.add({line});
  t.s.dialogs.dane_lista_str.add({{"x"}});
  t.s.dialogs.dane_lista_int.add({{0}});
  t.s.dialogs.dane_int.add({2});
  dlg_start_wnioskowania_Create(t.s);
  // The transcript joins the lines with a backslash and an "n", so the pattern writes "\\n" to
  // match those two characters, not a newline.
  EXPECT_NE(t.transcript().find("dialog| Rule explanation | one\\ntwo\\nthree -> ok"),
            std::string::npos);
  EXPECT_TRUE(t.s.dialogs.tytul.empty());
  EXPECT_TRUE(t.s.dialogs.dane_str.empty());
  EXPECT_TRUE(t.s.dialogs.dane_lista_str.empty());
  EXPECT_TRUE(t.s.dialogs.dane_lista_int.empty());
  EXPECT_EQ(t.s.dialogs.dane_int.size(), 1u);
}

// The script presses End and answers Yes to confirm_close, so the dialog throws ui::EndProgram
// instead of returning.
TEST(StepDialog, EndAnsweredYesEndsTheProgram) {
  testing::TestSession<Session> t("end yes\n");
  t.s.dialogs.tytul.add({"Result"});
  EXPECT_THROW(dlg_start_wnioskowania_Create(t.s), ui::EndProgram);
}

// Each case starts with the two `dane_int` facts 7 and 8, and however the dialog closes, exactly
// one fact remains. Cancel records 1 in the level-of-detail dialog and 2 in the chaining choice.
TEST(ChoiceDialogs, ReplaceEveryEarlierAnswerByTheChoice) {
  const struct {
    void (*open)(Session&);
    const char* answer;
    int recorded;
  } cases[] = {
      {dlg_poziom_szczegolowosci_Create, "radio 2", 2},
      {dlg_poziom_szczegolowosci_Create, "cancel", 1},
      {dlg_wnioskowanie_wybor_Create, "radio 1", 1},
      {dlg_wnioskowanie_wybor_Create, "cancel", 2},
  };
  for (const auto& c : cases) {
    testing::TestSession<Session> t(c.answer);
    t.s.dialogs.dane_int.add({7});
    t.s.dialogs.dane_int.add({8});
    c.open(t.s);
    // Streaming `c.answer` names the failing case, because the loop runs all four cases in one
    // test.
    ASSERT_EQ(t.s.dialogs.dane_int.size(), 1u) << c.answer;
    EXPECT_EQ(t.s.dialogs.dane_int.first()->value, c.recorded) << c.answer;
  }
}

// Every input table holds two facts, or one for `dane_int` and `dane_lista_int`. Only the first
// title, prompt and entry list are shown. All of them are removed, the 5 in `dane_int` too, so
// "pick 2" leaves 2 as the only `dane_int` fact.
TEST(PickDialogs, TakeTheFirstInputsAndRemoveThemAll) {
  testing::TestSession<Session> t("pick 2\n");
  t.s.dialogs.tytul.add({"Hypothesis"});
  t.s.dialogs.dane_str.add({"Pick one:"});
  t.s.dialogs.dane_str.add({"other prompt"});
  t.s.dialogs.dane_lista_str.add({{"a", "b"}});
  t.s.dialogs.dane_lista_str.add({{"c"}});
  t.s.dialogs.dane_int.add({5});
  t.s.dialogs.dane_lista_int.add({{1}});
  EXPECT_TRUE(dlg_wybierz_fakt_Create(t.s));
  EXPECT_NE(t.transcript().find("dialog| Hypothesis | Pick one:\\na\\nb -> pick 2"),
            std::string::npos);
  EXPECT_TRUE(t.s.dialogs.tytul.empty());
  EXPECT_TRUE(t.s.dialogs.dane_str.empty());
  EXPECT_TRUE(t.s.dialogs.dane_lista_str.empty());
  EXPECT_TRUE(t.s.dialogs.dane_lista_int.empty());
  ASSERT_EQ(t.s.dialogs.dane_int.size(), 1u);
  EXPECT_EQ(t.s.dialogs.dane_int.first()->value, 2);
}

// The script's 1-based, unordered "3,1" comes back as the 0-based, ascending {0, 2}. "Pick facts"
// passes false for clearing `dane_int`, so the 2 stays.
TEST(PickDialogs, PickFactsLeavesAnIntegerAnswerAlone) {
  testing::TestSession<Session> t("picks 3,1\n");
  t.s.dialogs.tytul.add({"Conclusions"});
  t.s.dialogs.dane_str.add({"Pick:"});
  t.s.dialogs.dane_lista_str.add({{"a", "b", "c"}});
  t.s.dialogs.dane_int.add({2});
  EXPECT_TRUE(dlg_wybierz_liste_faktow_Create(t.s));
  ASSERT_EQ(t.s.dialogs.dane_lista_int.size(), 1u);
  EXPECT_EQ(t.s.dialogs.dane_lista_int.first()->items, (std::vector<int>{0, 2}));
  EXPECT_EQ(t.s.dialogs.dane_int.size(), 1u);
}

// Without a `tytul` fact, take_inputs returns nullopt before it reads or removes anything. Nothing
// is shown, the transcript stays empty, the call fails and both inputs remain.
TEST(PickDialogs, WithoutATitleNothingOpensAndTheInputsStay) {
  for (bool (*open)(Session&) : {dlg_wybierz_fakt_Create, dlg_wybierz_liste_faktow_Create}) {
    testing::TestSession<Session> t;
    t.s.dialogs.dane_str.add({"Pick:"});
    t.s.dialogs.dane_lista_str.add({{"a"}});
    EXPECT_FALSE(open(t.s));
    EXPECT_EQ(t.transcript(), "");
    EXPECT_EQ(t.s.dialogs.dane_str.size(), 1u);
    EXPECT_EQ(t.s.dialogs.dane_lista_str.size(), 1u);
  }
}

// An empty `tytul` value is replaced by each dialog's own caption, which the recorded list dialog
// shows.
TEST(PickDialogs, AnEmptyTitleKeepsTheCaption) {
  const struct {
    bool (*open)(Session&);
    const char* caption;
  } cases[] = {{dlg_wybierz_fakt_Create, "Pick a fact"},
               {dlg_wybierz_liste_faktow_Create, "Pick facts"}};
  for (const auto& c : cases) {
    AnsweringSession t;
    t.s.dialogs.tytul.add({""});
    t.s.dialogs.dane_str.add({"Pick:"});
    t.s.dialogs.dane_lista_str.add({{"a"}});
    EXPECT_TRUE(c.open(t.s));
    EXPECT_EQ(t.port.list.title, c.caption);
  }
}

// With no `dane_lista_str` fact, take_inputs returns once it has set the prompt, before any
// removal, so `tytul` and `dane_str` stay. Answering then answers 0 on the empty list, which is
// below 1, so nothing is recorded.
TEST(PickDialogs, APromptWithoutEntriesIsShownButNothingIsConsumed) {
  AnsweringSession t;
  t.s.dialogs.tytul.add({"Hypothesis"});
  t.s.dialogs.dane_str.add({"Pick:"});
  EXPECT_TRUE(dlg_wybierz_fakt_Create(t.s));
  EXPECT_EQ(t.port.list.prompt, "Pick:");
  EXPECT_TRUE(t.port.list.items.empty());
  EXPECT_EQ(t.s.dialogs.tytul.size(), 1u);
  EXPECT_EQ(t.s.dialogs.dane_str.size(), 1u);
  EXPECT_TRUE(t.s.dialogs.dane_int.empty()) << "continuing on an empty list leaves no answer";
}

// End answered No makes the call succeed but record nothing. The inputs were already removed by
// take_inputs before the dialog opened.
TEST(PickDialogs, EndAnsweredNoLeavesNoAnswer) {
  testing::TestSession<Session> t("end no\n");
  t.s.dialogs.tytul.add({"Hypothesis"});
  t.s.dialogs.dane_str.add({"Pick:"});
  t.s.dialogs.dane_lista_str.add({{"a"}});
  EXPECT_TRUE(dlg_wybierz_fakt_Create(t.s));
  EXPECT_TRUE(t.s.dialogs.dane_int.empty());
}

// The typed texts are one with blanks, the empty text and one that is no number. Each is stored
// unchanged and replaces both 0.1 and 0.2. The CF dialog never clears `dane_cf_nazwa`, so "fever"
// stays.
TEST(CfDialog, StoresTheTextExactlyAsTypedInPlaceOfEveryEarlierValue) {
  for (const char* typed : {" 0.8 ", "", "abc"}) {
    AnsweringSession t;
    t.port.typed = typed;
    t.s.dialogs.dane_cf_nazwa.add({"fever"});
    t.s.dialogs.dane_cf_wartosc.add({"0.1"});
    t.s.dialogs.dane_cf_wartosc.add({"0.2"});
    dlg_okresl_wartosc_cf_Create(t.s);
    EXPECT_EQ(t.port.entry.name, "fever");
    EXPECT_EQ(values(t.s.dialogs.dane_cf_wartosc), std::vector<std::string>{typed});
    EXPECT_EQ(values(t.s.dialogs.dane_cf_nazwa), std::vector<std::string>{"fever"});
  }
}

// End answered No makes `typed` return nullopt, so the dialog returns before it clears the earlier
// 0.3.
TEST(CfDialog, EndAnsweredNoLeavesTheEarlierValue) {
  testing::TestSession<Session> t("end no\n");
  t.s.dialogs.dane_cf_wartosc.add({"0.3"});
  dlg_okresl_wartosc_cf_Create(t.s);
  EXPECT_EQ(values(t.s.dialogs.dane_cf_wartosc), std::vector<std::string>{"0.3"});
}

// The dialog shows the first name. "&OK" replaces the earlier value "1" and removes both names,
// the stale second one too.
TEST(ArgumentDialog, OkStoresTheValueAndRemovesEveryName) {
  AnsweringSession t;
  t.port.typed = "12.5";
  t.s.dialogs.dane_arg_nazwa.add({"speed"});
  t.s.dialogs.dane_arg_nazwa.add({"left from a cancelled question"});
  t.s.dialogs.dane_arg_wartosc.add({"1"});
  dlg_okresl_wartosc_argumentu_Create(t.s);
  EXPECT_EQ(t.port.entry.name, "speed");
  EXPECT_EQ(values(t.s.dialogs.dane_arg_wartosc), std::vector<std::string>{"12.5"});
  EXPECT_TRUE(t.s.dialogs.dane_arg_nazwa.empty());
}

// The throw comes from `typed`, before any table is touched, so no value is stored and the name
// stays.
TEST(ArgumentDialog, EndAnsweredYesEndsTheProgramStoringNothing) {
  testing::TestSession<Session> t("end yes\n");
  t.s.dialogs.dane_arg_nazwa.add({"speed"});
  EXPECT_THROW(dlg_okresl_wartosc_argumentu_Create(t.s), ui::EndProgram);
  EXPECT_TRUE(t.s.dialogs.dane_arg_wartosc.empty());
  EXPECT_EQ(t.s.dialogs.dane_arg_nazwa.size(), 1u);
}

// The lines stand as a sorted list box keeps them, by text: a blank before a digit, so the line
// of rule 10 before that of rule 2, and letters without regard to case.
TEST(FlatteningDialog, ShowsTheRuleLinesInTheOrderOfTheirText) {
  testing::TestSession<Session> t("pick 1");
  dlg_wybor_reguly_do_splaszczenia_Create(t.s, {"2  a", "10  b", "1  c", "3  apple", "3  Zebra"});
  EXPECT_EQ(t.transcript(),
            "dialog| Pick a rule for flattening | Rule number              Rule conclusion\\n"
            "1  c\\n10  b\\n2  a\\n3  apple\\n3  Zebra -> pick 1\n");
  // "pick 1" chooses the first line after sorting, "1  c", not the first line given. Its first
  // token, "1", becomes the only `tok` fact.
  EXPECT_EQ(values(t.s.dialogs.tok), std::vector<std::string>{"1"});
}

// Each case starts with a stale `tok` of "7", which the dialog clears first, so cancel leaves
// none. "12  engine hot" sorts before "3  fan broken" because '1' sorts before '3'. So "pick 1"
// leaves "12" and "pick 2" leaves "3".
TEST(FlatteningDialog, LeavesOnlyTheRuleNumberOfTheLineChosen) {
  const struct {
    const char* answer;
    std::vector<std::string> tok;
  } cases[] = {{"pick 1", {"12"}}, {"pick 2", {"3"}}, {"cancel", {}}};
  for (const auto& c : cases) {
    testing::TestSession<Session> t(c.answer);
    t.s.dialogs.tok.add({"7"});
    dlg_wybor_reguly_do_splaszczenia_Create(t.s, {"12  engine hot", "3  fan broken"});
    EXPECT_EQ(values(t.s.dialogs.tok), c.tok) << c.answer;
  }
}

// Levels 1 to 3 are accepted, and each accepted call replaces the earlier fact, so after 2 and
// then 1 one fact remains.
TEST(OpcjaZMenuSzczegolowosci, KeepsOnlyTheLatestLevel) {
  testing::TestSession<Session> t;
  ASSERT_TRUE(opcja_z_menu_szczegolowosci(t.s, 2));
  ASSERT_TRUE(opcja_z_menu_szczegolowosci(t.s, 1));
  ASSERT_EQ(t.s.dialogs.szczegolowosc.size(), 1u);
  EXPECT_EQ(t.s.dialogs.szczegolowosc.first()->value,
            "ma\xB3"
            "a");
  // Level 3 stores the same text as level 1.
  ASSERT_TRUE(opcja_z_menu_szczegolowosci(t.s, 3));
  EXPECT_EQ(t.s.dialogs.szczegolowosc.first()->value,
            "ma\xB3"
            "a");
  // Levels outside 1 to 3 make the call fail.
  EXPECT_FALSE(opcja_z_menu_szczegolowosci(t.s, 0));
  EXPECT_FALSE(opcja_z_menu_szczegolowosci(t.s, 4));
}

}  // namespace
}  // namespace qorm::dialogs
