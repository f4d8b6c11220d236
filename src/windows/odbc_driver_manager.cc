// The real OdbcDriver: each entry one call of unixODBC's driver manager.
#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "windows/odbc_connection_string.h"
#include "windows/odbc_driver.h"

namespace qorm::windows {
namespace {

using odbc::Datum;
using odbc::Handle;
using odbc::Kind;
using odbc::Return;

// The buffer a binary cell is read into: only whether it can be read matters.
constexpr SQLLEN kCellBuffer = 100;
// Names of data sources, tables and columns, and answers about a connection.
constexpr SQLSMALLINT kNameBuffer = 256;

Return returned(SQLRETURN r) {
  switch (r) {
    case SQL_SUCCESS:
    case SQL_SUCCESS_WITH_INFO:
      return Return::Success;
    case SQL_NO_DATA:
      return Return::NoData;
    case SQL_ERROR:
      return Return::Error;
    case SQL_INVALID_HANDLE:
      return Return::InvalidHandle;
    case SQL_STILL_EXECUTING:
      return Return::StillExecuting;
    case SQL_NEED_DATA:
      return Return::NeedData;
    default:
      return Return::Other;
  }
}

SQLCHAR* text(const std::string& s) {
  return reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str()));
}

std::string from(const SQLCHAR* buffer) { return reinterpret_cast<const char*>(buffer); }

// Wide text goes to and from the driver manager as UTF-16, one code unit to each SQLWCHAR.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

SQLWCHAR* wide(const std::u16string& s) {
  return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(s.c_str()));
}

Kind kind_of(SQLSMALLINT type) {
  switch (type) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
      return Kind::Text;
    case SQL_BIT:
      return Kind::Bit;
    case SQL_TINYINT:
      return Kind::TinyInt;
    case SQL_SMALLINT:
      return Kind::SmallInt;
    case SQL_INTEGER:
      return Kind::Integer;
    case SQL_REAL:
      return Kind::Real;
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return Kind::Double;
    case SQL_DATE:
    case SQL_TYPE_DATE:
      return Kind::Date;
    case SQL_TIME:
    case SQL_TYPE_TIME:
      return Kind::Time;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
      return Kind::Timestamp;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
      return Kind::Binary;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_BIGINT:
      return Kind::Numeric;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
      return Kind::LongText;
    default:
      return Kind::Unknown;
  }
}

Return alloc_env(void*, Handle* environment) {
  SQLHENV env = SQL_NULL_HENV;
  SQLRETURN r = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
  if (!SQL_SUCCEEDED(r)) return returned(r);
  r = SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(r)) {
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return returned(r);
  }
  *environment = env;
  return Return::Success;
}

// The next data source that unixODBC lists on `environment` (the first one with SQL_FETCH_FIRST),
// with its description.
SQLRETURN next_source(SQLHENV environment, SQLUSMALLINT direction, std::u16string* name,
                      std::u16string* description) {
  SQLWCHAR named[kNameBuffer] = {};
  SQLWCHAR described[kNameBuffer] = {};
  SQLSMALLINT name_length = 0, description_length = 0;
  const SQLRETURN r = SQLDataSourcesW(environment, direction, named, kNameBuffer, &name_length,
                                      described, kNameBuffer, &description_length);
  if (SQL_SUCCEEDED(r)) {
    *name = reinterpret_cast<const char16_t*>(named);
    *description = reinterpret_cast<const char16_t*>(described);
  }
  return r;
}

Return data_source(Handle environment, bool first, std::u16string* name,
                   std::u16string* characters) {
  std::u16string driver;
  const SQLRETURN r =
      next_source(environment, first ? SQL_FETCH_FIRST : SQL_FETCH_NEXT, name, &driver);
  if (SQL_SUCCEEDED(r)) *characters = odbc::characters_of(*name);
  return returned(r);
}

Return alloc_connect(Handle environment, Handle* connection) {
  SQLHDBC dbc = SQL_NULL_HDBC;
  const SQLRETURN r = SQLAllocHandle(SQL_HANDLE_DBC, environment, &dbc);
  if (SQL_SUCCEEDED(r)) *connection = dbc;
  return returned(r);
}

