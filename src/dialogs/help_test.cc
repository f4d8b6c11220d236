// Where the user's guide is looked up, and what the user sees when it is nowhere.
#include "dialogs/help.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::dialogs {
namespace {

// A scripted backend whose program lies in `folder`.
struct InstalledPort : ui::ScriptedPort {
  InstalledPort(ui::Script& script, std::ostream& out, std::string folder)
      : ScriptedPort(script, out), folder(std::move(folder)) {}
  std::string module_path() const override { return folder + "/qorm_au"; }
  std::string folder;
};

struct Installed {
  testing::TempDir program;  // the program's folder
  testing::TempDir bases;    // the current directory, as after a base load
  testing::InDirectory here{bases.path()};
  std::ostringstream out;
  ui::Script script = ui::Script::parse("");
  InstalledPort port{script, out, program.path().string()};
  Session s{port};
};

TEST(Help, TheGuideBesideTheProgramWinsOverTheCurrentDirectory) {
  Installed t;
  t.bases.write("qorm_AU.html", "here");
  EXPECT_EQ(guide_path(t.s), "qorm_AU.html");
  t.program.write("QORM_au.HTML", "beside");
  EXPECT_EQ(guide_path(t.s), (t.program.path() / "QORM_au.HTML").string());
  EXPECT_TRUE(show_guide(t.s, "context"));
  EXPECT_EQ(t.out.str(), "help| QORM_au.HTML#context\n");
}

TEST(Help, NoGuideAnywhereGivesANoteThatNamesTheFile) {
  Installed t;
  EXPECT_FALSE(show_guide(t.s, ""));
  EXPECT_EQ(t.out.str(),
            "note| Help | The help file \"qorm_AU.html\" is neither beside the program nor in the "
            "current directory. Install the program with its help file, or copy qorm_AU.html "
            "from the folder docs/help of the sources into the program's folder.\n");
  project_ShowHelpContext(t.s, 1);
  EXPECT_NE(t.out.str().rfind("note| Help"), 0u);
}

}  // namespace
}  // namespace qorm::dialogs
