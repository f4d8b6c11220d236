// Text cells over the fake driver: whatever the driver tells of the length of a text, and however
// it cuts it, the text is read whole in few reads, and never on a length the memory cannot hold;
// wide characters arrive in code page 1250, and a driver that gives none gives its bytes.
#include "windows/odbc_cells.h"

#include <gtest/gtest.h>

#include "windows/fake_odbc_for_test.h"
#include "windows/imported_rows.h"
#include "windows/odbc_access.h"

namespace qorm::windows {
namespace {

// One text cell in a table of its own, fetched and ready to be read.
struct OneTextCell : FakeOdbcSession {
  OneTextCell(FakeCell cell, bool wide_text)
      : FakeOdbcSession({{.name = "cells",
                          .wide_text = wide_text,
                          .tables = {{.name = "t",
                                      .columns = {{"v", odbc::Kind::Text}},
                                      .rows = {{std::move(cell)}}}}}}) {
    connection = *connect_base(t.s, u"cells", nullptr);
    odbc_gettablenamelist(t.s, "cells", connection, nullptr);
    statement = t.s.windows.odbc_open_base.first()->statement;
    driver.exec_direct(statement, "SELECT * FROM \"t\"");
    driver.fetch(statement);
    odbc.text_rooms.clear();
  }
  ~OneTextCell() {
    odbc_shutdown(t.s);
    disconnect_base(t.s, connection);
  }
  facts::OdbcCell read(std::size_t budget) {
    return odbc_get_data(driver, statement, 1, odbc::Kind::Text, budget);
  }