// The room for the keys of a data source's settings, each ended by a NUL character, and for the
// value of one: unixODBC holds at most 1000 bytes of a value.
constexpr int kSettingKeysRoom = 1 << 16;
constexpr int kSettingRoom = 4096;

// The settings of the data source `source` in odbc.ini as unixODBC reads them for its drivers, in
// the file's order; none when it holds no such source.
std::vector<odbc::Setting> settings_of(const std::u16string& source) {
  const std::string section = odbc::bytes_of(source);
  std::vector<char> keys(kSettingKeysRoom, '\0');
  SQLGetPrivateProfileString(section.c_str(), nullptr, "", keys.data(), kSettingKeysRoom,
                             "odbc.ini");
  std::vector<odbc::Setting> settings;
  for (const char* key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
    char value[kSettingRoom] = {};
    SQLGetPrivateProfileString(section.c_str(), key, "", value, kSettingRoom, "odbc.ini");
    settings.push_back({.key = odbc::widened(key), .value = odbc::widened(value)});
  }
  return settings;
}

static_assert(odbc::kLongestSourceName == SQL_MAX_DSN_LENGTH);

// Connects by a connection string with the short lock wait, where one can name the source; else by
// the name alone, as unixODBC gave it, byte by byte, with the driver's own wait; its user name and
// password are then given as no text, since unixODBC reads beyond an empty wide text given with
// its terminator. A name that reaches unixODBC no way is refused before any call.
Return connect(Handle connection, const std::u16string& source, std::string* refusal) {
  const odbc::ConnectionWay way = odbc::connection_way(source, settings_of(source));
  if (!way.refusal.empty()) {
    *refusal = way.refusal;
    return Return::Error;
  }
  if (way.text.empty())
    return returned(SQLConnectW(connection, wide(source), static_cast<SQLSMALLINT>(source.size()),
                                nullptr, 0, nullptr, 0));
  SQLSMALLINT length = 0;
  return returned(SQLDriverConnectW(connection, nullptr, wide(way.text),
                                    static_cast<SQLSMALLINT>(way.text.size()), nullptr, 0, &length,
                                    SQL_DRIVER_NOPROMPT));
}

Return get_info(Handle connection, odbc::Info what, std::string* answer) {
  SQLCHAR buffer[kNameBuffer] = {};
  SQLSMALLINT length = 0;
  const SQLUSMALLINT type = what == odbc::Info::DatabaseName      ? SQL_DATABASE_NAME
                            : what == odbc::Info::IdentifierQuote ? SQL_IDENTIFIER_QUOTE_CHAR
                                                                  : SQL_DBMS_NAME;
  const SQLRETURN r = SQLGetInfo(connection, type, buffer, kNameBuffer, &length);
  if (SQL_SUCCEEDED(r)) *answer = from(buffer);
  return returned(r);
}

Return alloc_stmt(Handle connection, Handle* statement) {
  SQLHSTMT stmt = SQL_NULL_HSTMT;
  const SQLRETURN r = SQLAllocHandle(SQL_HANDLE_STMT, connection, &stmt);
  if (SQL_SUCCEEDED(r)) *statement = stmt;
  return returned(r);
}

Return tables(Handle statement, const std::string& qualifier) {
  return returned(SQLTables(statement, text(qualifier), SQL_NTS, nullptr, 0, text("%"), SQL_NTS,
                            text("TABLE"), SQL_NTS));
}

Return exec_direct(Handle statement, const std::string& statement_text) {
  return returned(SQLExecDirect(statement, text(statement_text), SQL_NTS));
}

Return num_result_cols(Handle statement, int* count) {
  SQLSMALLINT n = 0;
  const SQLRETURN r = SQLNumResultCols(statement, &n);
  if (SQL_SUCCEEDED(r)) *count = n;
  return returned(r);
}

