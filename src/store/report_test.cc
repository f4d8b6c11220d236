// Tests of the report text: its writers, the default real format, and saving a report file.
#include "store/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "testing/temp_dir.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::store {
namespace {

// Members are built in declaration order: the port takes the script and the stream, and the
// session takes the port, so each comes before what uses it.
class ReportTest : public ::testing::Test {
 protected:
  // Clearing out drops anything pane_open wrote, so a transcript holds only the test's own lines.
  ReportTest() {
    port.pane_open();
    out.str("");
  }

  // The report text; "<none>" while there is no report fact.
  std::string text() const {
    const facts::Str* report = s.store.tekst_raportu.first();
    return report ? report->value : "<none>";
  }
  // Flushes the pane into out before reading it.
  std::string transcript() {
    port.flush_pane();
    return out.str();
  }

  ui::Script script;
  std::ostringstream out;
  ui::ScriptedPort port{script, out};
  Session s{port};
};

TEST_F(ReportTest, WritersGoToTheWindowAndTheReportText) {
  kasowanie_tekst_raportu(s);
  EXPECT_TRUE(pisz(s, "a"));
  EXPECT_TRUE(piszcr(s));
  EXPECT_TRUE(piszint(s, -7));
  EXPECT_TRUE(piszreal(s, 0.5));
  EXPECT_TRUE(pisz(s, ""));
  // Pieces join with no separator, so -7 and 0.5 run together and "" adds nothing; the pane's
  // lines break only at the line feed.
  EXPECT_EQ(text(), "a\n-70.5");
  EXPECT_EQ(transcript(), "pane| a\npane| -70.5\n");

  kasowanie_tekst_raportu(s);
  EXPECT_EQ(text(), "");
  // The reset leaves exactly one fact, empty.
  EXPECT_EQ(s.store.tekst_raportu.size(), 1u);
}

// With no report fact each writer still writes to the window before failing, so "lost" reaches the
// transcript; the empty list succeeds before the report is looked at.
TEST_F(ReportTest, BeforeTheFirstResetWritersWriteToTheWindowAndFail) {
  EXPECT_FALSE(pisz(s, "lost"));
  EXPECT_FALSE(piszcr(s));
  EXPECT_FALSE(pisz(s, ""));
  EXPECT_FALSE(lista_dla_raportu(s, {"x"}));
  EXPECT_TRUE(lista_dla_raportu(s, {}));
  EXPECT_FALSE(pisz_liste_dla_raportu_i(s, {"1", "2"}));
  EXPECT_EQ(text(), "<none>");
  EXPECT_EQ(transcript(), "pane| lost\npane| 1\n");  // the list writer stops at its first piece
}

TEST_F(ReportTest, ListWriters) {
  const struct {
    bool (*write)(Session&, const std::vector<std::string>&);
    std::vector<std::string> items;
    std::string written;
  } cases[] = {
      {pisz_liste_dla_raportu_s, {"a", "b"}, "a,b]"},
      {pisz_liste_dla_raportu_s, {"a"}, "a]"},
      {pisz_liste_dla_raportu_s, {}, "\n"},
      {pisz_liste_dla_raportu_i, {"1", "2"}, "1,2\n"},
      {pisz_liste_dla_raportu_i, {}, "\n"},
  };
  // Each case starts from a reset, so the text holds only that writer's output; an empty list with
  // _s gives a line end, not "]".
  for (const auto& c : cases) {
    kasowanie_tekst_raportu(s);
    EXPECT_TRUE(c.write(s, c.items));
    EXPECT_EQ(text(), c.written);
  }
}

// A report read back from a file may hold several facts: the next append continues the first
// and leaves it alone in the table.
TEST_F(ReportTest, AppendContinuesTheFirstOfSeveralFacts) {
  s.store.tekst_raportu.add(facts::Str{"one"});
  s.store.tekst_raportu.add(facts::Str{"two"});
  // Appends to "one", then drops "two" from the table.
  EXPECT_TRUE(lista_dla_raportu(s, {"+", "x"}));
  ASSERT_EQ(s.store.tekst_raportu.size(), 1u);
  EXPECT_EQ(text(), "one+x");
}

// 1/3 and 2/3 round at the tenth significant digit; 1E-05 takes an exponent while 0.0001 does not;
// 9999999999 fits ten digits while 123456789012 needs an exponent, its trailing zero dropped;
// "inf" and "nan" come out upper-case.
TEST(RealText, DefaultRealFormat) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.5, "0.5"},
      {1.0, "1"},
      {-0.25, "-0.25"},
      {1.0 / 3, "0.3333333333"},
      {2.0 / 3, "0.6666666667"},
      {0.00001, "1E-05"},
      {0.0001, "0.0001"},
      {1e10, "1E+10"},
      {9999999999.0, "9999999999"},
      {123456789012.0, "1.23456789E+11"},
      {1e100, "1E+100"},
      {-1.5e-300, "-1.5E-300"},
      {0.0, "0"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(real_text(c.value), c.text) << c.text;
  EXPECT_EQ(real_text(std::nan("")), "NAN");
}

