// OdbcSources: private ODBC data sources on SQLite databases in a folder of their own, for tests
// that import through the real driver manager and the SQLite ODBC driver.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qorm::testing {

// The driver manager finds the sources through ODBCSYSINI and ODBCINI. It reads them once in a
// process, so every OdbcSources of a process writes its ini files into one temporary folder of
// the process, which they point at from the first one on; the databases lie in `dir`, which must
// outlive the object. Nothing else is read or written. One OdbcSources may live at a time, and a
// data source name must not stand for another database later in the process: the driver manager
// may keep what it has read of a data source.
class OdbcSources {
 public:
  // Starts with no data source at all.
  explicit OdbcSources(std::filesystem::path dir);
  ~OdbcSources();
  OdbcSources(const OdbcSources&) = delete;
  OdbcSources& operator=(const OdbcSources&) = delete;

  // Adds the data source `name` (in UTF-8, as odbc.ini holds it) on the database file `database`
  // (relative to the folder), and runs `statements` on it through the driver, which creates the
  // file when it is missing. False, with the driver's words in `why`, when a statement fails.
  bool add(const std::string& name, const std::string& database,
           const std::vector<std::string>& statements, std::string* why = nullptr);
  // Adds the data source `name` on `database` as it is, without touching it.
  void add_unopened(const std::string& name, const std::string& database);

 private:
  void write_sources() const;

  std::filesystem::path dir_;
  std::vector<std::pair<std::string, std::filesystem::path>> sources_;
};

// The name `name` of a data source, as odbc.ini holds it, as unixODBC lists it and connects by
// it: a wide character to each byte.
std::u16string as_listed(const std::string& name);

// Another program's hold on the database of a data source: an exclusive transaction on a
// connection of its own, in which no other connection reads the database, from construction until
// it lets go: at `let_go`, at destruction, or by itself after `longest`, so that an import that
// would wait far longer for it, as with the SQLite driver's own wait of 100 s at each step, ends
// within about that time.
class HeldDatabase {
 public:
  explicit HeldDatabase(const std::string& source,
                        std::chrono::seconds longest = std::chrono::seconds(30));
  ~HeldDatabase();
  HeldDatabase(const HeldDatabase&) = delete;
  HeldDatabase& operator=(const HeldDatabase&) = delete;
  // Whether the transaction began.
  bool held() const { return held_; }
  // Ends the transaction, from any thread; once it has ended, does nothing.
  void let_go();

 private:
  void* env_ = nullptr;
  void* dbc_ = nullptr;
  void* stmt_ = nullptr;
  bool held_ = false;
  std::mutex mutex_;
  bool let_go_ = false;
  bool ending_ = false;
  std::condition_variable ending_changed_;
  std::thread timer_;
};

// The statements of an SQL text: each ends with ";" at the end of a line; lines starting with
// "--" are comments.
std::vector<std::string> sql_statements(const std::string& text);

}  // namespace qorm::testing
