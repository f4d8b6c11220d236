// The import through the real driver manager and the SQLite ODBC driver: number columns, a
// database that another program holds, and data sources named with letters beyond ASCII.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "testing/odbc_sources.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "ui/ids.h"
#include "windows/external_data_import.h"
#include "windows/imported_bases_for_test.h"
#include "windows/odbc_access.h"

namespace qorm::windows {
namespace {

// Private data sources and a session whose import reaches them, with the command enabled as
// after a rule-base load.
struct SqliteImport {
  explicit SqliteImport(const std::string& answers) : sources(dir.path()), t(answers) {
    t.s.port.set_menu_enabled(ui::menu::kImportingAskableData, true);
  }
  // Runs the import and gives its transcript.
  std::string import() {
    t.transcript();
    dlg_wybor_bazy_Create(t.s);
    return t.transcript();
  }
  std::vector<std::string> facts() const { return declared_facts(t.s); }
  std::vector<std::string> arguments() const { return known_arguments(t.s); }

  testing::TempDir dir;
  testing::OdbcSources sources;
  testing::TestSession<Session> t;
};

// A CF written with a decimal comma in a REAL column, a fraction in an INTEGER column, numbers
// beyond INTEGER and SMALLINT: each arrives as the database holds it and follows the rules for
// text, a comma read as a point and a word that is no number passed over with its reason.
TEST(ExternalDataImportSqlite, NumberColumnsImportWhatTheDatabaseHolds) {
  SqliteImport i("button 1\nbutton 1\nbutton 1\n");
  std::string why;
  ASSERT_TRUE(i.sources.add(
      "patients", "patients.db",
      {"CREATE TABLE t (kind VARCHAR(20), name VARCHAR(20), cf REAL, i INTEGER, s SMALLINT)",
       "CREATE TABLE u (kind VARCHAR(20), name VARCHAR(20), value INTEGER)",
       "CREATE TABLE v (kind VARCHAR(20), name VARCHAR(20), value SMALLINT)",
       "CREATE TABLE w (kind BIT, name TINYINT, value DOUBLE)",
       "INSERT INTO t VALUES ('fact', 'fever', '0,8', 0, 0)",
       "INSERT INTO t VALUES ('argument_known', 'temperature', '38,5', 0, 0)",
       "INSERT INTO t VALUES ('fact', 'cough', 0.25, 0, 0)",
       "INSERT INTO t VALUES ('argument_known', 'weight', 'heavy', 0, 0)"},
      &why))
      << why;
  const std::string seen = i.import();
  EXPECT_EQ(i.facts(), (std::vector<std::string>{"fever=0.8", "cough=0.25"}));
  EXPECT_EQ(i.arguments(), std::vector<std::string>{"temperature=38.500000"});
  EXPECT_NE(seen.find("Rule Base:\\ncough  0.25\\nfever  0,8\\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("Row 4: argument_known  weight  heavy: the value is not a number"),
            std::string::npos)
      << seen;
}

// The kind, the name and the value in number columns, holding what fits the column's type and
// what does not: the summary shows each as it arrived.
TEST(ExternalDataImportSqlite, ANumberBeyondItsColumnsTypeIsNotTurnedIntoAnother) {
  const std::string text = "VARCHAR(20)";
  const struct {
    std::string kind, name, value, row, summary;
  } cases[] = {
      {text, text, "INTEGER", "'fact', 'x', 0.8", "Rule Base:\\nx  0.8\\nFollowing"},
      {text, text, "INTEGER", "'argument_known', 'y', 3000000000", "Base:\\ny = 3000000000 -> ok"},
      {text, text, "INTEGER", "'argument_known', 'y', -7", "Base:\\ny = -7 -> ok"},
      {text, text, "SMALLINT", "'argument_known', 'y', 70000", "Base:\\ny = 70000 -> ok"},
      {text, text, "TINYINT", "'argument_known', 'y', 300", "Base:\\ny = 300 -> ok"},
      {text, text, "TINYINT", "'argument_known', 'y', -5", "Base:\\ny = -5 -> ok"},
      {text, text, "BIT", "'fact', 'x', 0.8", "Rule Base:\\nx  0.8\\nFollowing"},
      {text, text, "BIT", "'argument_known', 'y', 2", "Base:\\ny = 2 -> ok"},
      {text, text, "DOUBLE", "'fact', 'x', '0,5'", "Rule Base:\\nx  0,5\\nFollowing"},
      {text, text, "FLOAT", "'argument_known', 'y', 1e300", "Base:\\ny = 1E+300 -> ok"},
      {text, text, "REAL", "'argument_known', 'y', '38,5'", "Base:\\ny = 38.5 -> ok"},
      {text, text, "BIGINT", "'fact', 'x', '0,5'", "Rule Base:\\nx  0,5\\nFollowing"},
      {text, text, "NUMERIC", "'argument_known', 'y', 12", "Base:\\ny = 12 -> ok"},
      {"INTEGER", "REAL", "SMALLINT", "'fact', 'b\xC3\xB3l', '0,5'",
       "Rule Base:\\nb\xF3l  0,5\\nFollowing"},
      {"BIT", "TINYINT", "DOUBLE", "'argument_known', 1.5, '1,5'", "Base:\\n1.5 = 1.5 -> ok"},
      // A text that begins with a point: "." alone, the missing value that statistics packages
      // write, and every other text that is no number arrive as held. SQLite keeps a text that
      // writes a number as that number in a number column: ".5" arrives as 0.5.
      {text, text, "BIGINT", "'argument_known', 'y', '.'", "y  .: the value is not a number"},
      {text, text, "BIGINT", "'fact', 'x', '.'", "x  .: the CF is not a number from -1 to 1"},
      {text, text, "BIGINT", "'fact', 'x', '.5'", "Rule Base:\\nx  0.5\\nFollowing"},
      {text, text, "BIGINT", "'argument_known', 'y', '.5'", "Base:\\ny = 0.5 -> ok"},
      {text, text, "BIGINT", "'argument_known', 'y', '-.5'", "Base:\\ny = -0.5 -> ok"},
      {text, text, "BIGINT", "'argument_known', 'y', '.e1'", "y  .e1: the value is not a number"},
      {text, text, "BIGINT", "'argument_known', 'y', '..'", "y  ..: the value is not a number"},
      {text, text, "BIGINT", "'fact', 'x', '. '", "x  . : the CF is not a number from -1 to 1"},
      {text, "BIGINT", "BIGINT", "'fact', '.abc', '.'", ".abc  .: the CF is not a number"},
      {text, "BIGINT", text, "'fact', '.abc', '1'", "Rule Base:\\n.abc  1\\nFollowing"},
      {"BIGINT", text, text, "'.', 'x', '1'", "No row of the table"},
      {text, text, "INTEGER", "'argument_known', 'y', '.'", "y  .: the value is not a number"},
      {text, text, "INTEGER", "'fact', 'x', '.5'", "Rule Base:\\nx  0.5\\nFollowing"},
      {text, "INTEGER", text, "'fact', '.', '1'", "Rule Base:\\n.  1\\nFollowing"},
      {text, text, "NUMERIC", "'argument_known', 'y', '.'", "y  .: the value is not a number"},
      {text, text, "NUMERIC", "'fact', 'x', '.5'", "Rule Base:\\nx  0.5\\nFollowing"},
      {text, text, "NUMERIC", "'argument_known', 'y', '.e1'", "y  .e1: the value is not a number"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SqliteImport i("button 1\nbutton 1\nbutton 1\n");
    const std::string source = "numbers" + std::to_string(++n);
    std::string why;
    ASSERT_TRUE(i.sources.add(
        source, source + ".db",
        {"CREATE TABLE t (kind " + c.kind + ", name " + c.name + ", value " + c.value + ")",
         "INSERT INTO t VALUES (" + c.row + ")"},
        &why))
        << why;
    const std::string seen = i.import();
    EXPECT_NE(seen.find(c.summary), std::string::npos) << c.value << ": " << c.row << "\n" << seen;
  }
}

// Another program's hold on the database that an import reads: it begins before the import, or
// when the import's call `begins_at` returns, and lets go when the `after`th of the import's calls
// that read the database returns from then on.
struct LetGo {
  std::string source{};
  std::string begins_at{};
  int after = 0;
  int calls = 0;
  std::unique_ptr<testing::HeldDatabase> hold{};
  std::string last{};  // the call after which it let go
};
LetGo let_go;

void called(const std::string& call) {
  if (!let_go.hold) {
    if (call == let_go.begins_at)
      let_go.hold = std::make_unique<testing::HeldDatabase>(let_go.source);
    return;
  }
  if (++let_go.calls != let_go.after) return;
  let_go.hold->let_go();
  let_go.last = call;
}

// The driver manager's calls that read the database, each counted as it returns.
odbc::Return connect_then(odbc::Handle connection, const std::u16string& source,
                          std::string* refusal) {
  const odbc::Return r = driver_manager().connect(connection, source, refusal);
  called("connect");
  return r;
}
odbc::Return tables_then(odbc::Handle statement, const std::string& qualifier) {
  const odbc::Return r = driver_manager().tables(statement, qualifier);
  called("tables");
  return r;
}
odbc::Return exec_direct_then(odbc::Handle statement, const std::string& text) {
  const odbc::Return r = driver_manager().exec_direct(statement, text);
  called(text);
  return r;
}
odbc::Return fetch_then(odbc::Handle statement) {
  const odbc::Return r = driver_manager().fetch(statement);
  called("fetch");
  return r;
}
odbc::Return get_data_then(odbc::Handle statement, int column, odbc::Kind kind, std::size_t room,
                           odbc::Datum* datum) {
  const odbc::Return r = driver_manager().get_data(statement, column, kind, room, datum);
  called("get_data");
  return r;
}

// The driver manager with a hold that lets go after the call `let_go` names.
OdbcDriver letting_go() {
  OdbcDriver d = driver_manager();
  d.connect = connect_then;
  d.tables = tables_then;
  d.exec_direct = exec_direct_then;
  d.fetch = fetch_then;
  d.get_data = get_data_then;
  return d;
}

// The note on a database that another program holds while its tables are listed.
std::string listing_held(const std::string& source) {
  return "dialog| External data sources | Choose external data source\\n" + source +
         " -> button 1\n"
         "note| Attention error! | The tables of the external data source " +
         source +
         " can not be listed:\\n[SQLite]database is locked (5) (ODBC error 8805)\\n\\nAnother "
         "program holds the database: close that program, or try again once it is done.\n";
}

// The note on a database that another program holds from the end of the listing on.
std::string reading_held(const std::string& source) {
  return "dialog| External data sources | Choose external data source\\n" + source +
         " -> button 1\n"
         "dialog| Data from external data source | Choose  data to be imported\\nt -> button 1\n"
         "pane| SELECT * FROM \"t\"\n"
         "note| Attention error! | The table t of the external data source " +
         source +
         " can not be read:\\n[SQLite]database is locked (5) (ODBC error 8805)\\n\\nNo data "
         "have been imported.\\nAnother program holds the database: close that program, or try "
         "again once it is done.\n";
}

// The longest an import may take for a database that another program holds: a few waits of a
// second each. The SQLite driver's own wait is 100 s at each step, and the hold lets go by itself
// after 30 s.
constexpr auto kHeldImport = std::chrono::seconds(15);

// Another program holds the database from before the import connects, or from the end of the
// listing on, and lets go at the end of any call of the import that reads the database, or never.
// The import either reads the table, when the hold has let go in time, or names the lock as the
// cause with what to do: never a database without tables, as the driver lists none, without a
// word, while the lock lasts. Each ends within seconds, not after the driver's own wait.
TEST(ExternalDataImportSqlite, ALockIsNamedAsTheCauseOnlyWhereItHeldAtTheEndOfTheWait) {
  const OdbcDriver driver = letting_go();
  const struct {
    const char* begins_at;
    std::string (*held)(const std::string& source);
  } phases[] = {{"", listing_held}, {"tables", reading_held}};
  bool read_after_listing_waited = false;
  int n = 0;
  for (const auto& phase : phases) {
    for (int after = 1;; ++after) {
      SqliteImport i("button 1\nbutton 1\nbutton 1\n");
      const std::string source = "clinic" + std::to_string(++n);
      ASSERT_TRUE(i.sources.add(source, source + ".db",
                                {"CREATE TABLE t (kind VARCHAR(20), name VARCHAR(20), value REAL)",
                                 "INSERT INTO t VALUES ('fact', 'fever', '0,8')"}));
      let_go = {.source = source, .begins_at = phase.begins_at, .after = after};
      if (let_go.begins_at.empty()) let_go.hold = std::make_unique<testing::HeldDatabase>(source);
      i.t.s.windows.odbc_driver = &driver;
      const auto start = std::chrono::steady_clock::now();
      const std::string seen = i.import();
      const std::string at =
          std::string(phase.begins_at) + " " + std::to_string(after) + " " + let_go.last;
      ASSERT_TRUE(let_go.hold && let_go.hold->held()) << at;
      ASSERT_LT(std::chrono::steady_clock::now() - start, kHeldImport) << at;
      const bool read = i.facts() == std::vector<std::string>{"fever=0.8"};
      EXPECT_TRUE(read || seen == phase.held(source)) << at << "\n" << seen;
      if (phase.begins_at[0] == '\0' && let_go.last == "tables") read_after_listing_waited = read;
      EXPECT_TRUE(i.t.s.windows.odbc_open_base.empty());
      EXPECT_TRUE(i.t.s.windows.baza.empty());
      // The import made fewer calls than `after`.
      const bool held_to_the_end = let_go.last.empty();
      let_go.hold.reset();
      if (held_to_the_end) {
        EXPECT_EQ(seen, phase.held(source)) << at;
        break;
      }
    }
  }
  EXPECT_TRUE(read_after_listing_waited);
}

// A data source that no connection string can name is connected through its settings, with the
// short wait too.
TEST(ExternalDataImportSqlite, ALockOnASourceNamedWithASemicolonIsNamedWithinSeconds) {
  SqliteImport i("button 1\n");
  const std::string source = "clinic; ward 2";
  ASSERT_TRUE(i.sources.add(source, "ward2.db",
                            {"CREATE TABLE t (kind VARCHAR(20), name VARCHAR(20), value REAL)"}));
  const testing::HeldDatabase hold(source);
  ASSERT_TRUE(hold.held());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(i.import(), listing_held(source));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kHeldImport);
}

// odbc.ini holds names in UTF-8, and unixODBC lists them a wide character to a byte: each is
// shown in code page 1250 as its UTF-8 says and connects to its own database. Names that differ
// only in letters code page 1250 lacks show alike.
TEST(ExternalDataImportSqlite, DataSourcesNamedWithPolishLettersAreShownInCodePage1250) {
  // In UTF-8 and in code page 1250: every Polish letter, the euro sign, and a Cyrillic letter.
  const std::string polish =
      "\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B"
      "\xC5\xBA\xC5\xBC\xC4\x84\xC4\x86\xC4\x98\xC5\x81\xC5\x83"
      "\xC3\x93\xC5\x9A\xC5\xB9\xC5\xBB";
  const std::string polish_1250 =
      "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1"
      "\xD3\x8C\x8F\xAF";
  const std::string zrodlo =
                        "\xC5\xBAr\xC3\xB3"
                        "d\xC5\x82o",
                    zrodlo_1250 =
                        "\x9Fr\xF3"
                        "d\xB3o";
  const std::string zrodlo2 =
                        "\xC5\xBCr\xC3\xB3"
                        "d\xC5\x82o",
                    zrodlo2_1250 =
                        "\xBFr\xF3"
                        "d\xB3o";
  const std::string euro = "przychodnia \xE2\x82\xAC", euro_1250 = "przychodnia \x80";
  const std::string zhe = "dane_\xD0\xB6";
  const struct {
    std::string name, shown;
  } sources[] = {{polish, polish_1250},
                 {zrodlo, zrodlo_1250},
                 {zrodlo2, zrodlo2_1250},
                 {euro, euro_1250},
                 {zhe, "dane_?"}};
  // The answers pick the second source of the list, sorted by the bytes of code page 1250, then
  // its only table.
  SqliteImport i("pick 2\nbutton 1\nbutton 1\n");
  int n = 0;
  for (const auto& source : sources) {
    const std::string table = "t" + std::to_string(++n);
    std::string why;
    ASSERT_TRUE(i.sources.add(
        source.name, table + ".db",
        {"CREATE TABLE " + table + " (kind VARCHAR(20), name VARCHAR(20), value VARCHAR(20))",
         "INSERT INTO " + table + " VALUES ('fact', 'from_" + table + "', '1')"},
        &why))
        << table << ": " << why;
  }
  const std::optional<std::vector<OdbcSourceName>> listed = odbc_getbasenamelist(i.t.s, nullptr);
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), std::size(sources));
  for (std::size_t k = 0; k < listed->size(); ++k) {
    EXPECT_EQ((*listed)[k].shown, sources[k].shown) << k;
    const std::optional<OdbcConnection> c = connect_base(i.t.s, (*listed)[k].wide, nullptr);
    ASSERT_TRUE(c) << k;
    const std::string table = "t" + std::to_string(k + 1);
    EXPECT_EQ(odbc_gettablenamelist(i.t.s, sources[k].shown, *c, nullptr),
              (std::vector<OdbcTableName>{{table, table}}))
        << k;
    odbc_shutdown(i.t.s);
    disconnect_base(i.t.s, *c);
  }
  const std::string seen = i.import();
  EXPECT_NE(seen.find("dialog| External data sources | Choose external data source\\ndane_?\\n" +
                      euro_1250 + "\\n" + zrodlo_1250 + "\\n" + polish_1250 + "\\n" + zrodlo2_1250 +
                      " -> pick 2\n"),
            std::string::npos)
      << seen;
  EXPECT_EQ(i.facts(), std::vector<std::string>{"from_t4=1"});
}

// Data source names of every shape: as long as unixODBC looks a name up (32 bytes) and a byte
// longer, counted in bytes of UTF-8 ("ł" is two); holding ";", which ends a value of a connection
// string, beginning with "{", which opens a value in braces, holding "}", "{" or "=" inside; with
// blanks at either end, which unixODBC drops from the names it lists. Each is shown as unixODBC
// lists it and connects to its own database, whatever its settings hold.
TEST(ExternalDataImportSqlite, DataSourcesOfEveryShapeOfNameConnectToTheirOwnDatabase) {
  std::string l16;  // 16 letters "ł", 32 bytes
  for (int k = 0; k < 16; ++k) l16 += "\xC5\x82";
  const std::string l16_1250(16, '\xB3');
  const std::string oddzial = "oddzia\xC5\x82", oddzial_1250 = "oddzia\xB3";
  const struct {
    std::string name, shown, database;
  } sources[] = {
      {std::string(32, 'a'), std::string(32, 'a'), "s1.db"},
      {std::string(33, 'b'), std::string(33, 'b'), "s2.db"},
      {l16, l16_1250, "s3.db"},
      {"c" + l16, "c" + l16_1250, "s4.db"},
      {"a;b", "a;b", "s5.db"},
      {"przychodnia; " + oddzial + " zaka\xC5\xBAny nr 2",
       "przychodnia; " + oddzial_1250 + " zaka\x9Fny nr 2", "s6.db"},
      {"przychodnia; " + oddzial + " nr 3", "przychodnia; " + oddzial_1250 + " nr 3", "s;7.db"},
      {"{klinika}", "{klinika}", "s8.db"},
      {"{klinika} i jej " + oddzial + " zaka\xC5\xBAny",
       "{klinika} i jej " + oddzial_1250 + " zaka\x9Fny", "s9.db"},
      {"x}y", "x}y", "s10.db"},
      {"x{y", "x{y", "s11.db"},
      {oddzial + " {zaka\xC5\xBAny} przychodni 2", oddzial_1250 + " {zaka\x9Fny} przychodni 2",
       "s12.db"},
      {"k=v", "k=v", "s13.db"},
      {oddzial + "=zaka\xC5\xBAny w przychodni nr 2",
       oddzial_1250 + "=zaka\x9Fny w przychodni nr 2", "s14.db"},
      {"Timeout=5", "Timeout=5", "s15.db"},
      {"x;Timeout=100000", "x;Timeout=100000", "s16.db"},
      {"x;y", "x;y", "s;17.db"},
      {" blanks at both ends ", "blanks at both ends", "s18.db"},
      {" blanks at both ends of a name over 32 bytes ",
       "blanks at both ends of a name over 32 bytes", "s19.db"},
  };
  SqliteImport i("");
  int n = 0;
  for (const auto& source : sources) {
    const std::string table = "t" + std::to_string(++n);
    std::string why;
    ASSERT_TRUE(i.sources.add(
        source.name, source.database,
        {"CREATE TABLE " + table + " (kind VARCHAR(20), name VARCHAR(20), value VARCHAR(20))"},
        &why))
        << source.shown << ": " << why;
  }
  const std::optional<std::vector<OdbcSourceName>> listed = odbc_getbasenamelist(i.t.s, nullptr);
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), std::size(sources));
  for (std::size_t k = 0; k < listed->size(); ++k) {
    EXPECT_EQ((*listed)[k].shown, sources[k].shown) << k;
    OdbcError why;
    const std::optional<OdbcConnection> c = connect_base(i.t.s, (*listed)[k].wide, &why);
    ASSERT_TRUE(c) << sources[k].shown << ": " << why.diagnostic;
    const std::string table = "t" + std::to_string(k + 1);
    EXPECT_EQ(odbc_gettablenamelist(i.t.s, sources[k].shown, *c, nullptr),
              (std::vector<OdbcTableName>{{table, table}}))
        << sources[k].shown;
    odbc_shutdown(i.t.s);
    disconnect_base(i.t.s, *c);
  }
}

