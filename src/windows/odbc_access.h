// The ODBC access layer: data sources, connections, tables, and the rows of a table as texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "windows/odbc_driver.h"
#include "windows/session.h"

namespace qorm::windows {

// Why a step failed: the number of the failing call's return (8805 an error, 8801 an invalid
// handle, 8802 still executing, 8803 data needed, 8804 no data, 8800 anything else), the
// driver's own words on it, and whether they say that another program holds the database. A
// data source whose name can reach the driver manager no way fails with no call and no number:
// `diagnostic` then says why.
struct OdbcError {
  int number = 0;
  std::string diagnostic;
  bool busy = false;
  bool name_refused = false;
};

// A connection to a data source with its environment. Whoever made it releases it with
// `disconnect_base`.
struct OdbcConnection {
  odbc::Handle environment = nullptr;
  odbc::Handle connection = nullptr;
};

// A data source as the driver manager names it: in wide characters as it gives them, by which it
// is connected, and as a list shows it: the characters the name stands for, in code page 1250
// (each character the code page lacks standing as platform::kLackingCharacter).
struct OdbcSourceName {
  std::u16string wide;
  std::string shown;
  bool operator==(const OdbcSourceName&) const = default;
};

// A table as the driver names it: as a statement names it (see `in_statement`), by which it is
// opened, and as a list shows it, in code page 1250 as a data source's name is.
struct OdbcTableName {
  std::string in_statement;
  std::string shown;
  bool operator==(const OdbcTableName&) const = default;
};

// A table opened in a link: every row of it lies in `odbc_buffer` under the link number.
struct OpenedTable {
  int link = 0;
  long rows = 0;
  std::vector<std::string> names;
  std::vector<odbc::Kind> kinds;
};

// The driver manager of the session (unixODBC unless a test put a fake in its place).
const OdbcDriver& odbc_driver(const Session& s);

// The names of all data sources the driver manager knows, in its order; empty when it knows none.
std::optional<std::vector<OdbcSourceName>> odbc_getbasenamelist(Session& s, OdbcError* why);

// Connects to the data source of the wide name `source` with an empty user name and password. On
// failure nothing stays allocated.
std::optional<OdbcConnection> connect_base(Session& s, const std::u16string& source,
                                           OdbcError* why);
// Disconnects and releases the connection and its environment.
void disconnect_base(Session& s, const OdbcConnection& c);

// Lists the base tables of the data source `source` (as shown) on the connection `c`, each name
// read in wide characters where the driver gives them, and makes the link record for the table
// to be opened: a statement on `c`, which must stay connected until the link is closed. On
// failure no link is made and nothing stays allocated. An SQLite database that lists no table is
// asked whether it can be read at all, as its driver lists none, without a word, of a database
// that another program holds or of a file that is no database.
std::optional<std::vector<OdbcTableName>> odbc_gettablenamelist(Session& s,
                                                                const std::string& source,
                                                                const OdbcConnection& c,
                                                                OdbcError* why);

// The SELECT statement of a table, its name quoted with the driver's identifier quote `quote`
// (an inner quote doubled); a blank or empty quote means the driver quotes no names.
std::string select_statement(const std::string& table, const std::string& quote);

// Opens the table `table` in the first link: echoes its SELECT statement to the message window
// with the name as shown, runs it with the name as a statement names it, and reads every row
// into `odbc_buffer`, each cell as text, then writes the progress line. A failing read of a row
// makes the opening fail; the link then stays for closing.
std::optional<OpenedTable> odbc_open_table(Session& s, const OdbcTableName& table, OdbcError* why);

// Releases the statement of link `link` and removes the link with its rows; the connection stays.
void odbc_close_table(Session& s, int link);

// Closes every link left, as at the end of an import.
void odbc_shutdown(Session& s);

}  // namespace qorm::windows
