// The record windows on the scripted backend: what they show when they open and when a record
// is chosen, how they follow their size, and how they close.
#include <gtest/gtest.h>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "windows/constraint_window.h"
#include "windows/layouts.h"
#include "windows/model_windows.h"
#include "windows/record_window.h"
#include "windows/rule_window.h"
#include "windows/test_windows.h"

namespace qorm::windows {
namespace {

// Rules numbered 7, 2, 7 and 5 in that order: the second rule 7 and rule 5 have no conditions.
struct Rules : WindowsSession {
  // Each rule's last value is shown by no control; the choice test checks that "0.8" never reaches
  // the transcript.
  Rules() {
    s.store.rule.add({7, "flat_battery", {"lights_dim", "battery_old"}, 1, "0.8"});
    s.store.rule.add({2, "starter_fault", {"clicking_noise"}, 0, "0.75"});
    // This rule shares number 7 with the first rule. Because show takes the first rule with a
    // chosen number, this conclusion never appears.
    s.store.rule.add({7, "never_shown", {}, 1, "0.1"});
    s.store.rule.add({5, "no_conditions", {}, 1, "1"});
  }
};

// Create writes the count and the numbers from the table as it stands, then empties the conclusion
// and the conditions, so an opened window shows no rule until a number is chosen.
TEST(RuleWindow, OpensWithTheCountAndTheNumbersInTableOrderAndNothingChosen) {
  Rules t;
  const ui::WindowId id = win_przeglad_regul_Create(t.s);
  // The count is of the record numbers with repeats kept, so the two rules numbered 7 make 4, not
  // 3.
  EXPECT_EQ(t.shown(id, 10253), "10253 field | 4");
  // Entries appear in table order, unsorted and with the repeat, joined by an escaped line break.
  // No "sel" in the line means no entry is selected.
  EXPECT_EQ(t.shown(id, kRecordNumbers), "10183 dropdown | 7\\n2\\n7\\n5");
  EXPECT_EQ(t.shown(id, 10255), "10255 field | ");
  EXPECT_EQ(t.shown(id, 10256), "10256 list | ");
  EXPECT_EQ(t.s.port.window_title(id), "Inspection of rules");
  // The setup asks for a maximized window, so its client area is the whole scripted area rather
  // than its opening rectangle.
  EXPECT_EQ(t.s.port.client_size(id), ui::kScriptedArea);
}

// Choices are 1-based positions in the drop-down list. Position 3 is the second 7, yet it shows
// flat_battery because show finds the first rule numbered 7.
TEST(RuleWindow, AChosenNumberShowsTheFirstRuleWithItAndNeitherCfNorSemaphore) {
  Rules t;
  const ui::WindowId id = win_przeglad_regul_Create(t.s);
  const struct {
    const char* line;
    const char* conclusion;
    const char* conditions;
  } cases[] = {
      {"choose 10183 3", "flat_battery", "lights_dim\\nbattery_old"},
      {"choose 10183 2", "starter_fault", "clicking_noise"},
      {"choose 10183 4", "no_conditions", ""},
      {"choose 10183 1", "flat_battery", "lights_dim\\nbattery_old"},
  };
  // The cases run in one window, so each choice must overwrite the one before. The empty
  // conditions of no_conditions prove the list is emptied, not appended to.
  for (const auto& c : cases) {
    t.act(c.line);
    EXPECT_EQ(t.shown(id, 10255), std::string("10255 field | ") + c.conclusion) << c.line;
    EXPECT_EQ(t.shown(id, 10256), std::string("10256 list | ") + c.conditions) << c.line;
  }
  // all holds every transcript line seen so far, so this checks that no control ever showed the
  // value.
  EXPECT_EQ(t.all.find("0.8"), std::string::npos);
}

// After the base is cleared, show finds no rule 7 and returns false before writing anything, so
// rule 2 stays on view.
TEST(RuleWindow, ANumberNoLongerInTheBaseLeavesWhatTheWindowShows) {
  Rules t;
  const ui::WindowId id = win_przeglad_regul_Create(t.s);
  t.act("choose 10183 2");
  t.s.store.rule.clear();
  t.act("choose 10183 1");
  EXPECT_EQ(t.shown(id, 10255), "10255 field | starter_fault");
  // The drop-down list is not refilled from the now empty base. It keeps position 1 selected while
  // the fields still show the earlier choice.
  EXPECT_EQ(t.shown(id, kRecordNumbers), "10183 dropdown sel 1 | 7\\n2\\n7\\n5");
}

// A size event of any size leaves the window maximized, and the controls are placed by the layout
// at the scripted area, not at 300 by 200.
TEST(RecordWindowFrame, EverySizeEventMaximizesTheWindowAndLaysItOutAgain) {
  Rules t;
  const ui::WindowId id = win_przeglad_regul_Create(t.s);
  t.act("resize 300 200");
  EXPECT_EQ(t.s.port.client_size(id), ui::kScriptedArea);
  // Collects everything the resize caused into all before the search.
  t.seen();
  for (const Placed& p : rule_window_layout(ui::kScriptedArea.width, ui::kScriptedArea.height)) {
    // Window 1 is the only window here. The trailing space stops id 1 from matching the line of
    // 10183 or 10251.
    const std::string line = "control| 1 | " + std::to_string(p.id) + " ";
    const auto at = t.all.find(line);
    ASSERT_NE(at, std::string::npos) << p.id;
    // The rectangle is built in the transcript's form, (left,top,right,bottom).
    const std::string rect = "(" + std::to_string(p.rect.left) + "," + std::to_string(p.rect.top) +
                             "," + std::to_string(p.rect.right) + "," +
                             std::to_string(p.rect.bottom) + ")";
    // Only that control's own line, up to its line end, is searched, so the same rectangle on
    // another control cannot pass.
    EXPECT_NE(t.all.substr(at, t.all.find('\n', at) - at).find(rect), std::string::npos) << p.id;
  }
}

// press 1 acts on window 2, the one opened last, as its act line shows.
TEST(RecordWindowFrame, CloseRenewsTheMessagePaneAndTheFrameCloseLeavesIt) {
  Rules t;
  win_przeglad_regul_Create(t.s);
  win_przeglad_regul_Create(t.s);
  t.seen();
  t.act("press 1");
  // The Close button destroys the window and then closes and reopens the message pane, in that
  // order.
  EXPECT_EQ(t.seen(), "act| 2 | press 1\nwindow| closed 2\nmessages| close\nmessages| open\n");
  EXPECT_TRUE(t.s.port.pane_exists());
  // The frame's close command closes the remaining window 1 without touching the message pane.
  t.act("close");
  EXPECT_EQ(t.seen(), "act| 1 | close\nwindow| closed 1\n");
}

// The guide file is written into a temporary directory made current, so the help request finds a
// known page with the context anchor.
TEST(RecordWindowFrame, HelpOpensTheGuidesContextPage) {
  testing::TempDir dir;
  testing::InDirectory here(dir.path());
  dir.write("qorm_AU.html", "<h2 id=\"context\">Inspection windows</h2>");
  Rules t;
  win_przeglad_regul_Create(t.s);
  t.seen();
  t.act("press 3");
  // Help names the guide file with the context fragment.
  EXPECT_EQ(t.seen(), "act| 1 | press 3\nhelp| qorm_AU.html#context\n");
}

// A model base of 3 basic models (numbers 7, 2, 7), no extended model, 2 linear models and one
// polynomial model.
struct Models : WindowsSession {
  // Basic numbers repeat 7 as the rules do, and linear model 29 has empty lists. No extended model
  // is added, so that count is 0.
  Models() {
    s.store.model_b.add({7, "No condition", "fuel", "gauge", "*", "capacity", 1, "1"});
    s.store.model_b.add({2, "No condition", "root", "x", "sqrt", "0", 0, "1"});
    // This model shares number 7 with the first basic model and is never shown.
    s.store.model_b.add({7, "never", "shown", "a", "+", "b", 1, "1"});
    s.store.model_lin.add({28, "No condition", "load", {"1", "0.50"}, {"volts", "amps"}, 1, "1"});
    s.store.model_lin.add({29, "go", "empty", {}, {}, 0, "1"});
    s.store.model_poly.add({30, "No condition", "drag", "t", {"400", "-12"}, {0, -2}, 0, "1"});
  }
};

// Every model window shows all four counts, each in its own fields, but offers only its own kind's
// numbers.
TEST(ModelWindows, CountAllFourKindsAndOfferTheirOwnNumbersInTableOrder) {
  Models t;
  const ui::WindowId basic = win_przeglad_modeli_elementarnych_Create(t.s);
  const ui::WindowId linear = win_przeglad_modeli_liniowych_Create(t.s);
  const ui::WindowId poly = win_przeglad_modeli_wielomianowych_Create(t.s);
  const struct {
    ui::WindowId window;
    int fields[4];
  } cases[] = {{basic, {10220, 10221, 10222, 10223}},
               {linear, {10238, 10239, 10240, 10241}},
               {poly, {10191, 10192, 10193, 10194}}};
  for (const auto& c : cases) {
    // The counts follow field order: basic 3 with the repeated 7, extended 0, linear 2, polynomial
    // 1.
    const char* counts[4] = {"3", "0", "2", "1"};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(t.shown(c.window, c.fields[i]),
                std::to_string(c.fields[i]) + " field | " + counts[i]);
  }
  // The basic list keeps the repeated 7 in table order.
  EXPECT_EQ(t.shown(basic, kRecordNumbers), "10183 dropdown | 7\\n2\\n7");
  EXPECT_EQ(t.shown(linear, kRecordNumbers), "10183 dropdown | 28\\n29");
  // The polynomial window's list starts empty, as nothing is chosen yet.
  EXPECT_EQ(t.shown(poly, 10201), "10201 list | ");
}

TEST(ModelWindows, ShowTheChosenModelsFieldsAsWritten) {
  Models t;
  const ui::WindowId basic = win_przeglad_modeli_elementarnych_Create(t.s);
  // Position 2 is model 2. The text "0" and the integer 0 in it both show as 0.
  t.act("choose 10183 2");
  const struct {
    int id;
    const char* shows;
  } basic_fields[] = {{10214, "No condition"}, {10217, "root"}, {10218, "x"},
                      {10215, "sqrt"},         {10219, "0"},    {10216, "0"}};
  for (const auto& f : basic_fields)
    EXPECT_EQ(t.shown(basic, f.id), std::to_string(f.id) + " field | " + f.shows);
  // Position 3 is the second 7 and shows the first model 7, fuel.
  t.act("choose 10183 3");
  EXPECT_EQ(t.shown(basic, 10217), "10217 field | fuel");

  // The script acts on the window opened last, so these choices reach the linear window while the
  // basic one stays open.
  const ui::WindowId linear = win_przeglad_modeli_liniowych_Create(t.s);
  t.act("choose 10183 1");
  // Values are shown as written: 0.50 keeps its trailing zero.
  EXPECT_EQ(t.shown(linear, 10247), "10247 list | 1\\n0.50");
  EXPECT_EQ(t.shown(linear, 10248), "10248 list | volts\\namps");
  EXPECT_EQ(t.shown(linear, 10245), "10245 field | 1");
  // Model 29 has empty lists, so choosing it empties what model 28 filled.
  t.act("choose 10183 2");
  EXPECT_EQ(t.shown(linear, 10247), "10247 list | ");
  EXPECT_EQ(t.shown(linear, 10243), "10243 field | go");

  const ui::WindowId poly = win_przeglad_modeli_wielomianowych_Create(t.s);
  t.act("choose 10183 1");
  EXPECT_EQ(t.shown(poly, 10206), "10206 field | t");
  // Integer entries are written as decimal texts, their sign kept.
  EXPECT_EQ(t.shown(poly, 10202), "10202 list | 0\\n-2");
}

TEST(ModelWindows, TheBasicWindowOpensAtItsRectangleAndItsFirstSizeEventMaximizesIt) {
  Models t;
  const ui::WindowId id = win_przeglad_modeli_elementarnych_Create(t.s);
  // 55 is the length of the expected line, so only the first transcript line, the window's
  // opening, is compared.
  EXPECT_EQ(t.seen().substr(0, 55), "window| open 1 | Inspection of basic models | 1000x640\n");
  EXPECT_EQ(t.s.port.client_size(id), ui::kScriptedArea);
}

TEST(ModelWindows, AnExtendedModelShowsItsArgumentsAndAnEmptyListLeavesThemEmpty) {
  Models t;
  // The extended models are added before the window opens so that its count and numbers include
  // them. Model 31 has no arguments.
  t.s.store.model_e.add({27, "No condition", "ok", "<=,<", {"9.6", "v", "99"}, 1, "cf"});
  t.s.store.model_e.add({31, "No condition", "none", "<,<", {}, 0, "cf"});
  const ui::WindowId id = win_przeglad_modeli_rozwinietych_Create(t.s);
  EXPECT_EQ(t.shown(id, 10226), "10226 field | 2");
  t.act("choose 10183 1");
  EXPECT_EQ(t.shown(id, 10234), "10234 list | 9.6\\nv\\n99");
  EXPECT_EQ(t.shown(id, 10232), "10232 field | <=,<");
  t.act("choose 10183 2");
  // Model 31's empty argument list empties the list that model 27 filled.
  EXPECT_EQ(t.shown(id, 10234), "10234 list | ");
  EXPECT_EQ(t.shown(id, 10235), "10235 field | 0");
}

// Each single-kind check given an empty list writes one note and opens no window; the note text
// differs per kind.
TEST(ModelChecks, AnEmptyKindIsReportedAndOpensNothing) {
  WindowsSession t;
  const struct {
    void (*check)(Session&, const facts::Ints&);
    const char* note;
  } cases[] = {
      {sprawdz_istnienie_modeli_liniowych, "The Model Base contains no linear models!"},
      {sprawdz_istnienie_modeli_elementarnych, "The Model Base contains no basic models!!"},
      {sprawdz_istnienie_modeli_rozwinietych, "The Model Base contains no extended models!"},
      {sprawdz_istnienie_modeli_wielomianowych, "The Model Base contains no polynomial models!"},
  };
  for (const auto& c : cases) {
    c.check(t.s, {});
    // seen() returns only what is new, so each note is checked alone.
    EXPECT_EQ(t.seen(), std::string("note| Attention! | ") + c.note + "\n");
  }
  // With all four lists empty, the check gives the one general note instead of the per-kind notes.
  sprawdz_istnienie_modeli(t.s, {}, {}, {}, {});
  EXPECT_EQ(t.seen(), "note| Attention! | The Model Base contains no models!\n");
}

// The scripted "no" answers the wrap question the text window asks when it opens.
TEST(ModelChecks, ModelsOfOneKindOnlyOpenTheTextWindow) {
  WindowsSession t("no\n");
  t.s.dialogs.dane_str.add({"model_lin(1,...)"});
  // With numbers in one list only, the check opens the text window titled Inspection.
  sprawdz_istnienie_modeli(t.s, {}, {}, {1, 2}, {});
  EXPECT_NE(t.seen().find("window| open 1 | Inspection | 1000x640\n"), std::string::npos);
}

// The exact base repeats 4. The uncertain base, in its own table, has only constraint 9.
struct Constraints : WindowsSession {
  Constraints() {
    s.store.constraint.add({4, {"dim", "bright"}});
    s.store.constraint.add({1, {"click", "grind", "silence"}});
    s.store.constraint.add({4, {"never", "shown"}});
    s.store.constraint_u.add({9, {"cold", "hot"}});
  }
};

// The count and numbers come from the exact base alone: 3, and 4, 1, 4.
TEST(ConstraintWindow, ShowsTheConditionsOfTheChosenConstraintInTheirOrder) {
  Constraints t;
  const ui::WindowId id = win_przeglad_ograniczen_Create(t.s, ConstraintBase::Exact);
  EXPECT_EQ(t.shown(id, 10179), "10179 field | 3");
  EXPECT_EQ(t.shown(id, kRecordNumbers), "10183 dropdown | 4\\n1\\n4");
  EXPECT_EQ(t.shown(id, 1), "1 button | &Closej");
  // Position 3 is the second 4, which shows the first constraint 4's conditions.
  t.act("choose 10183 3");
  EXPECT_EQ(t.shown(id, 10180), "10180 list | dim\\nbright");
  t.act("choose 10183 2");
  EXPECT_EQ(t.shown(id, 10180), "10180 list | click\\ngrind\\nsilence");
  t.seen();
  // Writing the guide after the window opened still works, because help looks for it only when
  // pressed.
  testing::TempDir dir;
  testing::InDirectory here(dir.path());
  dir.write("qorm_AU.html", "<h2 id=\"context\">Inspection windows</h2>");
  t.act("press 3");
  EXPECT_EQ(t.seen(), "act| 1 | press 3\nhelp| qorm_AU.html#context\n");
}

TEST(ConstraintWindow, TheUncertainBasesWindowBrowsesTheUncertainConstraints) {
  Constraints t;
  // ConstraintBase::Uncertain points the window at the uncertain table, giving count 1 and number
  // 9.
  const ui::WindowId id = win_przeglad_ograniczen_Create(t.s, ConstraintBase::Uncertain);
  EXPECT_EQ(t.shown(id, 10179), "10179 field | 1");
  EXPECT_EQ(t.shown(id, kRecordNumbers), "10183 dropdown | 9");
  t.act("choose 10183 1");
  EXPECT_EQ(t.shown(id, 10180), "10180 list | cold\\nhot");
}

TEST(AskablesWindow, SortsItsNamesKeepsDuplicatesAndLeavesItsInputsStored) {
  WindowsSession t;
  t.s.dialogs.dane_str.add({"Askable conditions for rule base  RUCAR.AUB"});
  t.s.dialogs.dane_lista_str.add({{"thick_oil", "battery_old", "Lights", "battery_old"}});
  const ui::WindowId id = win_przeg_war_arg_dopyt_Create(t.s);
  // The sorted list compares case, putting Lights before battery_old, and it keeps the duplicate.
  EXPECT_EQ(t.shown(id, 10184),
            "10184 list sorted | Lights\\nbattery_old\\nbattery_old\\nthick_oil");
  EXPECT_EQ(t.shown(id, 10185), "10185 group | Askable conditions for rule base  RUCAR.AUB");
  // Opening reads both inputs without removing them.
  EXPECT_EQ(t.s.dialogs.dane_str.size(), 1u);
  EXPECT_EQ(t.s.dialogs.dane_lista_str.size(), 1u);
  // A later command's inputs do not reach an open window.
  t.s.dialogs.dane_str.clear();
  t.s.dialogs.dane_str.add({"Other caption"});
  const ui::WindowId other = win_przeg_war_arg_dopyt_Create(t.s);
  EXPECT_EQ(t.shown(other, 10185), "10185 group | Other caption");
  EXPECT_EQ(t.shown(id, 10185), "10185 group | Askable conditions for rule base  RUCAR.AUB");
}

// With no caption stored, the window gets no controls at all. With a caption but no list, it gets
// an empty list.
TEST(AskablesWindow, WithoutACaptionItHasNoControlsAndWithoutAListAnEmptyOne) {
  WindowsSession t;
  const ui::WindowId bare = win_przeg_war_arg_dopyt_Create(t.s);
  EXPECT_FALSE(t.s.port.has_control(bare, 10184));
  t.act("resize 200 100");
  t.s.dialogs.dane_str.add({"Caption"});
  const ui::WindowId empty = win_przeg_war_arg_dopyt_Create(t.s);
  EXPECT_EQ(t.shown(empty, 10184), "10184 list sorted | ");
  EXPECT_EQ(t.shown(empty, 10185), "10185 group | Caption");
}

}  // namespace
}  // namespace qorm::windows
