// The ODBC access layer through the real driver manager and the SQLite ODBC driver, on private
// data sources in a temporary folder.
#include <gtest/gtest.h>

#include <chrono>

#include "testing/odbc_sources.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "windows/odbc_access.h"

namespace qorm::windows {
namespace {

struct Sqlite {
  Sqlite() : sources(dir.path()) {}

  testing::TempDir dir;
  testing::OdbcSources sources;
  testing::TestSession<Session> t;
};

TEST(OdbcSqlite, ListsSourcesAndTablesAndReadsEveryRowOfATableWithABlankInItsName) {
  Sqlite q;
  std::string why;
  ASSERT_TRUE(q.sources.add(
      "cases", "cases.db",
      {"CREATE TABLE \"case data\" (kind VARCHAR(20), name VARCHAR(200), value VARCHAR(20), "
       "n INTEGER, x REAL, note TEXT)",
       "INSERT INTO \"case data\" VALUES ('fact', 'fever', '0,8', 3, 1.5, 'long text')",
       "INSERT INTO \"case data\" VALUES ('argument_known', '" + std::string(150, 'a') +
           "', NULL, NULL, NULL, NULL)",
       "CREATE TABLE other (a VARCHAR(5))"},
      &why))
      << why;
  q.sources.add("second", "second.db", {});
  EXPECT_EQ(odbc_getbasenamelist(q.t.s, nullptr),
            (std::vector<OdbcSourceName>{{u"cases", "cases"}, {u"second", "second"}}));

  const std::optional<OdbcConnection> c = connect_base(q.t.s, u"cases", nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(odbc_gettablenamelist(q.t.s, "cases", *c, nullptr),
            (std::vector<OdbcTableName>{{"case data", "case data"}, {"other", "other"}}));
  const std::optional<OpenedTable> opened =
      odbc_open_table(q.t.s, {"case data", "case data"}, nullptr);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->rows, 2);
  using odbc::Kind;
  EXPECT_EQ(opened->kinds, (std::vector<Kind>{Kind::Text, Kind::Text, Kind::Text, Kind::Integer,
                                              Kind::Double, Kind::LongText}));
  const std::vector<facts::odbc_buffer> rows = q.t.s.windows.odbc_buffer.rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells,
            (std::vector<facts::OdbcCell>{"fact", "fever", "0,8", "3", "1.5", std::nullopt}));
  EXPECT_EQ(rows[1].cells, (std::vector<facts::OdbcCell>{"argument_known", std::string(150, 'a'),
                                                         "<Error loading>", "<Error loading>",
                                                         "<Error loading>", std::nullopt}));
  EXPECT_EQ(q.t.transcript(),
            "pane| SELECT * FROM \"case data\"\n"
            "pane| --> Data loading From row 1 to row 2 ...Done\n");
  odbc_shutdown(q.t.s);
  disconnect_base(q.t.s, *c);
}

// The SQLite driver holds text in UTF-8 and gives it as wide characters: it arrives in code page
// 1250, a character the code page lacks marks its cell, and a table whose name the code page
// lacks is listed with "?" and opened by its own name. CHAR beyond 255 and TEXT are long texts,
// which are not read; NVARCHAR and VARCHAR(255) are read.
TEST(OdbcSqlite, TextArrivesInCodePage1250AndATableIsOpenedByItsOwnName) {
  Sqlite q;
  std::string why;
  // The table's name is Russian for "data"; cress in Czech, cabbage with Polish letters, and
  // fever in Russian with an emoji.
  const std::string table = "\"\xD0\xB4\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5\"";
  const std::string r_caron = "\xC5\x99", r_caron_1250 = "\xF8";
  ASSERT_TRUE(q.sources.add("czech", "czech.db",
                            {"CREATE TABLE " + table +
                                 " (kind NVARCHAR(20), name VARCHAR(255), value VARCHAR(20), "
                                 "remark CHAR(300), note TEXT)",
                             "INSERT INTO " + table + " VALUES ('fact', '" + r_caron + "e" +
                                 r_caron + "icha', '0,5', 'r', 'n')",
                             "INSERT INTO " + table +
                                 " VALUES ('fact', 'kapusta_\xC5\xBA\xC5\x82\xC4\x99', '1', 'r', "
                                 "'n')",
                             "INSERT INTO " + table +
                                 " VALUES ('fact', '\xD0\xB6\xD0\xB0\xD1\x80 \xF0\x9F\x98\x80', "
                                 "'1', 'r', 'n')"},
                            &why))
      << why;
  const std::optional<OdbcConnection> c = connect_base(q.t.s, u"czech", nullptr);
  ASSERT_TRUE(c);
  const std::optional<std::vector<OdbcTableName>> tables =
      odbc_gettablenamelist(q.t.s, "czech", *c, nullptr);
  ASSERT_EQ(tables, (std::vector<OdbcTableName>{{table.substr(1, table.size() - 2), "??????"}}));
  const std::optional<OpenedTable> opened = odbc_open_table(q.t.s, tables->front(), nullptr);
  ASSERT_TRUE(opened);
  using odbc::Kind;
  EXPECT_EQ(opened->kinds, (std::vector<Kind>{Kind::Text, Kind::Text, Kind::Text, Kind::LongText,
                                              Kind::LongText}));
  const std::vector<facts::odbc_buffer> rows = q.t.s.windows.odbc_buffer.rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].cells,
            (std::vector<facts::OdbcCell>{"fact", r_caron_1250 + "e" + r_caron_1250 + "icha", "0,5",
                                          std::nullopt, std::nullopt}));
  EXPECT_EQ(rows[1].cells[1], "kapusta_\x9F\xB3\xEA");
  EXPECT_EQ(rows[2].cells[1], facts::OdbcCell("??? ?", true));
  EXPECT_EQ(q.t.transcript(),
            "pane| SELECT * FROM \"??????\"\n"
            "pane| --> Data loading From row 1 to row 3 ...Done\n");
  odbc_shutdown(q.t.s);
  disconnect_base(q.t.s, *c);
}

