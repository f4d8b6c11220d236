// The ODBC access layer over the fake driver: listings, cells of every kind, failures, and the
// handles each step leaves.
#include "windows/odbc_access.h"

#include <gtest/gtest.h>

#include "windows/fake_odbc_for_test.h"

namespace qorm::windows {
namespace {

using odbc::Kind;

// Each byte becomes one wide character of the same value, so only ASCII names, as all the source
// names here are, come out as the characters they write.
std::u16string wide(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

// Adds to the fake session the two steps that every opening of a table needs first: a connection
// and a table listing, which makes link 1.
struct Fake : FakeOdbcSession {
  using FakeOdbcSession::FakeOdbcSession;
  // Connects to `source` and lists its tables; the link is made.
  OdbcConnection link(const std::string& source) {
    // No OdbcError is asked for, since these tests only need the steps to succeed.
    const std::optional<OdbcConnection> c = connect_base(t.s, wide(source), nullptr);
    EXPECT_TRUE(c.has_value());
    // The listing makes the link record that odbc_open_table uses, so it must come before any
    // opening.
    EXPECT_TRUE(odbc_gettablenamelist(t.s, source, *c, nullptr).has_value());
    // The connection is handed back so that a test can disconnect it after its links are closed.
    return *c;
  }
  // The cells of the rows of link 1.
  std::vector<std::vector<facts::OdbcCell>> rows() const {
    std::vector<std::vector<facts::OdbcCell>> out;
    // Only the cells are kept; the row numbers of the buffer are checked apart, through
    // odbc_buffer itself.
    for (const auto& row : t.s.windows.odbc_buffer.rows()) out.push_back(row.cells);
    return out;
  }
};

// The names as a list shows them.
template <class Name>
std::vector<std::string> shown(const std::optional<std::vector<Name>>& names) {
  std::vector<std::string> out;
  // value() throws when the listing failed, so a failure cannot pass as an empty list.
  for (const Name& name : names.value()) out.push_back(name.shown);
  return out;
}

// The source is always named "cases", which is the name the tests give connect_base and
// odbc_gettablenamelist.
FakeSource source_with(std::vector<FakeTable> tables) {
  return {.name = "cases", .tables = std::move(tables)};
}

TEST(OdbcDataSources, AreListedInTheDriverManagersOrderAndTheEnvironmentIsReleased) {
  Fake none(std::vector<FakeSource>{});
  // A driver manager that knows no source gives an empty list, not a failure.
  EXPECT_EQ(shown(odbc_getbasenamelist(none.t.s, nullptr)), std::vector<std::string>{});

  Fake two({{.name = "zeta"}, {.name = "alpha"}});
  EXPECT_EQ(shown(odbc_getbasenamelist(two.t.s, nullptr)),
            (std::vector<std::string>{"zeta", "alpha"}));
  // The environment allocated for the listing is released again.
  EXPECT_EQ(two.odbc.live_handles, 0);

  Fake broken({{.name = "zeta"}});
  // Allocating the environment fails, and that failure is reported as an error, number 8805.
  broken.odbc.no_environment = true;
  OdbcError why;
  EXPECT_FALSE(odbc_getbasenamelist(broken.t.s, &why));
  EXPECT_EQ(why.number, 8805);
}

TEST(OdbcConnection, ARefusedConnectionSaysWhyAndLeavesNothingAllocated) {
  Fake f({{.name = "cases", .refuses = true}});
  OdbcError why;
  EXPECT_FALSE(connect_base(f.t.s, u"cases", &why));
  EXPECT_EQ(why.number, 8805);
  EXPECT_EQ(why.diagnostic, "connect failed");
  EXPECT_EQ(f.odbc.live_handles, 0);
}

TEST(OdbcTables, AreListedAndMakeALinkThatClosingReleases) {
  Fake f({source_with({{.name = "Order lines"}, {.name = "facts"}})});
  const std::optional<OdbcConnection> c = connect_base(f.t.s, u"cases", nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(shown(odbc_gettablenamelist(f.t.s, "cases", *c, nullptr)),
            (std::vector<std::string>{"Order lines", "facts"}));
  ASSERT_EQ(f.t.s.windows.odbc_open_base.size(), 1u);
  EXPECT_EQ(f.t.s.windows.odbc_open_base.first()->link, 1);
  // The environment, the connection and the statement of link 1.
  EXPECT_EQ(f.odbc.live_handles, 3);
  // The link's statement is released before the connection it was made on is disconnected.
  odbc_shutdown(f.t.s);
  EXPECT_TRUE(f.t.s.windows.odbc_open_base.empty());
  disconnect_base(f.t.s, *c);
  EXPECT_EQ(f.odbc.live_handles, 0);
}

// No statement can name a table whose name holds a NUL byte: a driver reads the statement only up
// to it, and the name cut there may be another table's.
TEST(OdbcTables, ANameWithANulByteIsLeftOut) {
  // The explicit length of 9 keeps the NUL byte; cut at it, the name would read "facts", which is
  // the second table's name.
  Fake f({source_with({{.name = std::string("facts\0 old", 9)}, {.name = "facts"}})});
  const std::optional<OdbcConnection> c = connect_base(f.t.s, u"cases", nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(shown(odbc_gettablenamelist(f.t.s, "cases", *c, nullptr)),
            std::vector<std::string>{"facts"});
  odbc_shutdown(f.t.s);
  disconnect_base(f.t.s, *c);
}

TEST(OdbcTables, AFailedListingSaysWhyAndMakesNoLink) {
  Fake f({{.name = "cases", .listing_fails = true}});
  const std::optional<OdbcConnection> c = connect_base(f.t.s, u"cases", nullptr);
  OdbcError why;
  EXPECT_FALSE(odbc_gettablenamelist(f.t.s, "cases", *c, &why));
  EXPECT_EQ(why.diagnostic, "file is not a database");
  EXPECT_TRUE(f.t.s.windows.odbc_open_base.empty());
  // The environment and the connection stay; a failed listing allocates no statement that outlives
  // it.
  EXPECT_EQ(f.odbc.live_handles, 2);
  disconnect_base(f.t.s, *c);
}

// An inner quote is doubled, and a blank or empty quote leaves the name bare.
TEST(SelectStatement, QuotesEveryTableNameWithTheDriversQuote) {
  const struct {
    std::string table, quote, statement;
  } cases[] = {
      {"Order lines", "\"", "SELECT * FROM \"Order lines\""},
      {"Order_lines", "\"", "SELECT * FROM \"Order_lines\""},
      {"say \"hi\"", "\"", "SELECT * FROM \"say \"\"hi\"\"\""},
      {"Order lines", "`", "SELECT * FROM `Order lines`"},
      {"Order_lines", " ", "SELECT * FROM Order_lines"},
      {"Order_lines", "", "SELECT * FROM Order_lines"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(select_statement(c.table, c.quote), c.statement) << c.table << c.quote;
}

TEST(OdbcOpenTable, ReadsEveryKindOfCellAsText) {
  // Every field has fewer digits than its width in the format, so the left-justified padding
  // shows: month 3 under "%-2d" becomes "3 ", giving "3 -7 -2024".
  odbc::Datum date{.year = 2024, .month = 3, .day = 7, .hour = 9, .minute = 5, .second = 30};
  // 250 bytes is more than the first read's room of 100, so the text is read in more than one
  // piece.
  const std::string long_text(250, 'x');
  // A NULL or failing read gives "<Error loading>". A number cell keeps text that is not a number
  // of its type, such as "0,8" or ".abc", while ".5" is written as "0.5". A UTF-8 text that code
  // page 1250 holds arrives in that code page, and one it lacks stands as "?" and marks the cell.
  // A long text stays unread.
  const struct {
    Kind kind;
    FakeCell cell;
    facts::OdbcCell read;
  } cases[] = {
      {Kind::Text, text("fact"), "fact"},
      {Kind::Text, text("fact      "), "fact      "},
      {Kind::Text, text(""), ""},
      {Kind::Text, text(long_text), long_text},
      {Kind::Text, text(std::string(99, 'y')), std::string(99, 'y')},
      {Kind::Text, null_cell(), "<Error loading>"},
      {Kind::Text, failing_cell(), "<Error loading>"},
      {Kind::Bit, text("1"), "1"},
      {Kind::TinyInt, text("200"), "200"},
      {Kind::SmallInt, text("-7"), "-7"},
      {Kind::Integer, text("38"), "38"},
      {Kind::Integer, text("0,8"), "0,8"},
      {Kind::Integer,
       text("gor\xC4\x85"
            "czka"),
       "gor\xB9"
       "czka"},
      {Kind::Integer, text("\xD0\xB6"), facts::OdbcCell("?", true)},
      {Kind::Integer, null_cell(), "<Error loading>"},
      {Kind::Integer, failing_cell(), "<Error loading>"},
      {Kind::Real, text("0.25"), "0.25"},
      {Kind::Double, text("38.5"), "38.5"},
      {Kind::Double, text("38,5"), "38,5"},
      {Kind::Date, {.value = date}, "3 -7 -2024"},
      {Kind::Time, {.value = date}, "9 :5 :30"},
      {Kind::Timestamp, {.value = date}, "3 -7 -2024 9 :5 :30"},
      {Kind::Binary, text("\x01\x02"), "<Binary data>"},
      {Kind::Binary, null_cell(), "<Error loading>"},
      {Kind::Numeric, text(".5"), "0.5"},
      {Kind::Numeric, text("."), "."},
      {Kind::Numeric, text(".abc"), ".abc"},
      {Kind::Numeric, text("12345678901234"), "12345678901234"},
      {Kind::LongText, text("a long text"), std::nullopt},
      {Kind::Unknown, text("a guid"), "<Error loading>"},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh session holding a table of one column and one row.
    Fake f({source_with({{.name = "t", .columns = {{"v", c.kind}}, .rows = {{c.cell}}}})});
    f.link("cases");
    // The name as a statement names it and as a list shows it are the same here.
    const std::optional<OpenedTable> opened = odbc_open_table(f.t.s, {"t", "t"}, nullptr);
    ASSERT_TRUE(opened) << static_cast<int>(c.kind);
    ASSERT_EQ(f.rows().size(), 1u);
    EXPECT_EQ(f.rows()[0][0], c.read) << static_cast<int>(c.kind);
  }
}

TEST(OdbcOpenTable, EchoesTheStatementReadsEveryRowAndNamesTheLastInTheProgressLine) {
  FakeTable table{.name = "Order lines",
                  .columns = {{"kind", Kind::Text}, {"name", Kind::Text}, {"n", Kind::Integer}}};
  // 1000 rows, to show that reading continues over many fetches.
  for (int i = 1; i <= 1000; ++i)
    table.rows.push_back({text("fact"), text("f"), text(std::to_string(i))});
  Fake f({source_with({table, {.name = "empty", .columns = {{"a", Kind::Text}}}})});
  f.link("cases");
  const std::optional<OpenedTable> opened =
      odbc_open_table(f.t.s, {"Order lines", "Order lines"}, nullptr);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->rows, 1000);
  EXPECT_EQ(opened->names, (std::vector<std::string>{"kind", "name", "n"}));
  EXPECT_EQ(opened->kinds, (std::vector<Kind>{Kind::Text, Kind::Text, Kind::Integer}));
  ASSERT_EQ(f.rows().size(), 1000u);
  EXPECT_EQ(f.rows().back()[2], "1000");
  // Row numbers count from 1, so the last of 1000 rows is row 1000.
  EXPECT_EQ(f.t.s.windows.odbc_buffer.rows().back().row, 1000);
  // The echo comes before the rows are read, and the progress line names the first and the last
  // row.
  EXPECT_EQ(f.t.transcript(),
            "pane| SELECT * FROM \"Order lines\"\n"
            "pane| --> Data loading From row 1 to row 1000 ...Done\n");

  // Closing removes the link together with its rows, so a new listing must make a link again
  // before the next table can be opened.
  odbc_close_table(f.t.s, opened->link);
  EXPECT_TRUE(f.t.s.windows.odbc_buffer.empty());
  f.link("cases");
  ASSERT_TRUE(odbc_open_table(f.t.s, {"empty", "empty"}, nullptr));
  // An empty table still writes its progress line, running from row 1 to row 0.
  EXPECT_EQ(f.t.transcript(),
            "pane| SELECT * FROM \"empty\"\n"
            "pane| --> Data loading From row 1 to row 0 ...Done\n");
}

TEST(OdbcOpenTable, AStatementOrAFetchThatFailsSaysWhyAndClosingReleasesTheLink) {
  FakeTable table{.name = "t", .columns = {{"a", Kind::Text}}, .failing_fetch = 3};
  for (int i = 0; i < 5; ++i) table.rows.push_back({text("x")});
  const struct {
    const char* table;
    const char* diagnostic;
  } cases[] = {{"t", "disk I/O error"}, {"gone", "no such table"}};
  for (const auto& c : cases) {
    Fake f({source_with({table})});
    const OdbcConnection connection = f.link("cases");
    OdbcError why;
    EXPECT_FALSE(odbc_open_table(f.t.s, {c.table, c.table}, &why)) << c.table;
    EXPECT_EQ(why.number, 8805) << c.table;
    EXPECT_EQ(why.diagnostic, c.diagnostic) << c.table;
    // The echo stays, but no progress line follows a failed opening.
    EXPECT_EQ(f.t.transcript(), "pane| SELECT * FROM \"" + std::string(c.table) + "\"\n");
    // After a failed opening the link stays open; closing it releases the statement and empties
    // the buffer.
    odbc_shutdown(f.t.s);
    EXPECT_TRUE(f.t.s.windows.odbc_buffer.empty());
    disconnect_base(f.t.s, connection);
    // Nothing stays allocated once the connection is also released.
    EXPECT_EQ(f.odbc.live_handles, 0) << c.table;
  }
}

}  // namespace
}  // namespace qorm::windows
