// FakeOdbc: a driver manager in memory for the tests, giving the column kinds and failures that
// no real driver gives on demand.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testing/test_session.h"
#include "windows/odbc_driver.h"
#include "windows/session.h"

namespace qorm::windows {

// One cell as the fake driver delivers it.
struct FakeCell {
  odbc::Datum value{};  // the whole text (also of a number), the date; `null` for SQL NULL
  bool fails = false;   // its read fails
  // A text: what each read that leaves some of it says is left, in bytes. The truth while
  // `tells_truth`; otherwise `told_rest`, whatever is left: nothing (as SQL_NO_TOTAL) or always
  // the same length.
  bool tells_truth = true;
  std::optional<std::size_t> told_rest{};
  // A text: no piece has more characters, whatever the room.
  std::size_t largest_piece = std::string::npos;
};
FakeCell text(std::string t);
FakeCell null_cell();
FakeCell failing_cell();

struct FakeTable {
  std::string name;
  std::vector<std::pair<std::string, odbc::Kind>> columns{};
  std::vector<std::vector<FakeCell>> rows{};
  long failing_fetch = 0;  // the 1-based row whose fetch fails; 0: none
};

// The texts of a fake source (names of sources and tables, and text cells) are UTF-8, as SQLite
// and odbc.ini hold them; a byte that is no part of UTF-8 stands for the character of its number.
// As unixODBC does, the fake gives and takes the name of a source a wide character to a byte.
struct FakeSource {
  std::string name;
  // The driver gives the characters of its texts as wide characters; otherwise it refuses to,
  // and gives its bytes.
  bool wide_text = true;
  bool refuses = false;        // the connection fails
  bool listing_fails = false;  // the table listing fails
  bool busy = false;           // another program holds the database: a table cannot be read
  std::string quote = "\"";    // the identifier quote
  std::vector<FakeTable> tables{};
};

struct FakeHandle;

// The fake must outlive every handle it gave out; it keeps them all until it goes, so that a
// handle released twice is found. A text arrives in pieces that fill the room of each read, as a
// real driver gives it, in wide characters where asked for them unless its source refuses.
struct FakeOdbc {
  std::vector<FakeSource> sources{};
  bool no_environment = false;  // no environment can be allocated
  int live_handles = 0;         // handles allocated and not released
  std::vector<std::string> executed{};
  std::vector<std::size_t> text_rooms{};  // the room in bytes of every read of a text, in order
  std::vector<std::shared_ptr<FakeHandle>> handles{};

  // The driver table whose calls reach this fake.
  OdbcDriver driver();
};

// A session on the scripted backend whose import reaches `odbc`.
struct FakeOdbcSession {
  explicit FakeOdbcSession(std::vector<FakeSource> sources, const std::string& answers = "")
      : odbc{.sources = std::move(sources)}, driver(odbc.driver()), t(answers) {
    t.s.windows.odbc_driver = &driver;
  }

  FakeOdbc odbc;
  OdbcDriver driver;
  testing::TestSession<Session> t;
};

}  // namespace qorm::windows
