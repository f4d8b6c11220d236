// The inspection and askables commands on the scripted backend, where a base or its entries are
// missing and where the two constraint bases part.
#include "shell/inspection_commands.h"

#include <gtest/gtest.h>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::shell {
namespace {

// The fields are built in declaration order, so `dir` exists before `here` makes it the current
// directory. Base files a test writes are then found by their bare names.
struct Bases : testing::TestSession<Session> {
  explicit Bases(const std::string& answers = "") : testing::TestSession<Session>(answers), here(dir.path()) {}
  // Windows still open are reported into the transcript before it is read. The expectations below
  // rely on each call returning only what followed the previous one.
  std::string seen() {
    port.report_windows();
    return transcript();
  }
  testing::TempDir dir;
  testing::InDirectory here;
};

// With a rule base named but no rules, 10071 takes the empty-table branch of all_rules and never
// calls the base action, so no title line appears. 10070 gives the same note from the rule-window
// check.
TEST(InspectionCommands, AllRulesWithoutRulesSaysSoAndLeavesTheTitle) {
  Bases t;
  t.s.store.nazwa_re.add({"RUx.AUB"});
  EXPECT_TRUE(run_inspection_command(t.s, 10071));
  EXPECT_EQ(t.seen(), "note| Attention error! | No rules in the rule base!\n");
  EXPECT_TRUE(run_inspection_command(t.s, 10070));
  EXPECT_EQ(t.seen(), "note| Attention error! | No rules in the rule base!\n");
}

// The file holds one fact and no model tables have entries, so 10087 writes the title and then the
// no-models note. The whole file text, newline included, becomes the single `dane_str` fact.
TEST(InspectionCommands, AllModelsOfABaseWithoutModelsSaysSoAfterTheTitle) {
  Bases t;
  t.dir.write("MOx.AUB", "m_fact(\"a\",\"1\")\n");
  t.s.store.nazwa_mo.add({"MOx.AUB"});
  t.s.store.nazwa_mo_pelna.add({t.dir.path().string() + "/MOx.AUB"});
  EXPECT_TRUE(run_inspection_command(t.s, 10087));
  EXPECT_EQ(t.seen(), "title| Inspection of model base: MOx.AUB\n"
                      "note| Attention! | The Model Base contains no models!\n");
  ASSERT_EQ(t.s.dialogs.dane_str.size(), 1u);
  EXPECT_EQ(t.s.dialogs.dane_str.first()->value, "m_fact(\"a\",\"1\")\n");
}

// With no constraint base loaded, 10099 fails inside the base action, which writes a pane line and
// a note. 10098 and 10108 fail on their empty tables with the shared constraint note.
TEST(InspectionCommands, ConstraintsOfABaseNotLoadedOrEmpty) {
  Bases t;
  EXPECT_FALSE(run_inspection_command(t.s, 10099));
  EXPECT_EQ(t.seen(), "pane|  No Constraint Base for inspection.\n"
                      "note| Attention! | No Constraint Base for inspection!\n");
  EXPECT_FALSE(run_inspection_command(t.s, 10098));
  EXPECT_FALSE(run_inspection_command(t.s, 10108));
  EXPECT_EQ(t.seen(), "note| Attention! | No constraints in the Constraint Bbase !\n"
                      "note| Attention! | No constraints in the Constraint Bbase !\n");
}

// Each table gets a different first number, so the dropdown's value shows which table each browse
// read: 5 from `constraint_u` for 10108, and 1 from `constraint` for 10098.
TEST(InspectionCommands, EachConstraintBasesCommandBrowsesItsOwnConstraints) {
  Bases t;
  t.s.store.constraint.add({1, {"dim", "bright"}});
  t.s.store.constraint_u.add({5, {"cold", "hot"}});
  EXPECT_TRUE(run_inspection_command(t.s, 10108));
  EXPECT_NE(t.seen().find("control| 1 | 10183 dropdown (264,24,333,48) | 5\n"), std::string::npos);
  EXPECT_TRUE(run_inspection_command(t.s, 10098));
  EXPECT_NE(t.seen().find("control| 2 | 10183 dropdown (264,24,333,48) | 1\n"), std::string::npos);
}

// The listed entries come from the display list, not the rule-only list, and appear sorted: a_cond
// before z_arg.
TEST(InspectionCommands, AskablesWithAModelBaseNameBothBasesAndListConditionsAndArguments) {
  Bases t;
  t.s.store.nazwa_re.add({"RUx.AUB"});
  t.s.store.nazwa_mo.add({"MOx.AUB"});
  t.s.store.lista_warunkow_dopytywalnych.add({{"rule_only"}});
  t.s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.add({{"z_arg", "a_cond"}});
  EXPECT_TRUE(run_inspection_command(t.s, 10072));
  const std::string seen = t.seen();
  EXPECT_NE(seen.find("10184 list sorted (95,84,898,442) | a_cond\\nz_arg\n"), std::string::npos)
      << seen;
  EXPECT_NE(seen.find("| Askable conditions for rule base  while accounting for  model base\n"),
            std::string::npos);
}

// 10072 stops at the empty rule-base name before any base action runs. 10088 and 10089 reach the
// model base action, which fails with its pane line and note. `dane_str` stays empty because
// askables clears it first and adds to it only after a successful action.
TEST(InspectionCommands, AskablesOfABaseNotLoadedOpenNothingAndSayWhatToLoad) {
  Bases t;
  for (int id : {10072, 10088, 10089}) EXPECT_FALSE(run_inspection_command(t.s, id)) << id;
  EXPECT_EQ(t.seen(),
            "note| Attention! | Load Rule Base first!\n"
            "pane|  No Model Base for inspection.\n"
            "note| Attention! | No Model Base for inspection!\n"
            "pane|  No Model Base for inspection.\n"
            "note| Attention! | No Model Base for inspection!\n");
  EXPECT_TRUE(t.s.dialogs.dane_str.empty());
}

}  // namespace
}  // namespace qorm::shell