TEST_F(ReportTest, NoSavesNothingAndAsksForNoFile) {
  // Answering "no" makes raport return true before any file dialog shows in the transcript.
  script = ui::Script::parse("no\n");
  kasowanie_tekst_raportu(s);
  EXPECT_TRUE(raport(s));
  EXPECT_EQ(transcript(),
            "pane|  Do you wish to save the report?  \n"
            "ask| Report of chaining/diagnosing | Do you wish to save the report? -> no\n");
}

TEST_F(ReportTest, CancellingTheFileDialogFails) {
  // A bare "file" line gives an empty name, which raport takes as a cancel and fails on, leaving
  // the text as it was.
  script = ui::Script::parse("yes\nfile\n");
  kasowanie_tekst_raportu(s);
  pisz(s, "kept");
  EXPECT_FALSE(raport(s));
  EXPECT_EQ(text(), "kept");
  EXPECT_NE(transcript().find("file| save *.RPT | Declare name of report (*.RPT\n"),
            std::string::npos);
}

TEST_F(ReportTest, SavesTheReportAsOneFactThatReadsBackIdentical) {
  // One report has quotes, backslashes, CR LF and blank lines, the other no line end; each must
  // come back the same after saving and loading.
  for (const std::string report : {"line \"one\"\n\\two\\ \r\n\n", "no line end"}) {
    qorm::testing::TempDir dir;
    const std::string path = (dir.path() / "out.RPT").string();
    script = ui::Script::parse("yes\nfile " + path + "\n");
    out.str("");
    kasowanie_tekst_raportu(s);
    lista_dla_raportu(s, {report});
    ASSERT_TRUE(raport(s));

    const std::string saved = dir.read("out.RPT");
    // The text's own line feeds are not written raw: the file's only line feed is its last, after
    // a CR.
    EXPECT_EQ(saved.find('\n'), saved.size() - 1) << "one line: " << saved;
    EXPECT_EQ(saved.substr(saved.size() - 2), "\r\n");
    const std::string log = transcript();
    EXPECT_NE(log.find("pane|  Report " + path + " has been saved.\npane| \npane| \n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("note| Attention! | Report out.RPT  has been saved.\n"), std::string::npos)
        << log;

    // Cleared so the loaded fact is the only one text() can see.
    s.store.tekst_raportu.clear();
    LoadError error;
    ASSERT_TRUE(load_section(report_section(s), path, error)) << error.number;
    EXPECT_EQ(text(), report);
  }
}

// A file that cannot be written is reported and the name asked for again, until the report is
// saved under another or the user cancels; the report text stays as it was.
TEST_F(ReportTest, UnwritableReportFileIsReportedAndAskedForAgain) {
  for (const bool cancelled : {false, true}) {
    qorm::testing::TempDir dir;
    // The directory "missing" is never created, so the first save fails; the script then gives
    // either an empty name or other.RPT.
    const std::string path = (dir.path() / "missing" / "out.RPT").string();
    const std::string other = (dir.path() / "other.RPT").string();
    script = ui::Script::parse("yes\nfile " + path + "\n" +
                               (cancelled ? "file\n" : "file " + other + "\n"));
    out.str("");
    kasowanie_tekst_raportu(s);
    pisz(s, "kept");
    EXPECT_EQ(raport(s), !cancelled);
    EXPECT_EQ(text(), "kept");
    const std::string log = transcript();
    const std::size_t note =
        log.find("note| Attention error! | Report " + path + " could not be saved: ");
    ASSERT_NE(note, std::string::npos) << log;
    // Searched from the note onward: the name is asked for again after the failure.
    EXPECT_NE(log.find("pane|  Declare name of report (*.RPT): ", note), std::string::npos) << log;
    EXPECT_EQ(dir.read("other.RPT").empty(), cancelled);
  }
}

}  // namespace
}  // namespace qorm::store
