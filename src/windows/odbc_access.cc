// The ODBC access layer: every call guarded, every failure a value with the driver's words.
#include "windows/odbc_access.h"

#include <utility>

#include "platform/code_page_1250.h"
#include "windows/odbc_cells.h"
#include "windows/odbc_text.h"

namespace qorm::windows {
namespace {

using odbc::Handle;
using odbc::HandleKind;
using odbc::Return;

int error_number(Return r) {
  switch (r) {
    case Return::Error:
      return 8805;
    case Return::InvalidHandle:
      return 8801;
    case Return::StillExecuting:
      return 8802;
    case Return::NeedData:
      return 8803;
    case Return::NoData:
      return 8804;
    default:
      return 8800;
  }
}

// The guard of one call: true on success; otherwise `why` gets the failure, with the driver's
// words on `handle` when it has a handle to speak of.
bool succeeded(const OdbcDriver& driver, Return r, HandleKind kind, Handle handle, OdbcError* why) {
  if (r == Return::Success) return true;
  if (why != nullptr) {
    const odbc::Diagnostic d =
        handle != nullptr ? driver.diagnostic(kind, handle) : odbc::Diagnostic{};
    *why = {.number = error_number(r), .diagnostic = d.words, .busy = d.busy};
  }
  return false;
}

// The lowest link number no link has.
int get_new_id(const Session& s) {
  int n = 1;
  while (s.windows.odbc_open_base.first([n](const auto& l) { return l.link == n; })) ++n;
  return n;
}

// What the driver says of the connection when asked `what`; "" when it does not say.
std::string info(const OdbcDriver& driver, Handle connection, odbc::Info what) {
  std::string answer;
  if (driver.get_info(connection, what, &answer) != Return::Success) return "";
  return answer;
}

// Lists the base tables of `database` on `stmt` into `names`; true when the listing came to its
// end, else false with why. The cursor is closed after it either way.
bool list_tables(const OdbcDriver& d, Handle stmt, const std::string& database,
                 std::vector<OdbcTableName>& names, OdbcError* why) {
  names.clear();
  Return r = d.tables(stmt, database);
  if (r == Return::Success) {
    const std::size_t budget = text_budget();
    while ((r = d.fetch(stmt)) == Return::Success) {
      const DriverText name = read_whole_text(d, stmt, 3, odbc::Kind::Text, budget);
      if (name.fault != nullptr) break;
      // No statement can name a table whose name holds a NUL character: the driver reads a
      // statement only up to it, and might read another table.
      OdbcTableName table{.in_statement = in_statement(name),
                          .shown = in_code_page_1250(name).text};
      if (table.in_statement.find('\0') == std::string::npos) names.push_back(std::move(table));
    }
  }
  const bool listed = r == Return::NoData || succeeded(d, r, HandleKind::Statement, stmt, why);
  d.close_cursor(stmt);
  return listed;
}

// Runs `statement` on `stmt` and closes its cursor; false with why when it fails.
bool run(const OdbcDriver& d, Handle stmt, const char* statement, OdbcError* why) {
  const bool ran = succeeded(d, d.exec_direct(stmt, statement), HandleKind::Statement, stmt, why);
  d.close_cursor(stmt);
  return ran;
}

// The SQLite driver lists no table, without a word, of a database that another program holds or
// of a file that is no database. After such a listing the database is asked for its schema's
// version, which reads the schema as listing does but says why it fails. Once it can be read, the
// tables are listed again in a read transaction, which keeps the database readable until the
// listing ends: a lock that ended while the first listing waited is not taken for a database
// without tables, nor is one that begins again after the question.
bool listed_once_readable(const OdbcDriver& d, Handle stmt, const std::string& database,
                          std::vector<OdbcTableName>& names, OdbcError* why) {
  const bool in_transaction = run(d, stmt, "BEGIN", nullptr);
  const bool listed =
      run(d, stmt, "PRAGMA schema_version", why) && list_tables(d, stmt, database, names, why);
  if (in_transaction) run(d, stmt, "ROLLBACK", nullptr);
  return listed;
}

}  // namespace

const OdbcDriver& odbc_driver(const Session& s) {
  return s.windows.odbc_driver != nullptr ? *s.windows.odbc_driver : driver_manager();
}

std::optional<std::vector<OdbcSourceName>> odbc_getbasenamelist(Session& s, OdbcError* why) {
  const OdbcDriver& d = odbc_driver(s);
  Handle env = nullptr;
  if (!succeeded(d, d.alloc_env(d.context, &env), HandleKind::Environment, nullptr, why))
    return std::nullopt;
  std::vector<OdbcSourceName> names;
  std::u16string name, characters;
  Return r = d.data_source(env, true, &name, &characters);
  for (; r == Return::Success; r = d.data_source(env, false, &name, &characters))
    names.push_back({.wide = name, .shown = platform::cp1250_from_utf16(characters).text});
  const bool listed = r == Return::NoData || succeeded(d, r, HandleKind::Environment, env, why);
  d.free_env(env);
  if (!listed) return std::nullopt;
  return names;
}

std::optional<OdbcConnection> connect_base(Session& s, const std::u16string& source,
                                           OdbcError* why) {
  const OdbcDriver& d = odbc_driver(s);
  OdbcConnection c;
  if (!succeeded(d, d.alloc_env(d.context, &c.environment), HandleKind::Environment, nullptr, why))
    return std::nullopt;
  if (!succeeded(d, d.alloc_connect(c.environment, &c.connection), HandleKind::Environment,
                 c.environment, why)) {
    d.free_env(c.environment);
    return std::nullopt;
  }
  std::string refusal;
  const Return r = d.connect(c.connection, source, &refusal);
  if (!refusal.empty() && why != nullptr) *why = {.diagnostic = refusal, .name_refused = true};
  if (!refusal.empty() || !succeeded(d, r, HandleKind::Connection, c.connection, why)) {
    d.free_connect(c.connection);
    d.free_env(c.environment);
    return std::nullopt;
  }
  return c;
}

void disconnect_base(Session& s, const OdbcConnection& c) {
  const OdbcDriver& d = odbc_driver(s);
  d.disconnect(c.connection);
  d.free_connect(c.connection);
  d.free_env(c.environment);
}

std::optional<std::vector<OdbcTableName>> odbc_gettablenamelist(Session& s,
                                                                const std::string& source,
                                                                const OdbcConnection& c,
                                                                OdbcError* why) {
  const OdbcDriver& d = odbc_driver(s);
  std::string database;
  if (!succeeded(d, d.get_info(c.connection, odbc::Info::DatabaseName, &database),
                 HandleKind::Connection, c.connection, why))
    return std::nullopt;
  Handle stmt = nullptr;
  if (!succeeded(d, d.alloc_stmt(c.connection, &stmt), HandleKind::Connection, c.connection, why))
    return std::nullopt;
  std::vector<OdbcTableName> names;
  bool listed = list_tables(d, stmt, database, names, why);
  if (listed && names.empty() && info(d, c.connection, odbc::Info::DbmsName) == "SQLite")
    listed = listed_once_readable(d, stmt, database, names, why);
  if (!listed) {
    d.free_stmt(stmt);
    return std::nullopt;
  }
  s.windows.odbc_open_base.add({.link = get_new_id(s),
                                .source = source,
                                .environment = c.environment,
                                .connection = c.connection,
                                .statement = stmt});
  return names;
}

std::string select_statement(const std::string& table, const std::string& quote) {
  if (quote.empty() || quote == " ") return "SELECT * FROM " + table;
  std::string quoted = quote;
  for (std::size_t at = 0; at < table.size();) {
    if (table.compare(at, quote.size(), quote) == 0) {
      quoted += quote + quote;
      at += quote.size();
    } else {
      quoted += table[at++];
    }
  }
  return "SELECT * FROM " + quoted + quote;
}

std::optional<OpenedTable> odbc_open_table(Session& s, const OdbcTableName& table, OdbcError* why) {
  const OdbcDriver& d = odbc_driver(s);
  const facts::odbc_open_base* found = s.windows.odbc_open_base.first();
  if (found == nullptr) {
    if (why != nullptr) *why = {.number = 8801, .diagnostic = ""};
    return std::nullopt;
  }
  const facts::odbc_open_base link = *found;
  const std::string quote = info(d, link.connection, odbc::Info::IdentifierQuote);
  const std::string statement = select_statement(table.in_statement, quote);
  s.port.pane_write(select_statement(table.shown, quote) + "\n");
  const auto ok = [&](Return r) {
    return succeeded(d, r, HandleKind::Statement, link.statement, why);
  };
  int columns = 0;
  if (!ok(d.exec_direct(link.statement, statement)) ||
      !ok(d.num_result_cols(link.statement, &columns)))
    return std::nullopt;
  OpenedTable opened{.link = link.link, .rows = 0, .names = {}, .kinds = {}};
  for (int i = 1; i <= columns; ++i) {
    std::string name;
    odbc::Kind kind = odbc::Kind::Unknown;
    if (!ok(d.describe_col(link.statement, i, &name, &kind))) return std::nullopt;
    opened.names.push_back(name);
    opened.kinds.push_back(kind);
  }
  s.windows.odbc_buffer.remove_all([&](const auto& row) { return row.link == link.link; });
  const std::size_t budget = text_budget();
  Return r;
  while ((r = d.fetch(link.statement)) == Return::Success) {
    facts::odbc_buffer row{.link = link.link, .row = ++opened.rows, .cells = {}};
    for (int i = 1; i <= columns; ++i)
      row.cells.push_back(odbc_get_data(d, link.statement, i, opened.kinds[i - 1], budget));
    s.windows.odbc_buffer.add(std::move(row));
  }
  if (r != Return::NoData && !ok(r)) return std::nullopt;
  s.port.pane_write("--> Data loading From row 1 to row " + std::to_string(opened.rows) +
                    " ...Done\n");
  return opened;
}

void odbc_close_table(Session& s, int link) {
  const facts::odbc_open_base* found =
      s.windows.odbc_open_base.first([link](const auto& l) { return l.link == link; });
  if (found == nullptr) return;
  const Handle statement = found->statement;
  s.windows.odbc_open_base.remove_first([link](const auto& l) { return l.link == link; });
  s.windows.odbc_buffer.remove_all([link](const auto& row) { return row.link == link; });
  odbc_driver(s).free_stmt(statement);
}

void odbc_shutdown(Session& s) {
  while (const facts::odbc_open_base* link = s.windows.odbc_open_base.first())
    odbc_close_table(s, link->link);
}

}  // namespace qorm::windows
