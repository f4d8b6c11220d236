// Fact files: the text form in which every base file and report file is read and written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qorm::store {

enum class ArgType { String, Integer, Real, StringList, IntegerList };

// One table of a section: its name and its argument types in declaration order.
struct TableDecl {
  std::string name;
  std::vector<ArgType> args;
};

using Value = std::variant<std::string, int, double, std::vector<std::string>, std::vector<int>>;

// One fact read from a line: the index of its table in the section and its arguments.
struct FactLine {
  std::size_t table = 0;
  std::vector<Value> args;
};

// A section: its tables in section order, how a read fact enters its table, and how the
// section's facts are handed out for saving (every table in section order, facts in order).
struct Section {
  std::vector<TableDecl> tables;
  std::function<void(FactLine&&)> add;
  std::function<void(const std::function<void(const FactLine&)>&)> each;
};

// Why a load stopped: the load-error number, the bad line as read and the position in it
// (an empty line and position 0 for errors that have no position).
struct LoadError {
  int number = 0;
  std::string line;
  int position = 0;
};

// Loads the fact file `path` into `section`, adding each line's fact at the end of its table.
// Returns false and fills `error` at the first bad line; the facts of earlier lines stay.
bool load_section(const Section& section, const std::string& path, LoadError& error);

// Writes every fact of `section` to `path` (created or emptied), one fact a line, CR LF ended.
// Returns false when the file cannot be written.
bool save_section(const Section& section, const std::string& path);

}  // namespace qorm::store
