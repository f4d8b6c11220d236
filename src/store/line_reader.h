// LineReader: one line of a fact file read from left to right, its arguments straight into place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/number_syntax.h"

namespace qorm::store {

// The lists of a line are read into these first and then copied at their exact length, so that
// a rule's conditions take one allocation, not one per doubling. Kept from line to line, with
// their elements, which the next list overwrites.
struct ListScratch {
  std::vector<std::string> strings;
  std::vector<int> integers;

  std::vector<std::string>& of(std::vector<std::string>&) { return strings; }
  std::vector<int>& of(std::vector<int>&) { return integers; }
};

// Reads one line, without its line end: first the table name, then, once the table is known,
// "(" and each argument in declaration order. The reader of the table calls read() once per
// argument with the field the argument goes to; each read takes the argument and the "," or ")"
// that must follow it, and the last read, or open() for a table without arguments, also makes
// sure that no second fact follows on the line. A read that fails keeps the load-error number and
// position of the fault (see load_error in fact_file.h).
class LineReader {
 public:
  // `tables` are the table names of the section, which must outlive the reader.
  LineReader(std::string_view line, ListScratch& scratch,
             const std::vector<std::string_view>& tables)
      : line_(line), scratch_(scratch), tables_(tables) {}

  // The table name at the start of the line.
  std::string_view name();
  // Fails for a name that is no table of the section.
  bool unknown_name();
  // Reads what comes between the name and the first argument of a table of `arguments`
  // arguments: "(" for a table with arguments; for one without, nothing, or "(" and ")".
  bool open(std::size_t arguments);

  bool read(std::string& out);
  bool read(int& out);
  bool read(double& out);
  bool read(std::vector<std::string>& out);
  bool read(std::vector<int>& out);

  int fault() const { return fault_; }
  std::size_t fault_position() const { return fault_position_; }

 private:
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
  bool end_argument();
  bool end_fact();

  bool read_string(std::string& out);
  std::size_t next_quote_or_backslash() const;
  template <class T>
  bool read_number(T& out, NumberScan (*scan)(std::string_view, std::size_t&, T&), int no_digits,
                   int out_of_range);
  bool read_integer(int& out);
  bool read_real(double& out);
  template <class T>
  bool read_list(std::vector<T>& out);
  bool read_element(std::string& item) { return read_string(item); }
  bool read_element(int& item) { return read_integer(item); }

  std::string_view line_;
  ListScratch& scratch_;
  const std::vector<std::string_view>& tables_;
  std::size_t pos_ = 0;
  std::size_t arguments_left_ = 0;
  int fault_ = 0;
  std::size_t fault_position_ = 0;
};

}  // namespace qorm::store
