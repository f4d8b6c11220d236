// Text cells over the fake driver: whatever the driver tells of the length of a text, and however
// it cuts it, the text is read whole in few reads, and never on a length the memory cannot hold.
#include "windows/odbc_cells.h"

#include <gtest/gtest.h>

#include "windows/fake_odbc_for_test.h"
#include "windows/imported_rows.h"
#include "windows/odbc_access.h"

namespace qorm::windows {
namespace {

// One text cell in a table of its own, fetched and ready to be read.
struct OneTextCell : FakeOdbcSession {
  explicit OneTextCell(FakeCell cell)
      : FakeOdbcSession({{.name = "cells",
                          .tables = {{.name = "t",
                                      .columns = {{"v", odbc::Kind::Text}},
                                      .rows = {{std::move(cell)}}}}}}) {
    connection = *connect_base(t.s, "cells", nullptr);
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
    OneTextCell f(c.cell);
    // Compared whole but not printed: most of the texts are long.
    const facts::OdbcCell read = f.read(c.budget);
    EXPECT_TRUE(read == c.read) << c.shape << ": " << (read ? read->substr(0, 40) : "(none)");
    const std::vector<std::size_t>& rooms = f.odbc.text_rooms;
    if (!c.rooms.empty()) {
      EXPECT_EQ(rooms, c.rooms) << c.shape;
    }
    EXPECT_LE(rooms.size(), c.most_reads) << c.shape;
    for (std::size_t room : rooms) EXPECT_LE(room, std::max<std::size_t>(c.budget, 100)) << c.shape;
  }
}

TEST(OdbcTextCell, AValueTooLongForTheMemoryIsPassedOverWithItsReason) {
  OneTextCell f(text(std::string(5000, '7')));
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
