// The import from an external data source over the fake driver: the dialogs, what the bases
// gain, what the user is told, and the handles left.
#include "windows/external_data_import.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/ids.h"
#include "windows/fake_odbc_for_test.h"
#include "windows/imported_bases_for_test.h"

namespace qorm::windows {
namespace {

using odbc::Kind;

// Three text columns in the order kind, name, value, the first three columns that the expected
// notes say the import reads; tests append a fourth column to show that columns after the third do
// not count.
const std::vector<std::pair<std::string, Kind>> kTextColumns = {
    {"kind", Kind::Text}, {"name", Kind::Text}, {"value", Kind::Text}};

// Builds the three text cells of one row in kind, name, value order; tests push more cells onto
// the returned vector when their table has more columns.
std::vector<FakeCell> row(std::string kind, std::string name, std::string value) {
  return {text(std::move(kind)), text(std::move(name)), text(std::move(value))};
}

// Wraps the tables in one source named "cases", the name that the expected dialog lines and notes
// quote.
FakeSource cases(std::vector<FakeTable> tables) {
  return {.name = "cases", .tables = std::move(tables)};
}

// Imports from `source` with `answers`, with the command enabled as after a rule-base load.
struct Import : FakeOdbcSession {
  // Runs the whole import inside construction, so each test only inspects the bases and the
  // transcript afterwards. The `answers` script is consumed by the dialogs in the order they
  // appear.
  Import(std::vector<FakeSource> sources, const std::string& answers,
         const std::function<void(Session&)>& loaded = {})
      : FakeOdbcSession(std::move(sources), answers) {
    // Runs before the command starts, so rules added here are already in the rule base that the
    // import checks rows against.
    if (loaded) loaded(t.s);
    t.s.port.set_menu_enabled(ui::menu::kImportingAskableData, true);
    // The transcript is read and dropped here, so what a test reads afterwards begins at the
    // source dialog; the full comparison in the first test depends on this.
    t.transcript();
    dlg_wybor_bazy_Create(t.s);
  }
  // Gives the facts as "name=CF" strings; the expected lists show a point where the source had a
  // comma ("0,8" gives "fever=0.8").
  std::vector<std::string> facts() const { return declared_facts(t.s); }
  // Gives the argument values as "name=value" strings with six decimals ("38,5" gives
  // "temperature=38.500000", "1e-300" gives "small=0.000000").
  std::vector<std::string> arguments() const { return known_arguments(t.s); }
};

// The expected first line of each choice dialog. "\\n" is a literal backslash-n, the way the
// transcript writes a line break inside one dialog, while a real "\n" ends each transcript entry.
const char* const kSources = "dialog| External data sources | Choose external data source\\n";
const char* const kTables =
    "dialog| Data from external data source | Choose  data to be imported\\n";

// Twelve data rows are read. Row 3's kind "Fact" is neither "fact" nor "argument_known", so that
// row is skipped without a line in the summary. Row 4 declares cough at 0.3, so row 9's cough at
// -1 conflicts with it. Row 10's " 1e3 " is read as 1000 despite its blanks. Row 11's "1,5" lies
// outside -1..1.
TEST(ExternalDataImport, AddsFactsAndArgumentValuesAndListsThemAndTheRowsPassedOver) {
  FakeTable table{.name = "Order lines", .columns = kTextColumns};
  // A fourth column is added to show that the import reads past any columns after the third.
  table.columns.push_back({"remark", Kind::Text});
  for (auto r : {row("fact", "fever", "0,8"), row("argument_known", "temperature", "38,5"),
                 row("Fact", "cough", "1"), row("fact", "cough", "0.3"), row("fact", "flu", "high"),
                 row("fact", "", "0.5"), row("argument_known", "weight", "heavy"),
                 row("argument_known", "age", "1,2,3"), row("fact", "cough", "-1"),
                 row("argument_known", "x", " 1e3 "), row("fact", "pain", "1,5")}) {
    // Fills the fourth column so every row matches the four declared columns.
    r.push_back(text("ignored"));
    table.rows.push_back(r);
  }
  // Row 12 has a null value cell; the summary quotes it as "<Error loading>" and gives "the value
  // is empty or cannot be read" as the reason.
  table.rows.push_back({text("fact"), text("chills"), null_cell(), text("")});
  // The source dialog lists "archive" before "cases", not in the order given, so "pick 2" selects
  // cases. The table dialog lists "facts" before "Order lines", so the second "pick 2" selects the
  // table with rows.
  Import i({cases({{.name = "facts"}, table}), {.name = "archive"}}, "pick 2\npick 2\n");
  // The base keeps facts in the order added (fever from row 1, cough from row 4). The summary
  // lists them alphabetically, with cough first.
  EXPECT_EQ(i.facts(), (std::vector<std::string>{"fever=0.8", "cough=0.3"}));
  // The summary quotes a value as the source held it ("x =  1e3 "), while the base holds the
  // parsed number.
  EXPECT_EQ(i.arguments(), (std::vector<std::string>{"temperature=38.500000", "x=1000.000000"}));
  // Row numbers in the summary count data rows from 1, as in "From row 1 to row 12". The summary
  // ends in "-> ok" without an answer of its own. After it, the command is greyed out; contrast
  // the test that closes the summary by its frame.
  EXPECT_EQ(i.t.transcript(),
            std::string(kSources) + "archive\\ncases -> pick 2\n" + kTables +
                "facts\\nOrder lines -> pick 2\n"
                "pane| SELECT * FROM \"Order lines\"\n"
                "pane| --> Data loading From row 1 to row 12 ...Done\n"
                "dialog| Imported facts inspection | Following facts have been imported to the "
                "Rule Base:\\ncough  0.3\\nfever  0,8\\nFollowing argument values "
                "have been imported to the Model Base:\\ntemperature = 38.5\\nx =  1e3 \\n"
                "Following rows have not been imported:\\n"
                "Row 5: fact  flu  high: the CF is not a number from -1 to 1\\n"
                "Row 6: fact    0.5: the name is empty or cannot be read\\n"
                "Row 7: argument_known  weight  heavy: the value is not a number\\n"
                "Row 8: argument_known  age  1,2,3: the value is not a number\\n"
                "Row 9: fact  cough  -1: the name is declared already with another CF\\n"
                "Row 11: fact  pain  1,5: the CF is not a number from -1 to 1\\n"
                "Row 12: fact  chills  <Error loading>: the value is empty or cannot be read"
                " -> ok\n"
                "menu| grey 10068\n");
  // Each of these per-import containers of the session's window state must be empty once the
  // import ends.
  EXPECT_TRUE(i.t.s.windows.faktdowyswietlenia.empty());
  EXPECT_TRUE(i.t.s.windows.argument_znanydowyswietlenia.empty());
  EXPECT_TRUE(i.t.s.windows.baza.empty());
  EXPECT_TRUE(i.t.s.windows.odbc_open_base.empty());
  EXPECT_TRUE(i.t.s.windows.odbc_buffer.empty());
  // Every ODBC handle that the import opened has been released.
  EXPECT_EQ(i.odbc.live_handles, 0);
  // The whole answer script was consumed, so no expected dialog was skipped.
  EXPECT_TRUE(i.t.script.done());
}

// 1e400 cannot be held as a real. That gives both a separate note and a line among the rows passed
// over, while the next row of the same table is still imported.
TEST(ExternalDataImport, AValueOutOfTheRangeOfRealsIsExplainedInANoteAndPassedOver) {
  Import i({cases({{.name = "t",
                    .columns = kTextColumns,
                    .rows = {row("argument_known", "huge", "1e400"),
                             row("argument_known", "tiny", "-2,5")}}})},
           "button 1\nbutton 1\n");
  // -2,5 is imported although it is negative: the -1..1 limit holds only for a fact's CF, not for
  // an argument value.
  EXPECT_EQ(i.arguments(), std::vector<std::string>{"tiny=-2.500000"});
  const std::string seen = i.t.transcript();
  // The note quotes the value as text and names the argument, since no number could be formed from
  // it.
  EXPECT_NE(seen.find("note| Attention error! | Error: 1030\\nThe value 1e400 of the argument "
                      "huge\\nis out of the range of real numbers"),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("Row 1: argument_known  huge  1e400: the value is out of the range of real "
                      "numbers"),
            std::string::npos)
      << seen;
}

// Rows that a rule-base file would be refused for are listed with their reason, not imported;
// so is an argument value too small for a real.
TEST(ExternalDataImport, RowsTheRuleBaseWouldRefuseAreListedAndNotImported) {
  // Walked against the two rules loaded below. Row 1 declares fever. Row 2 is rule 1's conclusion,
  // and row 3 is "No condition", so both are refused. Row 4's nfever is fever's negation and is
  // refused. Row 5's "0.80" equals fever's 0,8, so it is kept as a second fact. Row 6's 0.3
  // conflicts. Row 7's nchills is declared, so row 8's chills is its negation and is refused. Row
  // 9 is not in any rule and is still imported.
  FakeTable table{.name = "t", .columns = kTextColumns};
  table.rows = {row("fact", "fever", "0,8"),
                row("fact", "flu", "1"),
                row("fact", "No condition", "1"),
                row("fact", "nfever", "-0.8"),
                row("fact", "fever", "0.80"),
                row("fact", "fever", "0.3"),
                row("fact", "nchills", "1"),
                row("fact", "chills", "1"),
                row("fact", "elsewhere", "1"),
                row("argument_known", "fever", "3"),
                row("argument_known", "nchills", "3"),
                row("argument_known", "tiny", "1e-400"),
                row("argument_known", "small", "1e-300"),
                row("argument_known", "zero", "0e-400")};
  // Rule 1 concludes flu from fever and nchills; rule 2 concludes rest from flu and "No
  // condition". These names decide which rows are conditions, conclusions or negations.
  Import i({cases({table})}, "button 1\nbutton 1\n", [](Session& s) {
    s.store.rule.add({1, "flu", {"fever", "nchills"}, 1, "0.9"});
    s.store.rule.add({2, "rest", {"flu", "No condition"}, 1, "0.8"});
  });
  // fever appears twice because rows 1 and 5 have CFs of equal value written differently; each
  // keeps its own text.
  EXPECT_EQ(i.facts(),
            (std::vector<std::string>{"fever=0.8", "fever=0.80", "nchills=1", "elsewhere=1"}));
  // 1e-300 is a real and is accepted although it prints as zero; 0e-400 is exactly zero and is not
  // out of range, unlike 1e-400 in row 12.
  EXPECT_EQ(i.arguments(), (std::vector<std::string>{"small=0.000000", "zero=0.000000"}));
  const std::string seen = i.t.transcript();
  EXPECT_NE(seen.find("note| Attention error! | Error: 1030\\nThe value 1e-400 of the argument "
                      "tiny\\nis out of the range of real numbers"),
            std::string::npos)
      << seen;
  // The negation rule works both ways in these rows: "nfever" is refused after "fever", and
  // "chills" is refused after "nchills".
  EXPECT_NE(seen.find("Following rows have not been imported:\\n"
                      "Row 2: fact  flu  1: the name is a rule's conclusion or \"No condition\", "
                      "not an askable condition\\n"
                      "Row 3: fact  No condition  1: the name is a rule's conclusion or \"No "
                      "condition\", not an askable condition\\n"
                      "Row 4: fact  nfever  -0.8: its negation is declared already\\n"
                      "Row 6: fact  fever  0.3: the name is declared already with another CF\\n"
                      "Row 8: fact  chills  1: its negation is declared already\\n"
                      "Row 10: argument_known  fever  3: the name is a condition of the rules, "
                      "not an argument\\n"
                      "Row 11: argument_known  nchills  3: the name is a condition of the rules, "
                      "not an argument\\n"
                      "Row 12: argument_known  tiny  1e-400: the value is out of the range of "
                      "real numbers -> ok\n"),
            std::string::npos)
      << seen;
}

// A NUL byte in the kind, the name or the value, at its start, in its middle, at its end, or in
// a later piece of a long text, passes the row over with its reason: nothing is cut at it.
TEST(ExternalDataImport, ARowWithANulByteInACellIsListedWithItsReason) {
  // A one-byte string holding NUL, built with a count so the byte is not lost as a terminator.
  const std::string nul(1, '\0');
  // 150 letters come before the NUL, so it sits beyond the first 80 characters that the summary
  // quotes.
  const std::string long_name = std::string(150, 'a') + nul + "b";
  FakeTable table{.name = "t", .columns = kTextColumns};
  // Row 9 has the kind "patient", so it is skipped before its name is examined and gets no line
  // even with a NUL in the name. Row 10 is the only clean fact and the only row imported.
  table.rows = {row("fact", "fever" + nul + "xyx", "0,8"),
                row("fact", "cough", "0.8" + nul + "123"),
                row("fact" + nul, "chills", "1"),
                row(nul + "argument_known", "weight", "70"),
                row("argument_known", nul + "weight", "70"),
                row("argument_known", "temperature", "38,5" + nul),
                row("fact", long_name, "1"),
                row("fact", "pain", "0," + std::string(120, '5') + nul),
                row("patient", "Sm" + nul + "ith", "J."),
                row("fact", "rash", "1")};
  Import i({cases({table})}, "button 1\nbutton 1\n");
  EXPECT_EQ(i.facts(), std::vector<std::string>{"rash=1"});
  EXPECT_TRUE(i.arguments().empty());
  const std::string repair =
      " holds a NUL byte (character code 0); remove it in the external "
      "data source\\n";
  const std::string seen = i.t.transcript();
  // The NUL is shown as "?" and the text after it is still quoted ("fever?xyx"), so nothing is cut
  // at the byte. Rows 7 and 8 are quoted to 80 characters ("0," plus 78 fives) followed by the
  // ellipsis byte.
  EXPECT_NE(seen.find("Following rows have not been imported:\\n"
                      "Row 1: fact  fever?xyx  0,8: the name" +
                      repair + "Row 2: fact  cough  0.8?123: the value" + repair +
                      "Row 3: fact?  chills  1: the kind" + repair +
                      "Row 4: ?argument_known  weight  70: the kind" + repair +
                      "Row 5: argument_known  ?weight  70: the name" + repair +
                      "Row 6: argument_known  temperature  38,5?: the value" + repair +
                      "Row 7: fact  " + std::string(80, 'a') + "\x85  1: the name" + repair +
                      "Row 8: fact  pain  0," + std::string(78, '5') + "\x85: the value" +
                      repair.substr(0, repair.size() - 2) + " -> ok\n"),
            std::string::npos)
      << seen;
}

// A value of megabytes is quoted cut in the note of an argument out of range, in the summary and
// in the rows passed over; the fact or argument value keeps it whole. Values of usual length are
// shown whole.
TEST(ExternalDataImport, LongValuesAreQuotedCutInEveryNoteAndDialogLine) {
  // 2 << 20 is 2,097,152, so each of these texts is over two megabytes.
  const std::string huge = "1" + std::string(2 << 20, '0');
  // A valid CF and argument value followed by two megabytes of blanks: trailing blanks are
  // accepted, and weight is imported as 0.5.
  const std::string valid = "0,5" + std::string(2 << 20, ' ');
  const std::string name(200, 'n');
  const std::string kind(2 << 20, 'k');
  FakeTable table{.name = "t", .columns = kTextColumns};
  // Row 4's kind of two megabytes of 'k' is neither "fact" nor "argument_known". Row 5 appends an
  // "x" to the blanks, so its CF no longer parses.
  table.rows = {row("argument_known", "pressure", huge), row("argument_known", "weight", valid),
                row("fact", name, valid), row(kind, "x", "1"), row("fact", "fever", valid + "x")};
  Import i({cases({table})}, "button 1\nbutton 1\n");
  ASSERT_EQ(i.t.s.store.argument_known.size(), 1u);
  EXPECT_EQ(i.t.s.store.argument_known.first()->value, 0.5);
  ASSERT_EQ(i.t.s.store.fact.size(), 1u);
  EXPECT_EQ(i.t.s.store.fact.first()->name, name);
  // The stored CF keeps all of its blanks; only the quoted text is cut.
  EXPECT_EQ(i.t.s.store.fact.first()->cf.size(), valid.size());
  const std::string seen = i.t.transcript();
  // Megabyte inputs must not reach the transcript: the whole text stays under 3000 bytes.
  EXPECT_LT(seen.size(), 3000u);
  const std::string ellipsis = "\x85";
  const std::string blanks(77, ' ');
  // Each quote keeps 80 characters and then the ellipsis: "1" plus 79 zeros, 80 n's, and "0,5"
  // plus 77 blanks.
  for (const std::string& shown :
       {"note| Attention error! | Error: 1030\\nThe value 1" + std::string(79, '0') + ellipsis +
            " of the argument pressure\\nis out of the range of real numbers",
        std::string(80, 'n') + ellipsis + "  0,5" + blanks + ellipsis + "\\n",
        "weight = 0.5" + blanks + ellipsis + "\\n",
        "Row 1: argument_known  pressure  1" + std::string(79, '0') + ellipsis +
            ": the value is out of the range of real numbers\\n",
        "Row 5: fact  fever  0,5" + blanks + ellipsis + ": the CF is not a number from -1 to 1"})
    EXPECT_NE(seen.find(shown), std::string::npos) << shown << "\n" << seen.substr(0, 3000);
}

// A fixed-width column delivers its text padded with blanks: a padded name is another name, and
// keeps its blanks in the base and, up to the width quoted, in the summary.
TEST(ExternalDataImport, ANamePaddedWithBlanksKeepsThem) {
  // 40 and 100 characters long, as fixed-width columns of those widths would deliver them.
  const std::string char40 = "fever" + std::string(35, ' ');
  const std::string char100 = "cough" + std::string(95, ' ');
  Import i({cases({{.name = "t",
                    .columns = kTextColumns,
                    .rows = {row("fact", char40, "0,8"), row("fact", char100, "1")}}})},
           "button 1\nbutton 1\n");
  // The blanks stay in the stored names, so "fever" and "cough" unpadded would be different facts.
  EXPECT_EQ(i.facts(), (std::vector<std::string>{char40 + "=0.8", char100 + "=1"}));
  const std::string seen = i.t.transcript();
  // The 100-character name is cut to 80 characters (cough plus 75 blanks) with the ellipsis, while
  // the 40-character name is shown whole with its blanks. Padded cough sorts before padded fever.
  EXPECT_NE(
      seen.find("Rule Base:\\ncough" + std::string(75, ' ') + "\x85  1\\n" + char40 + "  0,8\\n"),
      std::string::npos)
      << seen;
}

// A text column declared longer than a character column may be (TEXT, or VARCHAR beyond 255,
// which the driver reports as a long text) is not read: the note names it as the cause and says
// how to declare it, and so does each row it makes unusable. Columns after the third do not count.
TEST(ExternalDataImport, ALongTextColumnIsNamedAsTheCauseWithWhatToDo) {
  // Builds a table whose column kinds are given by `kinds`, naming at most four columns. Row 2's
  // kind "patient" makes it skipped, so only rows 1 and 3 can appear among rows passed over.
  const auto table = [](std::vector<Kind> kinds) {
    FakeTable t{.name = "t"};
    const char* names[] = {"kind", "name", "value", "remark"};
    for (std::size_t i = 0; i < kinds.size(); ++i) t.columns.push_back({names[i], kinds[i]});
    for (auto r : {row("fact", "fever", "0,8"), row("patient", "Smith", "J."),
                   row("argument_known", "temperature", "38,5")}) {
      // The fourth cell is added only when a fourth column exists, to keep each row matching the
      // columns.
      if (kinds.size() > 3) r.push_back(text("a remark"));
      t.rows.push_back(r);
    }
    return t;
  };
  const std::string must =
      "\\nThe first three columns of each row must hold, as text, the kind (\"fact\" or "
      "\"argument_known\"), the name and the value.\\n";
  const std::string declare_it =
      "Declare it a character column of at most 255 characters, such as VARCHAR(255), in the "
      "external data source.";
  const std::string value_reason =
      ": the value is a long text, which is not read: declare the third column a character "
      "column of at most 255 characters, such as VARCHAR(255), in the external data source";
  // Each shape pairs a table with text its transcript must contain. When the kind column is a long
  // text, no row can be classified, so only the note appears. When the value or the name is a long
  // text, the note also lists each fact or argument row it makes unusable.
  const struct {
    const char* shape;
    FakeTable table;
    std::string shown;
  } shapes[] = {
      {"three TEXT columns", table({Kind::LongText, Kind::LongText, Kind::LongText}),
       "note| Attention! | No data to be imported from external sources!\\n\\nThe first, "
       "second and third columns of the table t are long texts, which are not read." +
           must +
           "Declare them character columns of at most 255 characters, such as VARCHAR(255), in "
           "the external data source.\n"},
      {"the kind a long text", table({Kind::LongText, Kind::Text, Kind::Text}),
       "note| Attention! | No data to be imported from external sources!\\n\\nThe first column "
       "of the table t is a long text, which is not read." +
           must + declare_it + "\n"},
      {"the value a long text", table({Kind::Text, Kind::Text, Kind::LongText}),
       "The third column of the table t is a long text, which is not read." + must + declare_it +
           "\\n\\nRows passed over:\\nRow 1: fact  fever  " + value_reason +
           "\\nRow 3: argument_known  temperature  " + value_reason + "\n"},
      {"the name and the value long texts", table({Kind::Text, Kind::LongText, Kind::LongText}),
       "The second and third columns of the table t are long texts, which are not read." + must +
           "Declare them character columns of at most 255 characters, such as VARCHAR(255), in "
           "the external data source.\\n\\nRows passed over:\\nRow 1: fact    : the name and the "
           "value are long texts, which are not read: declare the second and third columns "
           "character columns of at most 255 characters, such as VARCHAR(255), in the external "
           "data source\\nRow 3: "},
      {"a long text after the third column",
       table({Kind::Text, Kind::Text, Kind::Text, Kind::LongText}),
       "Following facts have been imported to the Rule Base:\\nfever  0,8\\nFollowing argument "
       "values have been imported to the Model Base:\\ntemperature = 38.5 -> ok\n"},
  };
  // Each shape runs in a fresh Import, and its label is printed when the search fails.
  for (const auto& c : shapes) {
    Import i({cases({c.table})}, "button 1\nbutton 1\n");
    const std::string seen = i.t.transcript();
    EXPECT_NE(seen.find(c.shown), std::string::npos) << c.shape << "\n" << seen;
  }
}

// Text arrives in code page 1250. A kind, name or value holding a character the code page lacks
// (Cyrillic, CJK, an emoji) is not turned into another name: its row is passed over with its
// reason, shown with "?" in the character's place. A quoted value is cut after a whole character.
TEST(ExternalDataImport, TextArrivesInCodePage1250AndACharacterItLacksPassesTheRowOver) {
  // Letters as the data source holds them, in UTF-8, and in code page 1250.
  const std::string a_ogonek = "\xC4\x85", a_ogonek_1250 = "\xB9";
  // The code comments name each letter; each is given in UTF-8 for the data source and in code
  // page 1250 for what the bases should hold.
  const std::string s_acute = "\xC5\x9B", s_acute_1250 = "\x9C";
  const std::string capital_s_acute = "\xC5\x9A", capital_s_acute_1250 = "\x8C";
  const std::string capital_l_stroke = "\xC5\x81", capital_l_stroke_1250 = "\xA3";
  const std::string o_acute = "\xC3\xB3", o_acute_1250 = "\xF3";
  const std::string z_acute = "\xC5\xBA", z_acute_1250 = "\x9F";
  const std::string cyrillic_a = "\xD0\xB0", zhar = "\xD0\xB6\xD0\xB0\xD1\x80";
  const std::string han = "\xE6\xBC\xA2", emoji = "\xF0\x9F\x98\x80";
  FakeTable table{.name = "t", .columns = kTextColumns};
  // Rows 1 to 3 convert letter by letter into code page 1250 and are imported. Rows 4 to 7 hold
  // characters that code page 1250 lacks, in the kind, the name, the value and the name again. Row
  // 8 puts a two-byte UTF-8 letter at the 80th character, where the quote is cut.
  table.rows = {
      row("fact", "gor" + a_ogonek + "czka", "0,8"),
      row("fact", capital_s_acute + "rednia_" + capital_l_stroke + o_acute + "d" + z_acute, "1"),
      row("argument_known", "ci" + s_acute + "nienie", "1013,5"),
      row("f" + cyrillic_a + "ct", "fever", "1"),
      row("fact", zhar, "1"),
      row("fact", "rash", "0,5" + han),
      row("argument_known", "x" + emoji, "3"),
      row("fact", std::string(79, 'a') + s_acute + "bc", "0,4")};
  Import i({cases({table})}, "button 1\nbutton 1\n");
  // The stored names are the code page 1250 bytes, not the UTF-8 the source gave.
  EXPECT_EQ(i.facts(),
            (std::vector<std::string>{"gor" + a_ogonek_1250 + "czka=0.8",
                                      capital_s_acute_1250 + "rednia_" + capital_l_stroke_1250 +
                                          o_acute_1250 + "d" + z_acute_1250 + "=1",
                                      std::string(79, 'a') + s_acute_1250 + "bc=0.4"}));
  EXPECT_EQ(i.arguments(), std::vector<std::string>{"ci" + s_acute_1250 + "nienie=1013.500000"});
  const std::string lacks =
      " holds a character that code page 1250 lacks (shown as \"?\"); replace it with a character "
      "of code page 1250 in the external data source";
  const std::string seen = i.t.transcript();
  // The quote of row 8 keeps the whole ś as the 80th character before the ellipsis. The summary
  // lists that row ahead of gorączka.
  EXPECT_NE(seen.find("Rule Base:\\n" + std::string(79, 'a') + s_acute_1250 + "\x85  0,4\\ngor" +
                      a_ogonek_1250 + "czka  0,8\\n"),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("Following rows have not been imported:\\nRow 4: f?ct  fever  1: the kind" +
                      lacks + "\\nRow 5: fact  ???  1: the name" + lacks +
                      "\\nRow 6: fact  rash  0,5?: the value" + lacks +
                      "\\nRow 7: argument_known  x?  3: the name" + lacks + " -> ok\n"),
            std::string::npos)
      << seen;
}

// Names of data sources and tables arrive in code page 1250 too. A name with a character the code
// page lacks is shown with "?" and still opened by its own name; a choice that stands for several
// names alike is explained, and another may be chosen. A driver that gives no wide text has its
// bytes taken as they come.
TEST(ExternalDataImport, NamesBeyondCodePage1250AreShownWithAStandInAndOpenedByTheirOwnName) {
  const std::string a_ogonek = "\xC4\x85", a_ogonek_1250 = "\xB9";
  const std::string o_acute = "\xC3\xB3", o_acute_1250 = "\xF3";
  const std::string zhe = "\xD0\xB6", shcha = "\xD1\x89", han = "\xE6\xBC\xA2";
  // Builds a table with one importable fact, so whichever table is finally opened yields
  // fever=0.8.
  const auto one_row = [](std::string name) {
    return FakeTable{
        .name = std::move(name), .columns = kTextColumns, .rows = {row("fact", "fever", "0,8")}};
  };
  // The first two table names differ only in a Cyrillic letter, so both show as "?ar". Picking the
  // first one brings the note and the table list again, and "pick 3" then opens the third table.
  Import i({{.name = "dane_" + zhe,
             .tables = {one_row(zhe + "ar"), one_row(shcha + "ar"),
                        one_row("gor" + a_ogonek + "czka_" + han)}},
            {.name = "krak" + o_acute + "w"}},
           "pick 1\npick 1\npick 3\n");
  EXPECT_EQ(i.facts(), std::vector<std::string>{"fever=0.8"});
  // The query actually run uses the table's own UTF-8 name, while the pane shows its code page
  // 1250 form with "?".
  EXPECT_EQ(i.odbc.executed,
            std::vector<std::string>{"SELECT * FROM \"gor" + a_ogonek + "czka_" + han + "\""});
  const std::string tables = std::string(kTables) + "?ar\\n?ar\\ngor" + a_ogonek_1250 + "czka_?";
  const std::string seen = i.t.transcript();
  EXPECT_NE(
      seen.find(std::string(kSources) + "dane_?\\nkrak" + o_acute_1250 + "w -> pick 1\n" + tables +
                " -> pick 1\n"
                "note| Attention! | The name ?ar stands for 2 tables of the external data "
                "source dane_?: the characters of their names that code page 1250 lacks are "
                "shown as \"?\".\\n\\nRename the tables in the external data source so that "
                "their names differ in code page 1250, or choose another table.\n" +
                tables + " -> pick 3\npane| SELECT * FROM \"gor" + a_ogonek_1250 + "czka_?\"\n"),
      std::string::npos)
      << seen;

  // Two source names alike as "dane_?": picking the first brings the note and the list again,
  // "pick 3" opens kraków, and "button 1" takes its single table.
  Import sources_alike({{.name = "dane_" + zhe},
                        {.name = "dane_" + shcha},
                        {.name = "krak" + o_acute + "w", .tables = {one_row("t")}}},
                       "pick 1\npick 3\nbutton 1\n");
  EXPECT_EQ(sources_alike.facts(), std::vector<std::string>{"fever=0.8"});
  const std::string sources = std::string(kSources) + "dane_?\\ndane_?\\nkrak" + o_acute_1250 + "w";
  EXPECT_NE(sources_alike.t.transcript().find(
                sources +
                " -> pick 1\n"
                "note| Attention! | The name dane_? stands for 2 external data sources: the "
                "characters of their names that code page 1250 lacks are shown as \"?\".\\n\\n"
                "Rename the data sources in the ODBC configuration so that their names differ in "
                "code page 1250, or choose another data source.\n" +
                sources + " -> pick 3\n"),
            std::string::npos)
      << sources_alike.t.transcript();

  // With wide_text false, the name's UTF-8 bytes reach the query and the pane unchanged, with no
  // conversion into code page 1250.
  Import narrow({{.name = "krak" + o_acute + "w",
                  .wide_text = false,
                  .tables = {one_row("gor" + a_ogonek + "czka")}}},
                "button 1\nbutton 1\n");
  EXPECT_EQ(narrow.facts(), std::vector<std::string>{"fever=0.8"});
  EXPECT_NE(narrow.t.transcript().find("pane| SELECT * FROM \"gor" + a_ogonek + "czka\"\n"),
            std::string::npos)
      << narrow.t.transcript();
}

// The third answer closes the summary by its frame. The fact is still added, but the command is
// left enabled instead of greyed as after "ok".
TEST(ExternalDataImport, TheSummaryClosedByItsFrameLeavesTheCommandEnabled) {
  Import i({cases({{.name = "t", .columns = kTextColumns, .rows = {row("fact", "a", "1")}}})},
           "button 1\nbutton 1\ncancel\n");
  EXPECT_EQ(i.facts(), std::vector<std::string>{"a=1"});
  EXPECT_TRUE(i.t.s.port.menu_enabled(ui::menu::kImportingAskableData));
  EXPECT_TRUE(i.t.script.done());
}

TEST(ExternalDataImport, ARefusedSourceIsExplainedAndAnotherMayBePicked) {
  // The refusing source comes first, so "pick 1" reaches the refusal note and "pick 2" then picks
  // cases from the list shown again.
  Import i({{.name = "broken", .refuses = true},
            cases({{.name = "t", .columns = kTextColumns, .rows = {row("fact", "a", "1")}}})},
           "pick 1\npick 2\nbutton 1\n");
  EXPECT_EQ(i.facts(), std::vector<std::string>{"a=1"});
  const std::string seen = i.t.transcript();
  EXPECT_NE(seen.find(std::string(kSources) +
                      "broken\\ncases -> pick 1\n"
                      "note| Attention error! | The external data source broken refuses the "
                      "connection:\\nconnect failed (ODBC error 8805)\\n\\nCheck the driver and "
                      "the database of the data source in the ODBC configuration, or choose "
                      "another data source.\n" +
                      kSources + "broken\\ncases -> pick 2\n"),
            std::string::npos)
      << seen;
  // The handles of the refused connection are released too, not only those of the successful one.
  EXPECT_EQ(i.odbc.live_handles, 0);
}

// Every fault of the data source or of its table gives one note, adds nothing, leaves the
// command enabled and releases every handle.
TEST(ExternalDataImport, BadInputGivesAClearNoteAndAddsNothing) {
  // Kinds are not trimmed: both a trailing-blank kind and a leading-blank kind fail to match
  // "fact", so no row names a fact.
  FakeTable padded{.name = "t",
                   .columns = kTextColumns,
                   .rows = {row("fact      ", "a", "1"), row(" fact", "b", "1")}};
  // failing_fetch makes reading this table fail. The expected note says no data have been
  // imported, and the checks below require both bases to be empty.
  FakeTable broken_fetch{.name = "t",
                         .columns = kTextColumns,
                         .rows = {row("fact", "a", "1"), row("fact", "b", "1")},
                         .failing_fetch = 2};
  // Only the name column is a long text, so the note lists row 1 with an empty name and no rows
  // are imported.
  FakeTable long_texts{
      .name = "t",
      .columns = {{"kind", Kind::Text}, {"name", Kind::LongText}, {"value", Kind::Text}},
      .rows = {row("fact", "a", "1")}};
  // Each case pairs its sources and answer script with the one note expected; no_environment makes
  // the listing of sources fail before any dialog.
  const struct {
    const char* name;
    std::vector<FakeSource> sources;
    bool no_environment;
    const char* answers;
    const char* note;
  } cases_[] = {
      {"no source",
       {},
       false,
       "",
       "note| Attention! | No external data source has been configured!\\n\\nConfigure an ODBC "
       "data source (in unixODBC's odbc.ini, for example with the odbcinst tool) and choose "
       "this option again.\n"},
      {"no driver manager",
       {cases({})},
       true,
       "",
       "note| Attention error! | The external data sources can not be listed:\\n(ODBC error "
       "8805)\\n\\nCheck the ODBC configuration (unixODBC's odbcinst.ini and odbc.ini).\n"},
      {"refused, then closed",
       {{.name = "broken", .refuses = true}},
       false,
       "button 1\ncancel\n",
       "note| Attention error! | The external data source broken refuses the connection:\\n"
       "connect failed (ODBC error 8805)\\n\\nCheck the driver and the database of the data "
       "source in the ODBC configuration, or choose another data source.\n"},
      {"listing fails",
       {{.name = "cases", .listing_fails = true}},
       false,
       "button 1\n",
       "note| Attention error! | The tables of the external data source cases can not be "
       "listed:\\nfile is not a database (ODBC error 8805)\\n\\nRepair what the driver names, "
       "in the database of the data source or in its ODBC configuration, and choose this option "
       "again.\n"},
      {"no table",
       {cases({})},
       false,
       "button 1\n",
       "note| Attention! | The external data source cases holds no table!\\n\\nCheck that the "
       "database of the data source is there and is a database of its driver.\n"},
      {"two columns",
       {cases({{.name = "t",
                .columns = {{"kind", Kind::Text}, {"name", Kind::Text}},
                .rows = {{text("fact"), text("a")}}}})},
       false,
       "button 1\nbutton 1\n",
       "note| Attention! | No data to be imported from external sources!\\n\\nThe table t has 2 "
       "column(s). The first three columns of a table to be imported hold the kind (\"fact\" or "
       "\"argument_known\"), the name and the value.\n"},
      {"empty table",
       {cases({{.name = "t", .columns = kTextColumns}})},
       false,
       "button 1\nbutton 1\n",
       "note| Attention! | No data to be imported from external sources!\\n\\nThe table t has no "
       "rows.\n"},
      {"empty table of a long name",
       {cases({{.name = std::string(100, 't'), .columns = kTextColumns}})},
       false,
       "button 1\nbutton 1\n",
       "The table tttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt"
       "\x85 has no rows.\n"},
      {"padded kind",
       {cases({padded})},
       false,
       "button 1\nbutton 1\n",
       "note| Attention! | No data to be imported from external sources!\\n\\nNo row of the table "
       "t names a fact or an argument value.\\nThe first three columns of each row must hold, as "
       "text, the kind (\"fact\" or \"argument_known\"), the name and the value.\n"},
      {"a long-text column",
       {cases({long_texts})},
       false,
       "button 1\nbutton 1\n",
       "note| Attention! | No data to be imported from external sources!\\n\\nThe second "
       "column of the table t is a long text, which is not read.\\nThe first three columns of "
       "each row must hold, as text, the kind (\"fact\" or \"argument_known\"), the name and the "
       "value.\\nDeclare it a character column of at most 255 characters, such as VARCHAR(255), "
       "in the external data source.\\n\\nRows passed over:\\nRow 1: fact    1: the name is a "
       "long text, which is not read: declare the second column a character column of at most "
       "255 characters, such as VARCHAR(255), in the external data source\n"},
      {"a database another program holds",
       {{.name = "cases", .busy = true, .tables = {{.name = "t", .columns = kTextColumns}}}},
       false,
       "button 1\nbutton 1\n",
       "note| Attention error! | The table t of the external data source cases can not be "
       "read:\\ndatabase is locked (ODBC error 8805)\\n\\nNo data have been imported.\\nAnother "
       "program holds the database: close that program, or try again once it is done.\n"},
      {"failing fetch",
       {cases({broken_fetch})},
       false,
       "button 1\nbutton 1\n",
       "note| Attention error! | The table t of the external data source cases can not be "
       "read:\\ndisk I/O error (ODBC error 8805)\\n\\nNo data have been imported.\n"},
  };
  // This loop builds FakeOdbcSession directly instead of Import, because Import runs the command
  // in its constructor, before no_environment could be set.
  for (const auto& c : cases_) {
    FakeOdbcSession f(c.sources, c.answers);
    f.odbc.no_environment = c.no_environment;
    f.t.s.port.set_menu_enabled(ui::menu::kImportingAskableData, true);
    dlg_wybor_bazy_Create(f.t.s);
    const std::string seen = f.t.transcript();
    EXPECT_NE(seen.find(c.note), std::string::npos) << c.name << "\n" << seen;
    // The first and last "note|" being at the same position, together with the check above, means
    // exactly one note was shown.
    EXPECT_EQ(seen.find("note|"), seen.rfind("note|")) << c.name << "\n" << seen;
    EXPECT_TRUE(f.t.s.store.fact.empty()) << c.name;
    EXPECT_TRUE(f.t.s.store.argument_known.empty()) << c.name;
    EXPECT_TRUE(f.t.s.port.menu_enabled(ui::menu::kImportingAskableData)) << c.name;
    EXPECT_EQ(f.odbc.live_handles, 0) << c.name;
    EXPECT_TRUE(f.t.script.done()) << c.name;
  }
}

TEST(ExternalDataImport, ClosingEitherChoiceByItsFrameImportsNothing) {
  // "cancel" closes the source dialog; "button 1\ncancel" takes the source and closes the table
  // dialog. Neither may run a query or leave a handle open.
  for (const char* answers : {"cancel\n", "button 1\ncancel\n"}) {
    Import i({cases({{.name = "t", .columns = kTextColumns, .rows = {row("fact", "a", "1")}}})},
             answers);
    EXPECT_TRUE(i.facts().empty()) << answers;
    EXPECT_EQ(i.odbc.live_handles, 0) << answers;
    EXPECT_TRUE(i.odbc.executed.empty()) << answers;
    EXPECT_TRUE(i.t.script.done()) << answers;
  }
}

}  // namespace
}  // namespace qorm::windows
