// The base-file commands on the scripted backend: what creating clears, what deleting unloads,
// and the names and files they leave.
#include "shell/base_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "ui/ids.h"

namespace qorm::shell {
namespace {

// A loaded rule base, model base and graphics and sound bases, in a directory of their own.
struct Loaded : testing::TestSession<Session> {
  // The script answers the dialogs in order; here is built from dir.path(), so dir must stay
  // declared before here.
  explicit Loaded(const std::string& answers)
      : testing::TestSession<Session>(answers), here(dir.path()) {
    // RUold.AUB is the loaded rule base's file; RUother.AUB is a second rule base, used as the
    // target of deletion.
    dir.write("RUold.AUB", "rule(1,\"a\",[\"b\"],1,\"1\")\n");
    dir.write("RUother.AUB", "");
    auto& t = s.store;
    t.rule.add({1, "a", {"b"}, 1, "1"});
    t.fact.add({"b", "1"});
    t.disjunctive_rule.add({"a"});
    t.nazwa_re.add({"RUold.AUB"});
    // The full-path name is what unloading leaves in place, as the deleting tests check.
    t.nazwa_re_pelna.add({(dir.path() / "RUold.AUB").string()});
    t.dopytywalny.add({"b"});
    t.model_b.add({21, "No condition", "r", "x", "+", "y", 1, "1"});
    t.model_e.add({22, "No condition", "r", "<,<", {"1", "x", "2"}, 1, "1"});
    t.model_lin.add({23, "No condition", "r", {"1"}, {"x"}, 1, "1"});
    t.model_poly.add({24, "No condition", "r", "x", {"1"}, {0}, 1, "1"});
    t.m_fact.add({"m", "1"});
    t.argument_known.add({"x", 1});
    t.exclusive_models.add({{"m", "nm"}});
    t.nazwa_mo.add({"MOold.AUB"});
    t.nazwa_mo_pelna.add({"MOold.AUB"});
    t.graphics.add({1, "a.bmp"});
    t.ngraphics.add({1, "na.bmp"});
    t.nazwa_gr.add({"GRold.AUB"});
    t.sounds.add({1, "a.wav"});
    t.nsounds.add({1, "na.wav"});
    t.nazwa_me.add({"SOold.AUB"});
  }
  // Full path of a file in the test directory, the form in which the created bases' names are
  // checked.
  std::string path(const std::string& name) { return (dir.path() / name).string(); }

  testing::TempDir dir;
  testing::InDirectory here;
};

TEST(BaseFileCommands, CancellingModelBaseCreatingStillClearsTheModelsRuleBaseCreatingNothing) {
  // Empty file answers cancel both save dialogs.
  Loaded t("file\nfile\n");
  // An extra display row and an askable that only the models would have left, so the re-derivation
  // after clearing can be seen.
  t.s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.add({{}});
  t.s.store.dopytywalny.add({"left_by_the_models"});
  EXPECT_FALSE(run_base_file_command(t.s, ui::menu::kModelBaseCreating));
  const auto& m = t.s.store;
  EXPECT_TRUE(m.model_b.empty() && m.model_e.empty() && m.model_lin.empty() &&
              m.model_poly.empty() && m.argument_known.empty() && m.nazwa_mo.empty());
  // The askables are the rule base's own again, no longer those the models left.
  EXPECT_TRUE(m.lista_wszystkich_dopytywalnych_dla_wyswietlania.empty());
  ASSERT_EQ(m.dopytywalny.size(), 1u);
  EXPECT_EQ(m.dopytywalny.first()->value, "b");
  // Clearing for a new model base keeps model facts, exclusive models and the full-path name; only
  // unloading clears the first two.
  EXPECT_EQ(m.m_fact.size(), 1u);
  EXPECT_EQ(m.exclusive_models.size(), 1u);
  EXPECT_EQ(m.nazwa_mo_pelna.size(), 1u);
  // The rule-base kind clears nothing before its dialog, so cancelling keeps its rules and name.
  EXPECT_FALSE(run_base_file_command(t.s, ui::menu::kRuleBaseCreating));
  EXPECT_EQ(m.rule.size(), 1u);
  EXPECT_EQ(m.nazwa_re.size(), 1u);
}

TEST(BaseFileCommands, DecliningToEditANewRuleBaseLeavesItsEmptyFileAndTheRulesCleared) {
  // The new rule base takes the loaded one's file name, and editing is then declined.
  Loaded t("file RUold.AUB\nno\n");
  EXPECT_FALSE(run_base_file_command(t.s, ui::menu::kRuleBaseCreating));
  // Creating overwrites the existing file with an empty one.
  EXPECT_EQ(t.dir.read("RUold.AUB"), "");
  const auto& m = t.s.store;
  // Rules and rule-base names go; facts and disjunctive rules stay.
  EXPECT_TRUE(m.rule.empty() && m.nazwa_re.empty() && m.nazwa_re_pelna.empty());
  EXPECT_EQ(m.fact.size(), 1u);
  EXPECT_EQ(m.disjunctive_rule.size(), 1u);
  // Each dialog leaves one transcript line: its kind, title, text and, after the arrow, the
  // scripted answer.
  EXPECT_EQ(t.transcript(),
            "file| save RU*.AUB | Declare name of new Rule Base (RUKnowledge_Base_Name.AUB) -> "
            "RUold.AUB\n"
            "note| Creating a new Rule Base | New Rule Base RUold.AUB has been created.\n"
            "ask| Proceeding with base editing | Do you wish to proceed with editing the base "
            "RUold.AUB ? -> no\n");
}

TEST(BaseFileCommands, ANewGraphicsOrSoundBaseIsTheOnlyOneNamedAndOpensEmpty) {
  Loaded t("file GRnew.AUB\nyes\nno\nfile SOnew.AUB\nyes\nno\n");
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kGraphicsBaseCreating));
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kSoundBaseCreating));
  const auto& m = t.s.store;
  ASSERT_EQ(m.nazwa_gr.size(), 1u);
  EXPECT_EQ(m.nazwa_gr.first()->value, t.path("GRnew.AUB"));
  ASSERT_EQ(m.nazwa_me.size(), 1u);
  EXPECT_EQ(m.nazwa_me.first()->value, t.path("SOnew.AUB"));
  // Each kind's clearing emptied the loaded pictures and sounds before the save dialog.
  EXPECT_TRUE(m.graphics.empty() && m.sounds.empty());
  // The transcript must then show the graphics editor as window 1 with its editor control, and the
  // sound editor as window 2.
  t.port.report_windows();
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("window| open 1 | Editing the file: GRnew.AUB | 599x340\n"
                      "control| 1 | 1 editor (0,0,599,340) | \n"),
            std::string::npos);
  EXPECT_NE(seen.find("window| open 2 | Editing the file: SOnew.AUB"), std::string::npos);
}