// A name that unixODBC takes neither alone nor in a connection string, whose settings cannot stand
// in its place either, is refused before the driver is asked, with its cause and what to do.
TEST(ExternalDataImportSqlite, ALongNameThatNoWayCarriesIsRefusedWithItsCause) {
  SqliteImport i("button 1\ncancel\n");
  const std::string name = "przychodnia; oddzia\xC5\x82 zaka\xC5\xBAny nr 9";
  i.sources.add_unopened(name, "ward;9.db");
  EXPECT_EQ(i.import(),
            "dialog| External data sources | Choose external data source\\nprzychodnia; "
            "oddzia\xB3 zaka\x9Fny nr 9 -> button 1\n"
            "note| Attention error! | The external data source przychodnia; oddzia\xB3 zaka\x9Fny "
            "nr 9 can not be connected:\\nIts name is longer than 32 bytes and holds \";\", which "
            "unixODBC takes neither alone nor in a connection string, and its settings in "
            "odbc.ini cannot stand in place of the name, as its setting Database holds \";\" or "
            "begins with \"{\".\\n\\nRename the data source in the ODBC configuration (unixODBC's "
            "odbc.ini) to a name of at most 32 bytes, or choose another data source.\n"
            "dialog| External data sources | Choose external data source\\nprzychodnia; "
            "oddzia\xB3 zaka\x9Fny nr 9 -> cancel\n");
  EXPECT_FALSE(std::filesystem::exists(i.dir.path() / "ward;9.db"));
}

}  // namespace
}  // namespace qorm::windows
