// The task window: the menu table, the state after start and after the intro, and the dispatcher.
#include "shell/task_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <set>

#include "dialogs/help.h"
#include "shell/commands.h"
#include "shell/help.h"
#include "shell/main_menu.h"
#include "testing/commands_without_base.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "ui/errors.h"
#include "ui/ids.h"

namespace qorm::shell {
namespace {

// Walks the menu tree depth first and appends each item's id before the ids of its sub-items. An
// item whose id is 0 adds nothing itself, but its sub-items are still walked, so a command under
// such an item is found.
void collect(const std::vector<ui::MenuItem>& items, std::vector<int>& ids) {
  for (const ui::MenuItem& item : items) {
    if (item.id != 0) ids.push_back(item.id);
    collect(item.items, ids);
  }
}

// Every command id of the main menu, in menu order. Repeats are kept so that the uniqueness test
// below can see them.
std::vector<int> menu_ids() {
  std::vector<int> ids;
  collect(main_menu(), ids);
  return ids;
}

// Duplicates show as a set smaller than the list: ids {10067, 10068, 10067} give a set of 2
// against a list of 3. Every id must also lie in 10067..10176 inclusive, a range of 110 values of
// which 93 are used.
TEST(MainMenu, HoldsEachCommandOnceInTheResourceRange) {
  const std::vector<int> ids = menu_ids();
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
  for (int id : ids) {
    EXPECT_GE(id, 10067);
    EXPECT_LE(id, 10176);
  }
  EXPECT_EQ(ids.size(), 93u);
}

// `find` is a std::function so that the lambda can call itself through the reference it captures.
// It matches by caption and returns the first hit in depth-first order.
TEST(MainMenu, TheSingleModelSubMenuOpens) {
  std::function<const ui::MenuItem*(const std::vector<ui::MenuItem>&)> find =
      [&](const std::vector<ui::MenuItem>& items) -> const ui::MenuItem* {
    for (const ui::MenuItem& item : items) {
      if (item.caption == "Inspecting a single model") return &item;
      if (const ui::MenuItem* found = find(item.items)) return found;
    }
    return nullptr;
  };
  const ui::MenuItem* single = find(main_menu());
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->items.size(), 4u);
}

// The message window is closed before start, so the test can see that start leaves it closed and
// close_intro opens it. The size check pins the set at 42, so the per-id comparison cannot pass
// against a shrunken set.
TEST(TaskWindow, ClosingTheIntroEnablesExactlyTheCommandsThatNeedNoBase) {
  testing::TestSession<Session> t;
  t.port.pane_close();
  TaskWindow task(t.s);
  task.start();
  for (int id : menu_ids()) EXPECT_FALSE(task.enabled(id)) << id;
  EXPECT_FALSE(t.port.pane_exists());
  task.close_intro();
  const std::set<int>& no_base = testing::kCommandsThatNeedNoBase;
  ASSERT_EQ(no_base.size(), 42u);
  for (int id : menu_ids()) EXPECT_EQ(task.enabled(id), no_base.count(id) == 1) << id;
  EXPECT_TRUE(t.port.pane_exists());
}

// A command that runs something is of use only when something enables it: the closing of the
// intro, the completion of a load, or a verdict of a load's checks (the diagnoses). Deleting an
// advice text, showing a picture and playing a sound picked anywhere are not among the commands
// the closing of the intro enables: the load of their own base does.
TEST(TaskWindow, EveryCommandCanBeEnabled) {
  // These five are enabled by a verdict of a load's checks and appear in no command's `enables`
  // list.
  const std::set<int> enabled_by_verdicts{
      ui::menu::kDiagnosingExternalInconsistencies, ui::menu::kDiagnosingInternalInconsistencies,
      ui::menu::kDiagnosingRedundancies, ui::menu::kDiagnosingModelBaseInconsistencies,
      ui::menu::kDiagnosingJointModelAndRuleInconsistencies};
  // The union of every command's `enables` list: all that some completed load can enable.
  std::set<int> enabled_by_loads;
  for (const Command& c : commands()) enabled_by_loads.insert(c.enables.begin(), c.enables.end());
  // A command with no `run` has nothing to run, so it needs nothing to enable it and is skipped.
  for (const Command& c : commands()) {
    if (c.run == nullptr) continue;
    EXPECT_TRUE(c.at_start || enabled_by_loads.count(c.id) == 1 ||
                enabled_by_verdicts.count(c.id) == 1)
        << c.id << " " << c.caption;
  }
  // Each pair ties a command that reads a side file to the load of its base. The command must not
  // be enabled at start, and that load's `enables` must contain it.
  const struct {
    int load, command;
  } side_files[] = {
      {ui::menu::kAdviceBaseLoading, ui::menu::kAdviceTextFileDeleting},
      {ui::menu::kGraphicsBaseLoading, ui::menu::kGraphicsSubdirectoriesAndFiles},
      {ui::menu::kSoundBaseLoading, ui::menu::kSoundSubdirectoriesAndFiles},
  };
  for (const auto& c : side_files) {
    EXPECT_FALSE(command(c.command)->at_start) << c.command;
    const std::vector<int>& enables = command(c.load)->enables;
    EXPECT_NE(std::find(enables.begin(), enables.end(), c.command), enables.end()) << c.command;
  }
}

// The scripted answers are used in order: "no" makes the first call return false, and "yes" makes
// the second return true. The transcript records the question with the answer given.
TEST(TaskWindow, TheCloseQuestionLetsTheWindowCloseOnlyOnYes) {
  testing::TestSession<Session> t("no\nyes\n");
  TaskWindow task(t.s);
  EXPECT_FALSE(task.close_request());
  EXPECT_TRUE(task.close_request());
  EXPECT_NE(t.transcript().find("ask| Attention! | Do you really wish to close the program? -> no"),
            std::string::npos);
}

// The number and the text are joined into one note, "Run-time error 7002:\nNo such file.". The
// step returns no value, so run_guarded returns false, and the program stays open.
TEST(TaskWindow, ARunTimeErrorIsReportedAndEndsOnlyTheCommand) {
  testing::TestSession<Session> t;
  TaskWindow task(t.s);
  EXPECT_FALSE(task.run_guarded([]() -> bool { throw ui::RunTimeError(7002, "No such file."); }));
  EXPECT_EQ(t.transcript(), "note| Error | Run-time error 7002:\\nNo such file.\n");
  EXPECT_FALSE(t.port.program_closed());
}

// std::bad_alloc is reported as run-time error 7012 with its advice. No base is loaded here, so
// the transcript holds the note alone.
TEST(TaskWindow, MemoryThatRunsOutEndsOnlyTheCommand) {
  testing::TestSession<Session> t;
  TaskWindow task(t.s);
  EXPECT_FALSE(task.run_guarded([]() -> bool { throw std::bad_alloc(); }));
  EXPECT_EQ(t.transcript(),
            "note| Error | Run-time error 7012:\\nThe memory ran out, and the command has been "
            "stopped.\\nClose the windows you no longer need, or pick a smaller file, and try "
            "again.\n");
  EXPECT_FALSE(t.port.program_closed());
}

// EndProgram closes the program at once: no close question is asked, so the transcript stays
// empty.
TEST(TaskWindow, EndAnsweredYesClosesTheProgramWithoutTheCloseQuestion) {
  testing::TestSession<Session> t;
  TaskWindow task(t.s);
  EXPECT_FALSE(task.run_guarded([]() -> bool { throw ui::EndProgram(); }));
  EXPECT_TRUE(t.port.program_closed());
  EXPECT_EQ(t.transcript(), "");
}

// After start every command is grey, so About is not dispatched. command returns false and nothing
// naming About reaches the transcript.
TEST(TaskWindow, AGreyedCommandDoesNotRun) {
  testing::TestSession<Session> t;
  TaskWindow task(t.s);
  task.start();
  EXPECT_FALSE(task.command(ui::menu::kAbout));
  EXPECT_EQ(t.transcript().find("About"), std::string::npos);
}

// InDirectory makes the temporary folder current, so help_command finds the guide by its bare
// name. The transcript records the help call with that name.
TEST(Help, OpensTheGuideAtItsStart) {
  testing::TempDir dir;
  testing::InDirectory here(dir.path());
  testing::TestSession<Session> t;
  dir.write("qorm_AU.html", "<h1>Help</h1>");
  EXPECT_TRUE(help_command(t.s));
  EXPECT_EQ(t.transcript(), "help| qorm_AU.html\n");
}

}  // namespace
}  // namespace qorm::shell