Return describe_col(Handle statement, int column, std::string* name, Kind* kind) {
  SQLCHAR buffer[kNameBuffer] = {};
  SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
  SQLULEN size = 0;
  const SQLRETURN r = SQLDescribeCol(statement, static_cast<SQLUSMALLINT>(column), buffer,
                                     kNameBuffer, &length, &type, &size, &digits, &nullable);
  if (SQL_SUCCEEDED(r)) {
    *name = from(buffer);
    *kind = kind_of(type);
  }
  return returned(r);
}

Return fetch(Handle statement) { return returned(SQLFetch(statement)); }

// Reads a fixed-size value of C type `type` into `value`.
template <class T>
SQLRETURN read_value(Handle statement, int column, SQLSMALLINT type, T* value, Datum* datum) {
  SQLLEN indicator = 0;
  const SQLRETURN r =
      SQLGetData(statement, static_cast<SQLUSMALLINT>(column), type, value, sizeof(T), &indicator);
  datum->null = SQL_SUCCEEDED(r) && indicator == SQL_NULL_DATA;
  return r;
}

// True when the driver's last failure on `statement` says it has no wide characters to give:
// the C type of wide text is out of its range, not implemented, or not convertible to.
bool refuses_wide_text(Handle statement) {
  SQLCHAR state[6] = {};
  SQLCHAR message[SQL_MAX_MESSAGE_LENGTH] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, state, &native, message,
                                   sizeof message, &length)))
    return false;
  const std::string_view s(reinterpret_cast<const char*>(state));
  return s == "HY003" || s == "HYC00" || s == "07006";
}

// Reads the next piece of a text straight onto the end of the text read so far, in a room of
// `room` bytes there, in wide characters where the datum asks for them. The piece is as long as
// the driver says, or as its terminating NUL shows (piece_length), so that a NUL character inside
// the text stays for the import to see: a text cut at it would be imported as another value
// without a word.
SQLRETURN read_text(Handle statement, int column, std::size_t room, Datum* datum) {
  std::string& text = datum->text;
  const std::size_t had = text.size();
  const std::size_t width = odbc::character_width(datum->wide);
  text.resize(had + room, odbc::kUnwritten);
  SQLLEN indicator = 0;
  const SQLRETURN r = SQLGetData(statement, static_cast<SQLUSMALLINT>(column),
                                 datum->wide ? SQL_C_WCHAR : SQL_C_CHAR, text.data() + had,
                                 static_cast<SQLLEN>(room), &indicator);
  if (!SQL_SUCCEEDED(r)) {
    text.resize(had);
    if (had == 0 && datum->wide && refuses_wide_text(statement)) {
      datum->wide = false;
      return read_text(statement, column, room, datum);
    }
    return r;
  }
  datum->null = indicator == SQL_NULL_DATA;
  datum->more = r == SQL_SUCCESS_WITH_INFO &&
                (indicator == SQL_NO_TOTAL || indicator > static_cast<SQLLEN>(room - width));
  // The last piece holds as many bytes as the indicator tells, where it tells; every other piece
  // ends at its terminating NUL.
  std::size_t piece = 0;
  if (datum->null)
    piece = 0;
  else if (!datum->more && indicator >= 0)
    piece = std::min(static_cast<std::size_t>(indicator), room - width);
  else
    piece = odbc::piece_length(text.data() + had, room, width);
  text.resize(had + piece);
  // The indicator counts what was left before this piece, which filled the room.
  if (datum->more && indicator >= 0) {
    const auto before = static_cast<std::size_t>(indicator);
    datum->rest = before > room - width ? before - (room - width) : 0;
  }
  return r;
}

