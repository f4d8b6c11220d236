// Reading fact files: one fact a line, each added at once; the first bad line stops the load.
#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/file_bytes.h"
#include "store/fact_file.h"
#include "store/number_syntax.h"

namespace qorm::store {
namespace {

// The table names of a section, looked up in section order so that the first of a name wins. A
// section has a few tables, and a line's name is told apart from most of them by its length, so
// a scan is quicker than hashing the name of every line.
class NameIndex {
 public:
  explicit NameIndex(const Section& section) {
    for (const TableDecl& t : section.tables) names_.emplace_back(t.name);
  }
  // The index of the table named `name`, or none.
  std::optional<std::size_t> find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return i;
    return std::nullopt;
  }

 private:
  std::vector<std::string_view> names_;
};

// The lists of a line are read into these first and then copied at their exact length, so that
// a rule's conditions take one allocation, not one per doubling.
struct ListScratch {
  std::vector<std::string> strings;
  std::vector<int> integers;

  std::vector<std::string>& of(std::vector<std::string>&) { return strings; }
  std::vector<int>& of(std::vector<int>&) { return integers; }
};

// Parses one line (carriage returns already dropped) into a fact.
class LineParser {
 public:
  LineParser(std::string_view line, ListScratch& scratch) : line_(line), scratch_(scratch) {}

  bool parse(const Section& section, const NameIndex& names, FactLine& fact) {
    skip_blanks();
    const std::size_t name = pos_;
    while (pos_ < line_.size() && !ends_name(line_[pos_])) ++pos_;
    const std::optional<std::size_t> found = names.find(line_.substr(name, pos_ - name));
    if (!found) return fail(load_error::kUnknownName, pos_);
    fact.table = *found;
    const std::vector<ArgType>& types = section.tables[fact.table].args;
    if (types.empty()) return read_no_arguments();
    if (!expect('(', load_error::kNoParenthesis)) return false;
    fact.args.reserve(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
      if (!read_value(types[i], fact.args.emplace_back())) return false;
      skip_blanks();
      if (!expect(i + 1 < types.size() ? ',' : ')', load_error::kBadArgumentEnd)) return false;
    }
    return true;
  }

  int fault() const { return fault_; }
  std::size_t fault_position() const { return fault_position_; }

 private:
  // A blank between a name and its "(" belongs to the name, so that name matches no table.
  static bool ends_name(char c) { return c == '(' || c == ',' || c == ')' || c == ']'; }

  bool at_end() const { return pos_ >= line_.size(); }
  void skip_blanks() {
    while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
  }
  bool fail(int number, std::size_t position) {
    fault_ = number;
    fault_position_ = position;
    return false;
  }
  // Fails at the character found in place of `c`, or just after the end of a cut-off line.
  bool fail_at_current(int number) { return fail(number, pos_ + 1); }
  bool expect(char c, int number) {
    if (at_end() || line_[pos_] != c) return fail_at_current(number);
    ++pos_;
    return true;
  }

  // A table without arguments: the name alone, or "(" and ")" with blanks between.
  bool read_no_arguments() {
    if (at_end() || line_[pos_] != '(') return true;
    ++pos_;
    skip_blanks();
    return expect(')', load_error::kBadArgumentEnd);
  }

  bool read_value(ArgType type, Value& value) {
    switch (type) {
      case ArgType::String:
        return read_into<std::string>(value, &LineParser::read_string);
      case ArgType::Integer:
        return read_into<int>(value, &LineParser::read_integer);
      case ArgType::Real:
        return read_into<double>(value, &LineParser::read_real);
      case ArgType::StringList:
        return read_into<std::vector<std::string>>(value, &LineParser::read_list<std::string>);
      case ArgType::IntegerList:
        return read_into<std::vector<int>>(value, &LineParser::read_list<int>);
    }
    return false;
  }

  template <class T>
  bool read_into(Value& value, bool (LineParser::*read)(T&)) {
    T item{};
    if (!(this->*read)(item)) return false;
    value = std::move(item);
    return true;
  }

  bool read_string(std::string& out) {
    skip_blanks();
    if (!expect('"', load_error::kNoString)) return false;
    // Most strings hold no backslash: they are taken whole, in one allocation at most.
    if (const std::size_t end = next_quote_or_backslash();
        end != std::string_view::npos && line_[end] == '"') {
      out.assign(line_.substr(pos_, end - pos_));
      pos_ = end + 1;
      return true;
    }
    for (;;) {
      const std::size_t stop = next_quote_or_backslash();
      if (stop == std::string_view::npos) {
        pos_ = line_.size();
        return fail_at_current(load_error::kNoString);
      }
      out.append(line_.substr(pos_, stop - pos_));
      pos_ = stop + 1;
      if (line_[stop] == '"') return true;
      if (pos_ < line_.size() && is_escape(line_[pos_])) {
        out += line_[pos_] == 'n' ? '\n' : line_[pos_] == 'r' ? '\r' : line_[pos_];
        ++pos_;
      } else {
        out += '\\';  // stands for itself; what follows it is read as usual
      }
    }
  }