  OdbcConnection connection;
  odbc::Handle statement = nullptr;
};

FakeCell told(std::string t, std::optional<std::size_t> rest) {
  FakeCell cell = text(std::move(t));
  cell.tells_truth = false;
  cell.told_rest = rest;
  return cell;
}

FakeCell in_pieces_of(std::string t, std::size_t largest) {
  FakeCell cell = text(std::move(t));
  cell.largest_piece = largest;
  return cell;
}

constexpr std::size_t kAmple = std::size_t{1} << 30;

// The driver's bytes, from a driver that gives no wide characters.
TEST(OdbcTextCell, IsReadWholeInFewReadsWhateverTheDriverTellsOfItsLength) {
  const std::string mib(1 << 20, 'x');
  const std::string odd = "\xff\xfe\x80" + std::string(300, '\x01');
  const std::string some = "abc" + std::string(200, 'z');
  const std::string few(250, 'q');
  const std::string many(5000, 'm');
  const std::string nul("ab\0cd", 5);
  const std::string later_nul = std::string(150, 'n') + '\0' + "cd";
  constexpr std::size_t kHuge = std::size_t{1} << 60;
  const struct {
    const char* shape;
    FakeCell cell;
    std::size_t budget;
    facts::OdbcCell read;
    std::vector<std::size_t> rooms;  // of every read; empty: only their count is checked
    std::size_t most_reads;
  } cases[] = {
      {"short", text("fact"), kAmple, "fact", {100}, 1},
      {"fills the first piece", text(std::string(99, 'y')), kAmple, std::string(99, 'y'), {100}, 1},
      {"one byte more", text(std::string(100, 'y')), kAmple, std::string(100, 'y'), {100, 100}, 2},
      {"length told", text(mib), kAmple, mib, {100, mib.size() - 99 + 1}, 2},
      {"length not told", told(mib, std::nullopt), kAmple, mib, {}, 14},
      {"length told far too long", told(mib, kHuge), kAmple, mib, {}, 14},
      {"length told beyond the memory", told(some, kHuge), 1000, some, {100, 199}, 2},
      {"length told as nothing left", told(few, 0), kAmple, few, {100, 100, 100}, 3},
      {"pieces anyway", in_pieces_of(mib, 64 << 10), kAmple, mib, {}, 17},
      {"bytes of any value", text(odd), kAmple, odd, {100, odd.size() - 99 + 1}, 2},
      {"a NUL byte stays", text(nul), kAmple, nul, {100}, 1},
      {"a NUL byte in a later piece", text(later_nul), kAmple, later_nul, {100, 100}, 2},
      {"SQL NULL", null_cell(), kAmple, kErrorLoading, {100}, 1},
      {"failing read", failing_cell(), kAmple, kErrorLoading, {}, 0},
      {"nothing in each piece", in_pieces_of("abc", 0), kAmple, kErrorLoading, {100}, 1},
      {"beyond the memory", text(many), 1000, kTooLong, {}, 5},
      {"beyond the memory, length not told", told(many, std::nullopt), 1000, kTooLong, {}, 5},
  };
  for (const auto& c : cases) {
    OneTextCell f(c.cell, false);
    // Compared whole but not printed: most of the texts are long.
    const facts::OdbcCell read = f.read(c.budget);
    EXPECT_TRUE(read == c.read) << c.shape << ": "
                                << (read.text ? read.text->substr(0, 40) : "(none)");
    const std::vector<std::size_t>& rooms = f.odbc.text_rooms;
    if (!c.rooms.empty()) {
      EXPECT_EQ(rooms, c.rooms) << c.shape;
    }
    EXPECT_LE(rooms.size(), c.most_reads) << c.shape;
    for (std::size_t room : rooms) EXPECT_LE(room, std::max<std::size_t>(c.budget, 100)) << c.shape;
  }
}

// Wide characters, read in pieces of whole characters (two bytes each), become code page 1250; a
// character the code page lacks stands as "?" and marks the cell, even when the two halves of a
// pair come in two pieces. A driver that gives no wide characters gives its bytes unchanged.
TEST(OdbcTextCell, WideCharactersArriveInCodePage1250) {
  // Small a, e, l, s, z, z, c, n and o and capital S and L with their marks, in UTF-8 as the
  // fake holds them and in code page 1250; and characters code page 1250 lacks.
  const std::string letters =
      "\xC4\x85\xC4\x99\xC5\x82\xC5\x9B\xC5\xBC\xC5\xBA\xC4\x87\xC5\x84\xC3\xB3\xC5\x9A\xC5\x81";
  const std::string letters_1250 = "\xB9\xEA\xB3\x9C\xBF\x9F\xE6\xF1\xF3\x8C\xA3";
  const std::string zhe = "\xD0\xB6", han = "\xE6\xBC\xA2", emoji = "\xF0\x9F\x98\x80";
  const std::string mib(1 << 20, 'x');
  const std::string y49(49, 'y'), y50(50, 'y'), a48(48, 'a'), a60(60, 'a');
  const std::string nul("ab\0cd", 5);
  const struct {
    const char* shape;
    FakeCell cell;
    bool wide_text;
    std::size_t budget;
    facts::OdbcCell read;
    std::vector<std::size_t> rooms;
  } cases[] = {
      {"short", text("fact"), true, kAmple, "fact", {100}},
      {"letters", text(letters), true, kAmple, letters_1250, {100}},
      {"fills the first piece", text(y49), true, kAmple, y49, {100}},
      {"one character more", text(y50), true, kAmple, y50, {100, 100}},
      {"letters beyond the first piece",
       text(a60 + letters),
       true,
       kAmple,
       a60 + letters_1250,
       {100, 100}},
      {"length told", text(mib), true, kAmple, mib, {100, 2 * mib.size() - 98 + 2}},
      {"Cyrillic", text(zhe + "ar"), true, kAmple, {"?ar", true}, {100}},
      {"CJK", text("a" + han + "b"), true, kAmple, {"a?b", true}, {100}},
      {"a pair split between pieces",
       text(a48 + emoji + "b"),
       true,
       kAmple,
       {a48 + "?b", true},
       {100, 100}},
      {"a NUL character stays", text(nul), true, kAmple, nul, {100}},
      {"SQL NULL", null_cell(), true, kAmple, kErrorLoading, {100}},
      {"beyond the memory, an odd number of bytes",
       text(std::string(5000, 'm')),
       true,
       999,
       kTooLong,
       {100, 198, 394, 314}},
      {"no wide characters", text(letters), false, kAmple, letters, {100}},
      {"no wide characters, Cyrillic", text(zhe + "ar"), false, kAmple, zhe + "ar", {100}},
  };
  for (const auto& c : cases) {
    OneTextCell f(c.cell, c.wide_text);
    const facts::OdbcCell read = f.read(c.budget);
    EXPECT_TRUE(read == c.read) << c.shape << ": "
                                << (read.text ? read.text->substr(0, 40) : "(none)")
                                << (read.beyond_code_page ? ", beyond the code page" : "");
    EXPECT_EQ(f.odbc.text_rooms, c.rooms) << c.shape;
  }
}

TEST(OdbcTextCell, AValueTooLongForTheMemoryIsPassedOverWithItsReason) {
  OneTextCell f(text(std::string(5000, '7')), true);
  const facts::OdbcCell value = f.read(1000);
  RowChecks checks(f.t.s);
  sprczytofakt(f.t.s, checks, 4, {"argument_known", "weight", value});
  EXPECT_TRUE(f.t.s.store.argument_known.empty());
  ASSERT_EQ(f.t.s.windows.skipped_rows.size(), 1u);
  EXPECT_EQ(f.t.s.windows.skipped_rows.first()->value,
            "Row 4: argument_known  weight  <Too long to load>: the name or the value is too "
            "long to be held in memory");
}

}  // namespace
}  // namespace qorm::windows