// SQLite keeps any value in any column, and its driver would turn one that is not a number of the
// column's type into another number. Every number column arrives as what it holds: a number of
// its type as before, anything else as its text, in code page 1250.
TEST(OdbcSqlite, NumberColumnsArriveAsWhatTheDatabaseHolds) {
  Sqlite q;
  std::string why;
  const std::string columns =
      "(r REAL, d DOUBLE, f FLOAT, i INTEGER, s SMALLINT, ti TINYINT, "
      "b BIT, nu NUMERIC, de DECIMAL(10,2), bi BIGINT)";
  const std::string goraczka =
                        "gor\xC4\x85"
                        "czka",
                    zhar = "\xD0\xB6\xD0\xB0\xD1\x80";
  const struct {
    std::string value;
    facts::OdbcCell read;
  } cases[] = {
      {"'0,8'", "0,8"},
      {"0.8", "0.8"},
      {"3000000000", "3000000000"},
      {"70000", "70000"},
      {"-5", "-5"},
      {"1", "1"},
      {"'" + goraczka + "'",
       "gor\xB9"
       "czka"},
      {"'" + zhar + "'", facts::OdbcCell("???", true)},
      {"'fact'", "fact"},
  };
  std::vector<std::string> statements{"CREATE TABLE n " + columns};
  for (const auto& c : cases) {
    std::string values = c.value;
    for (int column = 2; column <= 10; ++column) values += ", " + c.value;
    statements.push_back("INSERT INTO n VALUES (" + values + ")");
  }
  ASSERT_TRUE(q.sources.add("numbers", "numbers.db", statements, &why)) << why;
  const std::optional<OdbcConnection> c = connect_base(q.t.s, u"numbers", nullptr);
  ASSERT_TRUE(c);
  ASSERT_TRUE(odbc_gettablenamelist(q.t.s, "numbers", *c, nullptr));
  const std::optional<OpenedTable> opened = odbc_open_table(q.t.s, {"n", "n"}, nullptr);
  ASSERT_TRUE(opened);
  using odbc::Kind;
  EXPECT_EQ(opened->kinds, (std::vector<Kind>{Kind::Double, Kind::Double, Kind::Double,
                                              Kind::Integer, Kind::SmallInt, Kind::TinyInt,
                                              Kind::Bit, Kind::Double, Kind::Text, Kind::Numeric}));
  const std::vector<facts::odbc_buffer> rows = q.t.s.windows.odbc_buffer.rows();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t k = 0; k < rows[r].cells.size(); ++k)
      EXPECT_EQ(rows[r].cells[k], cases[r].read) << cases[r].value << " in " << opened->names[k];
  odbc_shutdown(q.t.s);
  disconnect_base(q.t.s, *c);
}

// The reads of cells through the real driver manager, counted.
int cell_reads = 0;
odbc::Return counted_get_data(odbc::Handle statement, int column, odbc::Kind kind, std::size_t room,
                              odbc::Datum* datum) {
  ++cell_reads;
  return driver_manager().get_data(statement, column, kind, room, datum);
}