  // Names are short: a plain loop finds the end sooner than a library search that is called
  // once per byte or once per character sought.
  std::size_t next_quote_or_backslash() const {
    for (std::size_t i = pos_; i < line_.size(); ++i)
      if (line_[i] == '"' || line_[i] == '\\') return i;
    return std::string_view::npos;
  }

  static bool is_escape(char c) { return c == 'n' || c == 'r' || c == '"' || c == '\\'; }

  // A number; the position of its faults is before it (a real too large has none at all).
  template <class T>
  bool read_number(T& out, NumberScan (*scan)(std::string_view, std::size_t&, T&), int no_digits,
                   int out_of_range) {
    skip_blanks();
    const std::size_t start = pos_;
    switch (scan(line_, pos_, out)) {
      case NumberScan::Ok:
        return true;
      case NumberScan::NoDigits:
        return fail(no_digits, start);
      case NumberScan::OutOfRange:
        return fail(out_of_range, start);
    }
    return false;
  }
  bool read_integer(int& out) {
    return read_number(out, scan_integer, load_error::kNoInteger, load_error::kIntegerRange);
  }
  bool read_real(double& out) {
    return read_number(out, scan_real, load_error::kNoReal, load_error::kRealTooLarge);
  }

  template <class T>
  bool read_list(std::vector<T>& out) {
    skip_blanks();
    if (!expect('[', load_error::kNoList)) return false;
    skip_blanks();
    if (!at_end() && line_[pos_] == ']') {
      ++pos_;
      return true;
    }
    std::vector<T>& items = scratch_.of(out);
    items.clear();
    for (;;) {
      if (!read_element(items.emplace_back())) return false;
      skip_blanks();
      if (at_end() || (line_[pos_] != ',' && line_[pos_] != ']'))
        return fail_at_current(load_error::kBadListItem);
      if (line_[pos_++] == ']') break;
    }
    out.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return true;
  }
  bool read_element(std::string& item) { return read_string(item); }
  bool read_element(int& item) { return read_integer(item); }

  std::string_view line_;
  ListScratch& scratch_;
  std::size_t pos_ = 0;
  int fault_ = 0;
  std::size_t fault_position_ = 0;
};

void report_fault(const LineParser& parser, std::string_view line, LoadError& error) {
  error.number = parser.fault();
  if (error.number == load_error::kRealTooLarge) {
    error.line.clear();
    error.position = 0;
    return;
  }
  error.line.assign(line);
  error.position = static_cast<int>(std::min<std::size_t>(parser.fault_position(), INT_MAX));
}

// The line without its carriage returns: most lines have one, at their end, and lose it without
// a copy; the others are copied into `scratch` without theirs.
std::string_view without_carriage_returns(std::string_view line, std::string& scratch) {
  const std::size_t cr = line.find('\r');
  if (cr == std::string_view::npos) return line;
  if (cr + 1 == line.size()) return line.substr(0, cr);
  scratch.assign(line);
  std::erase(scratch, '\r');
  return scratch;
}

}  // namespace

bool load_section_text(const Section& section, std::string_view text, LoadError& error) {
  const NameIndex names(section);
  std::string without_cr;
  // One fact for all lines, so that its list of arguments is allocated once.
  FactLine fact;
  ListScratch scratch;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    const std::string_view line =
        without_carriage_returns(text.substr(start, end - start), without_cr);
    // Carriage returns after the last line feed are dropped like all others: no line is left.
    if (last && line.empty()) break;
    fact.args.clear();
    LineParser parser(line, scratch);
    if (!parser.parse(section, names, fact)) {
      report_fault(parser, line, error);
      return false;
    }
    // The section takes the values; the emptied list serves the next line.
    section.add(std::move(fact));
    start = end + 1;
  }
  return true;
}

bool load_section(const Section& section, const std::string& path, LoadError& error) {
  // The bytes as they are: the lines lose their carriage returns as they are read.
  const std::optional<platform::FileBytes> bytes = platform::read_file_bytes(path);
  if (!bytes) {
    error = LoadError{load_error::kCannotOpen, "", 0};
    return false;
  }
  return load_section_text(section, bytes->view(), error);
}

}  // namespace qorm::store
