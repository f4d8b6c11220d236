// The report, summary and askables-file commands on the scripted backend.
#include "shell/report_commands.h"

#include <gtest/gtest.h>

#include "shell/side_file_commands.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::shell {
namespace {

// A session with an unsaved report text, in a directory of its own.
struct Reports : testing::TestSession<Session> {
  explicit Reports(const std::string& answers)
      : testing::TestSession<Session>(answers), here(dir.path()) {
    store::pisz(s, "unsaved report\n");
    transcript();
  }
  testing::TempDir dir;
  testing::InDirectory here;
};

TEST(ReportInspection, AReportReadInFullReplacesTheReportTextAndIsShown) {
  Reports t("file saved.rpt\nno\n");
  t.dir.write("saved.rpt", "tekst_raportu(\"first line\\nsecond line\\n\")\r\n");
  EXPECT_TRUE(report_inspection(t.s));
  EXPECT_EQ(t.report(), "first line\nsecond line\n");
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("control| 1 | 1 editor read-only (0,0,1000,640) | first line\\nsecond line"),
            std::string::npos)
      << seen;
  EXPECT_EQ(seen.find("title|"), std::string::npos) << seen;
}

// A file that cannot be read, or is no report, leaves the user's report text as it was.
TEST(ReportInspection, AFileThatIsNoReportLeavesTheReportTextWhole) {
  struct Case {
    const char* file;
    const char* bytes;  // nullptr: no such file
    const char* why;
  };
  const Case cases[] = {
      {"missing.rpt", nullptr,
       "The file cannot be opened. Check that it exists, that it is a file and that you may "
       "read it."},
      {"notes.rpt", "Some notes\r\n",
       "Some notes\\nThe line does not begin with the name of a fact of this base."},
      {"half.rpt", "tekst_raportu(\"kept\")\r\ntekst_raportu(\"cut\r\n", "tekst_raportu(\"cut"},
      {"empty.rpt", "", "It holds no report text."},
  };
  for (const Case& c : cases) {
    Reports t("file " + std::string(c.file) + "\n");
    if (c.bytes != nullptr) t.dir.write(c.file, c.bytes);
    EXPECT_FALSE(report_inspection(t.s)) << c.file;
    EXPECT_EQ(t.report(), "unsaved report\n") << c.file;
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find("note| Attention error! | The file " + std::string(c.file) +
                        " can not be read as a report:\\n"),
              std::string::npos)
        << seen;
    EXPECT_NE(seen.find(c.why), std::string::npos) << seen;
    EXPECT_NE(seen.find("The report text in memory has not been changed."), std::string::npos);
    EXPECT_EQ(seen.find("window|"), std::string::npos) << seen;
  }
}

TEST(ReportInspection, ACancelledDialogChangesNothing) {
  Reports t("file\n");
  EXPECT_FALSE(report_inspection(t.s));
  EXPECT_EQ(t.report(), "unsaved report\n");
}

TEST(AskablesFileCreating, NamesTheFullPathAndForgetsItForTheNextRun) {
  Reports t("file one.txt\nfile\n");
  t.s.store.rule.add({1, "a", {"b"}, 1, "1"});
  t.s.store.nazwa_re.add({"RUkb.AUB"});
  EXPECT_TRUE(askables_file_creating(t.s));
  EXPECT_NE(t.transcript().find("note| Creating new Askable Conditions and Arguments File | New "
                                "Askable Conditions and Arguments File " +
                                (t.dir.path() / "one.txt").string() + " has been created."),
            std::string::npos);
  EXPECT_TRUE(t.s.store.nazwa_pliku_war_arg.empty());
  EXPECT_FALSE(askables_file_creating(t.s));
  EXPECT_EQ(t.transcript().find("note|"), std::string::npos);
}

// Picking a side file to look at or listen to keeps the knowledge-base name of the loaded bases,
// which chaining and the loading of further bases need.
TEST(SideFileCommands, KeepTheKnowledgeBaseName) {
  Reports t("file\nfile\nfile\n");
  t.s.store.wyroznik.add({"kb"});
  for (bool (*run)(Session&) :
       {advice_subdirectories_and_text_files, graphics_subdirectories_and_files,
        sound_subdirectories_and_files}) {
    EXPECT_FALSE(run(t.s));
    ASSERT_EQ(t.s.store.wyroznik.size(), 1u);
  }
}

}  // namespace
}  // namespace qorm::shell