// The driver measures what is left of a text at every read of it: a long value read in small
// pieces costs time with the square of its length.
TEST(OdbcSqlite, ALongTextIsReadInTwoReads) {
  Sqlite q;
  std::string why;
  constexpr int kBytes = 4 << 20;
  ASSERT_TRUE(q.sources.add(
      "long", "long.db",
      {"CREATE TABLE t (kind VARCHAR(20), name VARCHAR(20), value VARCHAR(20))",
       "INSERT INTO t VALUES ('argument_known', 'weight', substr(replace(hex(zeroblob(" +
           std::to_string(kBytes) + ")), '0', '5'), 1, " + std::to_string(kBytes) + "))"},
      &why))
      << why;
  OdbcDriver counting = driver_manager();
  counting.get_data = counted_get_data;
  q.t.s.windows.odbc_driver = &counting;
  const std::optional<OdbcConnection> c = connect_base(q.t.s, u"long", nullptr);
  ASSERT_TRUE(c);
  ASSERT_TRUE(odbc_gettablenamelist(q.t.s, "long", *c, nullptr));
  cell_reads = 0;
  ASSERT_TRUE(odbc_open_table(q.t.s, {"t", "t"}, nullptr));
  const std::vector<facts::odbc_buffer> rows = q.t.s.windows.odbc_buffer.rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].cells[2], std::string(kBytes, '5'));
  EXPECT_EQ(cell_reads, 1 + 1 + 2);
  odbc_shutdown(q.t.s);
  disconnect_base(q.t.s, *c);
}

TEST(OdbcSqlite, ADatabaseThatCannotBeOpenedRefusesTheConnectionWithTheDriversWords) {
  Sqlite q;
  q.sources.add_unopened("gone", "no such folder/cases.db");
  OdbcError why;
  EXPECT_FALSE(connect_base(q.t.s, u"gone", &why));
  EXPECT_EQ(why.number, 8805);
  EXPECT_NE(why.diagnostic.find("connect failed"), std::string::npos) << why.diagnostic;
}

// The driver lists no table, without a word, of a file that is no database; asking for the
// database's schema says why.
TEST(OdbcSqlite, AFileThatIsNoDatabaseCannotBeListedAndTheDriverSaysWhy) {
  Sqlite q;
  q.dir.write("notes.db", "These are notes, not a database.\n");
  q.sources.add_unopened("notes", "notes.db");
  const std::optional<OdbcConnection> c = connect_base(q.t.s, u"notes", nullptr);
  ASSERT_TRUE(c);
  OdbcError why;
  EXPECT_FALSE(odbc_gettablenamelist(q.t.s, "notes", *c, &why));
  EXPECT_NE(why.diagnostic.find("not a database"), std::string::npos) << why.diagnostic;
  EXPECT_FALSE(why.busy);
  EXPECT_TRUE(q.t.s.windows.odbc_open_base.empty());
  disconnect_base(q.t.s, *c);
}

// An empty database is listed as one, with no table.
TEST(OdbcSqlite, AnEmptyDatabaseListsNoTable) {
  Sqlite q;
  ASSERT_TRUE(q.sources.add("empty", "empty.db", {}));
  const std::optional<OdbcConnection> c = connect_base(q.t.s, u"empty", nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(odbc_gettablenamelist(q.t.s, "empty", *c, nullptr), std::vector<OdbcTableName>{});
  odbc_shutdown(q.t.s);
  disconnect_base(q.t.s, *c);
}

// The longest a step may take for a database that another program holds: a few waits of a second
// each. The SQLite driver's own wait is 100 s at each step, and the hold lets go by itself after
// 30 s.
constexpr auto kHeldStep = std::chrono::seconds(15);

// Another program holds the database in an exclusive transaction: while the tables are listed, or
// once they are and the table is to be read. The driver's words name the cause, and it is known
// for a lock, within seconds.
TEST(OdbcSqlite, ADatabaseThatAnotherProgramHoldsIsNamedAsTheCause) {
  Sqlite q;
  std::string why_not;
  ASSERT_TRUE(
      q.sources.add("held", "held.db",
                    {"CREATE TABLE t (kind VARCHAR(20), name VARCHAR(20), value VARCHAR(20))",
                     "INSERT INTO t VALUES ('fact', 'fever', '0,8')"},
                    &why_not))
      << why_not;
  {
    const std::optional<OdbcConnection> c = connect_base(q.t.s, u"held", nullptr);
    ASSERT_TRUE(c);
    const testing::HeldDatabase hold("held");
    ASSERT_TRUE(hold.held());
    OdbcError why;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(odbc_gettablenamelist(q.t.s, "held", *c, &why));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kHeldStep);
    EXPECT_NE(why.diagnostic.find("database is locked"), std::string::npos) << why.diagnostic;
    EXPECT_TRUE(why.busy);
    disconnect_base(q.t.s, *c);
  }
  const std::optional<OdbcConnection> c = connect_base(q.t.s, u"held", nullptr);
  ASSERT_TRUE(c);
  ASSERT_EQ(odbc_gettablenamelist(q.t.s, "held", *c, nullptr),
            (std::vector<OdbcTableName>{{"t", "t"}}));
  {
    const testing::HeldDatabase hold("held");
    ASSERT_TRUE(hold.held());
    OdbcError why;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(odbc_open_table(q.t.s, {"t", "t"}, &why));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kHeldStep);
    EXPECT_NE(why.diagnostic.find("database is locked"), std::string::npos) << why.diagnostic;
    EXPECT_TRUE(why.busy);
  }
  odbc_shutdown(q.t.s);
  disconnect_base(q.t.s, *c);
}

}  // namespace
}  // namespace qorm::windows
