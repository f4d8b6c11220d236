// OdbcDriver: the calls the import makes of the ODBC driver manager, as a table of functions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace qorm::windows {

// The table stands between the access layer and unixODBC so that the tests can put a fake driver
// in its place, one that gives column kinds and failures no real driver gives on demand. Its
// types are our own; only the real table knows the driver manager's.
namespace odbc {

// An environment, connection or statement handle of the driver manager.
using Handle = void*;
enum class HandleKind { Environment, Connection, Statement };

// What a call returned. Success stands also for success with information, as the layer counts
// both alike.
enum class Return { Success, NoData, Error, InvalidHandle, StillExecuting, NeedData, Other };

// The kind of a result column, from the SQL type the driver reports for it; it fixes how the
// column's cells are read and written as text. Unknown covers every SQL type not listed.
enum class Kind {
  Unknown,
  Text,       // CHAR, VARCHAR
  Bit,        // BIT
  TinyInt,    // TINYINT, one unsigned byte
  SmallInt,   // SMALLINT
  Integer,    // INTEGER
  Real,       // REAL, widened to a double
  Double,     // FLOAT, DOUBLE
  Date,       // DATE
  Time,       // TIME
  Timestamp,  // TIMESTAMP
  Binary,     // BINARY, VARBINARY, LONGVARBINARY
  Numeric,    // NUMERIC, DECIMAL, BIGINT: the driver's own text of the value
  LongText,   // LONGVARCHAR
};

// The kinds whose cells are read as the driver's text of what they hold. A number column is read
// so too: a database such as SQLite keeps any value in any column, and its driver would turn a
// text or a number beyond the column's type into another number without a word.
constexpr bool read_as_text(Kind kind) {
  switch (kind) {
    case Kind::Text:
    case Kind::Bit:
    case Kind::TinyInt:
    case Kind::SmallInt:
    case Kind::Integer:
    case Kind::Real:
    case Kind::Double:
    case Kind::Numeric:
      return true;
    default:
      return false;
  }
}

// What the driver manager can be asked about a connection.
enum class Info { DatabaseName, IdentifierQuote, DbmsName };

// One cell as the driver delivers it for its column's kind. A text comes in pieces, each read
// adding one to `text`; every other field tells of the last read alone.
struct Datum {
  bool null = false;
  // A kind read as text: set before the first read to ask for the driver's wide characters. A
  // driver that gives none clears it and gives its own bytes; the later pieces come as the first.
  bool wide = false;
  // A kind read as text: the text read so far; a read appends its piece whole, with any NUL
  // character the driver gave in it. Wide characters are UTF-16 code units of two bytes each, in
  // the machine's byte order; other text is the driver's bytes, in whatever code page it writes.
  std::string text{};
  bool more = false;  // the piece of text filled its room; the next read gives the rest
  // With `more`: how many bytes the driver says are left after the piece; none when it does not
  // know (SQL_NO_TOTAL). Drivers may be wrong about it.
  std::optional<std::size_t> rest{};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;  // Date, Time, Timestamp
};

// The driver's own words on the last failure of a call, and whether they say that another
// program holds the database (a lock or a time-out), which waiting or closing that program ends.
struct Diagnostic {
  std::string words{};
  bool busy = false;
};

// The bytes of one character of a text: 2 for wide characters, else 1.
constexpr std::size_t character_width(bool wide) { return wide ? 2 : 1; }

// Where a driver's piece of text ends in the room of `room` bytes it was read into, the room
// first filled with kUnwritten, its characters `width` bytes each: a piece that filled the room
// has its terminating NUL character in the last whole character of the room; a shorter one (some
// drivers cut their own pieces) ends at the last NUL character, as the bytes after its terminator
// stay unwritten. NUL characters inside the text come before the terminator, so they stay in the
// piece either way. 0 for a room with no NUL character (no piece the driver ended).
constexpr char kUnwritten = '\xff';
std::size_t piece_length(const char* room_bytes, std::size_t room, std::size_t width);

}  // namespace odbc

// Every entry mirrors one call of the driver manager. `context` is handed to `alloc_env` only:
// the fake keeps its data there and reaches it later through the handles it gave out.
struct OdbcDriver {
  using Handle = odbc::Handle;
  using Return = odbc::Return;

  void* context = nullptr;
  Return (*alloc_env)(void* context, Handle* environment);
  // The next data source: the first one when `first`, else the one after the last given. `name`
  // is its name in wide characters as the driver manager gives it, and takes it back at
  // `connect`; `characters`, the characters that name stands for.
  Return (*data_source)(Handle environment, bool first, std::u16string* name,
                        std::u16string* characters);
  Return (*alloc_connect)(Handle environment, Handle* connection);
  // Connects to the data source of that wide name with an empty user name and an empty password,
  // asking the driver to wait only a short time for a database that another program holds. A name
  // that can reach the driver manager no way gives Error with no call made, and `refusal` the
  // words of a note on why.
  Return (*connect)(Handle connection, const std::u16string& source, std::string* refusal);
  Return (*get_info)(Handle connection, odbc::Info what, std::string* text);
  Return (*alloc_stmt)(Handle connection, Handle* statement);
  // Lists the base tables of `qualifier` (no owner restriction, every name) as a result whose
  // third column is the table name.
  Return (*tables)(Handle statement, const std::string& qualifier);
  Return (*exec_direct)(Handle statement, const std::string& text);
  Return (*num_result_cols)(Handle statement, int* count);
  // Column `column` (1-based): its name and the kind of its SQL type.
  Return (*describe_col)(Handle statement, int column, std::string* name, odbc::Kind* kind);
  Return (*fetch)(Handle statement);
  // Reads column `column` of the fetched row as `kind` says. A kind read as text comes in pieces
  // of at most `room` bytes less one character (the room holds the terminating NUL too, and at
  // least two characters; a whole number of them), each appended to `datum->text`: a read after
  // one that set `more` gives the next piece, and a read after the last piece gives NoData. It
  // is read in wide characters where `datum->wide` asks for them. Other kinds ignore `room`.
  Return (*get_data)(Handle statement, int column, odbc::Kind kind, std::size_t room,
                     odbc::Datum* datum);
  Return (*close_cursor)(Handle statement);
  Return (*free_stmt)(Handle statement);
  Return (*disconnect)(Handle connection);
  Return (*free_connect)(Handle connection);
  Return (*free_env)(Handle environment);
  // The driver's own words on the last failure of a call on `handle` ("" when it has none).
  odbc::Diagnostic (*diagnostic)(odbc::HandleKind kind, Handle handle);
};

// The table of unixODBC's driver manager.
const OdbcDriver& driver_manager();

}  // namespace qorm::windows