Return get_data(Handle statement, int column, Kind kind, std::size_t room, Datum* datum) {
  std::string text = std::move(datum->text);
  *datum = Datum{.wide = odbc::read_as_text(kind) && datum->wide, .text = std::move(text)};
  if (odbc::read_as_text(kind)) return returned(read_text(statement, column, room, datum));
  SQLRETURN r = SQL_ERROR;
  switch (kind) {
    case Kind::Date: {
      SQL_DATE_STRUCT v{};
      r = read_value(statement, column, SQL_C_TYPE_DATE, &v, datum);
      datum->year = v.year, datum->month = v.month, datum->day = v.day;
      break;
    }
    case Kind::Time: {
      SQL_TIME_STRUCT v{};
      r = read_value(statement, column, SQL_C_TYPE_TIME, &v, datum);
      datum->hour = v.hour, datum->minute = v.minute, datum->second = v.second;
      break;
    }
    case Kind::Timestamp: {
      SQL_TIMESTAMP_STRUCT v{};
      r = read_value(statement, column, SQL_C_TYPE_TIMESTAMP, &v, datum);
      datum->year = v.year, datum->month = v.month, datum->day = v.day;
      datum->hour = v.hour, datum->minute = v.minute, datum->second = v.second;
      break;
    }
    case Kind::Binary: {
      unsigned char v[kCellBuffer];
      r = read_value(statement, column, SQL_C_BINARY, &v, datum);
      break;
    }
    default:
      break;
  }
  return returned(r);
}

Return close_cursor(Handle statement) { return returned(SQLFreeStmt(statement, SQL_CLOSE)); }

Return free_stmt(Handle statement) { return returned(SQLFreeHandle(SQL_HANDLE_STMT, statement)); }

Return disconnect(Handle connection) { return returned(SQLDisconnect(connection)); }

Return free_connect(Handle connection) {
  return returned(SQLFreeHandle(SQL_HANDLE_DBC, connection));
}

Return free_env(Handle environment) { return returned(SQLFreeHandle(SQL_HANDLE_ENV, environment)); }

// True when a diagnostic record says that another program holds the database: a time-out or a
// failed serialisation in ODBC's own states; the SQLite driver gives its own codes of a busy or a
// locked database (5 and 6) under the general state.
bool busy(std::string_view state, SQLINTEGER native) {
  return state == "HYT00" || state == "HYT01" || state == "40001" ||
         (state == "HY000" && (native == 5 || native == 6));
}

odbc::Diagnostic diagnostic(odbc::HandleKind kind, Handle handle) {
  const SQLSMALLINT type = kind == odbc::HandleKind::Environment  ? SQL_HANDLE_ENV
                           : kind == odbc::HandleKind::Connection ? SQL_HANDLE_DBC
                                                                  : SQL_HANDLE_STMT;
  odbc::Diagnostic d;
  SQLCHAR state[6] = {};
  SQLCHAR message[SQL_MAX_MESSAGE_LENGTH] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  for (SQLSMALLINT i = 1; SQL_SUCCEEDED(
           SQLGetDiagRec(type, handle, i, state, &native, message, sizeof message, &length));
       ++i) {
    d.words += (d.words.empty() ? "" : "\n") + from(message);
    d.busy = d.busy || busy(reinterpret_cast<const char*>(state), native);
  }
  return d;
}

}  // namespace

std::size_t odbc::piece_length(const char* room_bytes, std::size_t room, std::size_t width) {
  const auto nul_at = [&](std::size_t at) {
    return std::all_of(room_bytes + at, room_bytes + at + width, [](char b) { return b == '\0'; });
  };
  // From the last whole character of the room down to the first.
  for (std::size_t at = room / width * width; at >= width;) {
    at -= width;
    if (nul_at(at)) return at;
  }
  return 0;
}

const OdbcDriver& driver_manager() {
  static const OdbcDriver table{
      .context = nullptr,
      .alloc_env = alloc_env,
      .data_source = data_source,
      .alloc_connect = alloc_connect,
      .connect = connect,
      .get_info = get_info,
      .alloc_stmt = alloc_stmt,
      .tables = tables,
      .exec_direct = exec_direct,
      .num_result_cols = num_result_cols,
      .describe_col = describe_col,
      .fetch = fetch,
      .get_data = get_data,
      .close_cursor = close_cursor,
      .free_stmt = free_stmt,
      .disconnect = disconnect,
      .free_connect = free_connect,
      .free_env = free_env,
      .diagnostic = diagnostic,
  };
  return table;
}

}  // namespace qorm::windows