TEST(BaseFileCommands, EditingAModelBaseFileNamesItInFrontOfTheLoadedModelBase) {
  Loaded t("file MOa.AUB\nno\nfile MOb.AUB\nno\n");
  t.dir.write("MOa.AUB", "");
  t.dir.write("MOb.AUB", "");
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kModelBaseEditing));
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kModelBaseEditing));
  std::vector<std::string> names;
  for (const facts::Str& n : t.s.store.nazwa_mo.rows()) names.push_back(n.value);
  // Each edit goes to the front, so the newer file comes first and the loaded name stays last.
  EXPECT_EQ(names, (std::vector<std::string>{t.path("MOb.AUB"), t.path("MOa.AUB"), "MOold.AUB"}));
}

TEST(BaseFileCommands, DeletingAnyRuleBaseFileUnloadsTheLoadedRuleBase) {
  Loaded t("file RUother.AUB\nyes\n");
  // RUother.AUB is not the loaded base's file, yet the loaded rule base is unloaded.
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kRuleBaseDeleting));
  EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "RUother.AUB"));
  const auto& m = t.s.store;
  EXPECT_TRUE(m.nazwa_re.empty() && m.rule.empty() && m.disjunctive_rule.empty() && m.fact.empty());
  // The full-path name survives unloading.
  EXPECT_EQ(m.nazwa_re_pelna.size(), 1u);
}

TEST(BaseFileCommands, DeletingLeavesTheNegatedPicturesAndSoundsAndClearsTheWholeModelBase) {
  Loaded t("file GRx.AUB\nyes\nfile SOx.AUB\nyes\nfile MOx.AUB\nyes\n");
  t.dir.write("GRx.AUB", "");
  t.dir.write("SOx.AUB", "");
  t.dir.write("MOx.AUB", "");
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kGraphicsBaseDeleting));
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kSoundBaseDeleting));
  EXPECT_TRUE(run_base_file_command(t.s, ui::menu::kModelBaseDeleting));
  const auto& m = t.s.store;
  EXPECT_TRUE(m.graphics.empty() && m.nazwa_gr.empty() && m.sounds.empty() && m.nazwa_me.empty());
  // Only the plain pictures and sounds go; their negated counterparts stay.
  EXPECT_EQ(m.ngraphics.size(), 1u);
  EXPECT_EQ(m.nsounds.size(), 1u);
  EXPECT_TRUE(m.model_b.empty() && m.model_e.empty() && m.model_lin.empty() &&
              m.model_poly.empty() && m.m_fact.empty() && m.argument_known.empty() &&
              m.exclusive_models.empty() && m.nazwa_mo.empty());
  // Unloading the models clears all model tables and the short name but keeps the full-path name.
  EXPECT_EQ(m.nazwa_mo_pelna.size(), 1u);
}

TEST(BaseFileCommands, DecliningToDeleteDeletesAndUnloadsNothing) {
  Loaded t("file RUother.AUB\nno\n");
  // Answering no leaves both the file and the loaded base.
  EXPECT_FALSE(run_base_file_command(t.s, ui::menu::kRuleBaseDeleting));
  EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "RUother.AUB"));
  EXPECT_EQ(t.s.store.rule.size(), 1u);
}

}  // namespace
}  // namespace qorm::shell
