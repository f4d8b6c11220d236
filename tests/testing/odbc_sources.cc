// OdbcSources: the ini files of a private driver manager set-up, and databases built through it.
#include "testing/odbc_sources.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "testing/temp_dir.h"
#include "windows/odbc_connection_string.h"
#include "windows/odbc_driver.h"

namespace qorm::testing {
namespace {

// The driver's section name in odbcinst.ini.
const char* const kDriver = "SQLite3 for tests";

// The process's folder of ini files, with the driver's entry, and the driver manager pointed at
// it.
struct IniFolder {
  // Writes odbcinst.ini with one driver section, creates an empty user.ini, and points ODBCSYSINI
  // and ODBCINI at them so the driver manager reads these files; setenv's 1 replaces any values
  // already set.
  IniFolder() {
    std::ofstream(dir.path() / "odbcinst.ini")
        << '[' << kDriver << "]\nDriver=" << QORM_SQLITE_ODBC_DRIVER << '\n';
    std::ofstream(dir.path() / "user.ini");
    setenv("ODBCSYSINI", dir.path().c_str(), 1);
    setenv("ODBCINI", (dir.path() / "user.ini").c_str(), 1);
  }
  // Members are built before the constructor's body, so the directory exists when the files above
  // are written.
  TempDir dir;
};

// A function-local static: the folder is made and the environment set once, on the first call, and
// kept for the rest of the process; every OdbcSources writes its odbc.ini into this one folder.
const std::filesystem::path& ini_folder() {
  static const IniFolder folder;
  return folder.dir.path();
}

using windows::odbc::Handle;
using windows::odbc::HandleKind;
using windows::odbc::Return;

// Runs `statements` on `stmt` in order; false at the first that fails, with the driver's words.
bool run_statements(const windows::OdbcDriver& d, Handle stmt,
                    const std::vector<std::string>& statements, std::string* why) {
  for (const std::string& statement : statements) {
    if (d.exec_direct(stmt, statement) != Return::Success) {
      *why = statement + ": " + d.diagnostic(HandleKind::Statement, stmt).words;
      return false;
    }
    // A statement that returns rows leaves a cursor open on the handle; it is closed before the
    // same handle runs the next statement.
    d.close_cursor(stmt);
  }
  return true;
}

// Runs `statements` on the data source `source`; false with the driver's words on a failure.
bool run(const std::string& source, const std::vector<std::string>& statements, std::string* why) {
  // Handles go env, connection, statement and are freed in reverse; each stage runs only when the
  // one before succeeded, and `ok` is true only when every statement ran. A failed allocation
  // returns false with *why left as it was.
  const windows::OdbcDriver& d = windows::driver_manager();
  Handle env = nullptr, dbc = nullptr, stmt = nullptr;
  std::string refusal;
  bool ok = false;
  if (d.alloc_env(nullptr, &env) != Return::Success) return false;
  if (d.alloc_connect(env, &dbc) == Return::Success) {
    if (d.connect(dbc, as_listed(source), &refusal) == Return::Success) {
      if (d.alloc_stmt(dbc, &stmt) == Return::Success) {
        ok = run_statements(d, stmt, statements, why);
        d.free_stmt(stmt);
      }
      d.disconnect(dbc);
    } else {
      *why = refusal.empty() ? d.diagnostic(HandleKind::Connection, dbc).words : refusal;
    }
    d.free_connect(dbc);
  }
  d.free_env(env);
  return ok;
}

}  // namespace

// Writes odbc.ini at once from the sources held, replacing whatever an earlier OdbcSources left
// there.
OdbcSources::OdbcSources(std::filesystem::path dir) : dir_(std::move(dir)) { write_sources(); }

// Clearing before writing leaves odbc.ini with no sections, so no source outlives the object.
OdbcSources::~OdbcSources() {
  sources_.clear();
  write_sources();
}

// The file is truncated and rewritten whole, one section per source in the order added; e.g. "db"
// with database "dir/a.db" gives "[db]", "Driver=SQLite3 for tests", "Database=dir/a.db".
void OdbcSources::write_sources() const {
  std::ofstream out(ini_folder() / "odbc.ini");
  for (const auto& [name, database] : sources_)
    out << '[' << name << "]\nDriver=" << kDriver << "\nDatabase=" << database.string() << '\n';
}

void OdbcSources::add_unopened(const std::string& name, const std::string& database) {
  // The database path is taken under dir_; nothing connects here, so the file need not exist yet.
  sources_.emplace_back(name, dir_ / database);
  write_sources();
}

bool OdbcSources::add(const std::string& name, const std::string& database,
                      const std::vector<std::string>& statements, std::string* why) {
  add_unopened(name, database);
  // unixODBC lists a name, and connects by it, without the blanks at its ends.
  const std::size_t first = name.find_first_not_of(" \t");
  // E.g. " src\t" gives "src"; a name of blanks only gives "".
  const std::string listed = first == std::string::npos
                                 ? ""
                                 : name.substr(first, name.find_last_not_of(" \t") - first + 1);
  std::string words;
  const bool ok = run(listed, statements, &words);
  // `why` may be null; the driver's words are gathered either way.
  if (why != nullptr) *why = words;
  return ok;
}

std::u16string as_listed(const std::string& name) { return windows::odbc::widened(name); }

HeldDatabase::HeldDatabase(const std::string& source, std::chrono::seconds longest) {
  const windows::OdbcDriver& d = windows::driver_manager();
  std::string refusal;
  // The && chain stops at the first failing step, so held_ is true only when BEGIN EXCLUSIVE
  // succeeded and the database is locked by this connection.
  held_ = d.alloc_env(nullptr, &env_) == Return::Success &&
          d.alloc_connect(env_, &dbc_) == Return::Success &&
          d.connect(dbc_, as_listed(source), &refusal) == Return::Success &&
          d.alloc_stmt(dbc_, &stmt_) == Return::Success &&
          d.exec_direct(stmt_, "BEGIN EXCLUSIVE") == Return::Success;
  timer_ = std::thread([this, longest] {
    std::unique_lock lock(mutex_);
    // With its predicate, wait_for returns false only when `longest` passed with ending_ still
    // false; the lock is released before let_go, which takes the same mutex.
    if (!ending_changed_.wait_for(lock, longest, [this] { return ending_; })) {
      lock.unlock();
      let_go();
    }
  });
}

// ending_ is set under the mutex and notified so the timer wakes at once; the join comes before
// the handles are freed, so the thread never uses them afterwards, and let_go here does nothing
// when the timer already ran it.
HeldDatabase::~HeldDatabase() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  ending_changed_.notify_all();
  timer_.join();
  let_go();
  const windows::OdbcDriver& d = windows::driver_manager();
  if (stmt_ != nullptr) d.free_stmt(stmt_);
  if (dbc_ != nullptr) {
    d.disconnect(dbc_);
    d.free_connect(dbc_);
  }
  if (env_ != nullptr) d.free_env(env_);
}

// let_go_ makes the ROLLBACK run at most once, whether the timer or the destructor calls first.
void HeldDatabase::let_go() {
  const std::lock_guard lock(mutex_);
  if (let_go_) return;
  let_go_ = true;
  if (held_) windows::driver_manager().exec_direct(stmt_, "ROLLBACK");
}

// Lines starting "--" are skipped; the rest are joined with "\n" until one ends with ';', which is
// dropped, e.g. "CREATE TABLE t(", "x);" gives "CREATE TABLE t(\nx)". Text after the last ';' is
// not returned.
std::vector<std::string> sql_statements(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string statement;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("--")) continue;
    statement += (statement.empty() ? "" : "\n") + line;
    if (line.ends_with(';')) {
      statement.pop_back();
      out.push_back(statement);
      statement.clear();
    }
  }
  return out;
}

}  // namespace qorm::testing
