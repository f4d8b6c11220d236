// The report, summary and askables-file commands on the scripted backend.
#include "shell/report_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/side_file_commands.h"
#include "testing/address_space.h"
#include "testing/forked_child.h"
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

// However long the bad line of a file that is no report, the note quotes as much of it as a
// message quotes of any line, around the fault.
TEST(ReportInspection, ALongLineIsQuotedCut) {
  constexpr std::size_t kLong = 1'000'000;
  const struct {
    const char* shape;
    std::string bytes;
    std::string quoted;
  } cases[] = {
      {"letters", std::string(kLong, 'x') + "\r\n", std::string(80, 'x')},
      {"NUL bytes", std::string(kLong, '\0'), std::string(80, '?')},
      {"a string never closed",
       "tekst_raportu(\"kept\")\r\ntekst_raportu(\"" + std::string(kLong, 'y') + "\r\n",
       std::string(80, 'y')},
      {"a fault halfway",
       "tekst_raportu(\"" + std::string(kLong, 'z') + "\" " + std::string(kLong, 'w'),
       std::string(37, 'z') + "\" " + std::string(41, 'w')},
  };
  for (const auto& c : cases) {
    Reports t("file long.rpt\n");
    t.dir.write("long.rpt", c.bytes);
    EXPECT_FALSE(report_inspection(t.s)) << c.shape;
    EXPECT_EQ(t.report(), "unsaved report\n") << c.shape;
    const std::string seen = t.transcript();
    EXPECT_LT(seen.size(), 1000u) << c.shape;
    EXPECT_NE(seen.find("can not be read as a report:\\n" + c.quoted + "\\n"), std::string::npos)
        << c.shape << ": " << seen.substr(0, 1000);
  }
}

// A memory limit that holds a file of NUL bytes once, but not twice: the file is read, and the
// note says it is no report, since nothing of its one line is copied only to be quoted.
TEST(ReportInspection, AFileOfNulBytesNeedsTheMemoryOfItOnce) {
  constexpr std::uint64_t kSize = std::uint64_t{64} << 20;
  Reports t("file zeros.rpt\n");
  const std::filesystem::path zeros = t.dir.path() / "zeros.rpt";
  std::ofstream(zeros).close();
  std::filesystem::resize_file(zeros, kSize);
  EXPECT_EQ(testing::in_child([&]() -> std::string {
              if (!testing::leave_to_map(kSize + (kSize >> 2))) return "no address-space limit";
              if (report_inspection(t.s)) return "taken as a report";
              const std::string seen = t.transcript();
              if (seen.find("can not be read as a report:\\n" + std::string(80, '?') + "\\n") ==
                  std::string::npos)
                return seen.substr(0, 1000);
              return "";
            }),
            "");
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
