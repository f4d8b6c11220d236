// Reading fact files: one fact a line, each added at once; the first bad line stops the load.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/file_bytes.h"
#include "store/fact_file.h"
#include "store/line_reader.h"
#include "store/number_syntax.h"

namespace qorm::store {

std::string_view LineReader::name() {
  skip_blanks();
  const std::size_t start = pos_;
  // A blank between a name and its "(" belongs to the name, so that name matches no table.
  while (pos_ < line_.size() && line_[pos_] != '(' && line_[pos_] != ',' && line_[pos_] != ')' &&
         line_[pos_] != ']')
    ++pos_;
  return line_.substr(start, pos_ - start);
}

// A line that begins, after its blanks, with a character that ends a name has a name of no
// character: the fault is that character, as where another character was required.
bool LineReader::unknown_name() {
  if (line_.find_first_not_of(' ') == pos_) return fail_at_current(load_error::kUnknownName);
  return fail(load_error::kUnknownName, pos_);
}

bool LineReader::open(std::size_t arguments) {
  arguments_left_ = arguments;
  if (arguments > 0) return expect('(', load_error::kNoParenthesis);
  if (at_end() || line_[pos_] != '(') return end_fact();
  ++pos_;
  skip_blanks();
  return expect(')', load_error::kBadArgumentEnd) && end_fact();
}

bool LineReader::end_argument() {
  skip_blanks();
  if (--arguments_left_ > 0) return expect(',', load_error::kBadArgumentEnd);
  return expect(')', load_error::kBadArgumentEnd) && end_fact();
}

namespace {

// The characters of the table names, which are all words of ASCII letters, digits and "_": a
// name that one of them stands right before is the tail of a longer word, such as "rule" in
// "xrule". Any other byte, one above 127 too, may stand right before a second fact.
bool word_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Text after a fact is ignored, as stored bases may carry remarks there; but a second fact is
// not dropped without a word, whatever stands between the two: a table name of the section,
// optional blanks and "(" anywhere in that text fail at the name's first character. Each "(" of
// the text is looked at, and the word before it. Double quotes shield nothing: a second fact
// holds quotes of its own, so a remark that quotes a fact stops the load too, which rewording it
// mends, while a fact taken for quoted text would be lost unseen.
bool LineReader::end_fact() {
  const std::size_t text = pos_;
  for (std::size_t open = line_.find('(', text); open != std::string_view::npos;
       open = line_.find('(', open + 1)) {
    std::size_t end = open;
    while (end > text && line_[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > text && word_character(line_[start - 1])) --start;
    if (start < end && std::find(tables_.begin(), tables_.end(),
                                 line_.substr(start, end - start)) != tables_.end())
      return fail(load_error::kSecondFact, start + 1);
  }
  return true;
}

bool LineReader::read(std::string& out) { return read_string(out) && end_argument(); }
bool LineReader::read(int& out) { return read_integer(out) && end_argument(); }
bool LineReader::read(double& out) { return read_real(out) && end_argument(); }
bool LineReader::read(std::vector<std::string>& out) { return read_list(out) && end_argument(); }
bool LineReader::read(std::vector<int>& out) { return read_list(out) && end_argument(); }

bool LineReader::read_string(std::string& out) {
  skip_blanks();
  if (!expect('"', load_error::kNoString)) return false;
  // Most strings hold no backslash: they are taken whole, in one allocation at most.
  if (const std::size_t end = next_quote_or_backslash();
      end != std::string_view::npos && line_[end] == '"') {
    out.assign(line_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return true;
  }
  out.clear();
  for (;;) {
    const std::size_t stop = next_quote_or_backslash();
    if (stop == std::string_view::npos) {
      pos_ = line_.size();
      return fail_at_current(load_error::kNoString);
    }
    out.append(line_.substr(pos_, stop - pos_));
    pos_ = stop + 1;
    if (line_[stop] == '"') return true;
    const auto is_escape = [](char c) { return c == 'n' || c == 'r' || c == '"' || c == '\\'; };
    if (pos_ < line_.size() && is_escape(line_[pos_])) {
      out += line_[pos_] == 'n' ? '\n' : line_[pos_] == 'r' ? '\r' : line_[pos_];
      ++pos_;
    } else {
      out += '\\';  // stands for itself; what follows it is read as usual
    }
  }
}

namespace {

// A word whose eight bytes are all `c`.
constexpr std::uint64_t repeated(char c) {
  return 0x0101010101010101ull * static_cast<unsigned char>(c);
}

// The bytes of `word` that equal the byte of `pattern` (a repeated() word) have their top bit
// set in the result. A byte above a match may be marked as well, never one below it, so the
// lowest marked byte is the first match.
constexpr std::uint64_t matches(std::uint64_t word, std::uint64_t pattern) {
  const std::uint64_t x = word ^ pattern;
  return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
}

}  // namespace

// Names are short, and a library search is called once per character sought: eight bytes at a
// time, both characters at once, find the end sooner.
std::size_t LineReader::next_quote_or_backslash() const {
  constexpr std::uint64_t kQuotes = repeated('"');
  constexpr std::uint64_t kBackslashes = repeated('\\');
  std::size_t i = pos_;
  // The first byte of a word is its lowest only on a little-endian machine.
  constexpr bool kByWords = std::endian::native == std::endian::little;
  for (; kByWords && i + 8 <= line_.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, line_.data() + i, 8);
    if (const std::uint64_t m = matches(word, kQuotes) | matches(word, kBackslashes))
      return i + static_cast<std::size_t>(std::countr_zero(m)) / 8;
  }
  for (; i < line_.size(); ++i)
    if (line_[i] == '"' || line_[i] == '\\') return i;
  return std::string_view::npos;
}

// A number; the position of its faults, a real too large among them, is before it.
template <class T>
bool LineReader::read_number(T& out, NumberScan (*scan)(std::string_view, std::size_t&, T&),
                             int no_digits, int out_of_range) {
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

bool LineReader::read_integer(int& out) {
  return read_number(out, scan_integer, load_error::kNoInteger, load_error::kIntegerRange);
}
bool LineReader::read_real(double& out) {
  return read_number(out, scan_real, load_error::kNoReal, load_error::kRealTooLarge);
}

template <class T>
bool LineReader::read_list(std::vector<T>& out) {
  skip_blanks();
  if (!expect('[', load_error::kNoList)) return false;
  skip_blanks();
  if (!at_end() && line_[pos_] == ']') {
    ++pos_;
    out.clear();
    return true;
  }
  // The scratch elements are overwritten, not built anew, from line to line.
  std::vector<T>& items = scratch_.of(out);
  std::size_t count = 0;
  for (;;) {
    if (count == items.size()) items.emplace_back();
    if (!read_element(items[count++])) return false;
    skip_blanks();
    if (at_end() || (line_[pos_] != ',' && line_[pos_] != ']'))
      return fail_at_current(load_error::kBadListItem);
    if (line_[pos_++] == ']') break;
  }
  out.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
  return true;
}

namespace {

// The table names of a section, looked up in section order so that the first of a name wins. A
// section has a few tables, and a line's name is told apart from most of them by its length, so
// a scan is quicker than hashing the name of every line.
class NameIndex {
 public:
  explicit NameIndex(const Section& section) {
    for (const TableDecl& t : section.tables) names_.emplace_back(t.name);
  }
  const std::vector<std::string_view>& names() const { return names_; }
  // The index of the table named `name`, or none.
  std::optional<std::size_t> find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return i;
    return std::nullopt;
  }

 private:
  std::vector<std::string_view> names_;
};

template <class T>
bool read_as(LineReader& in, Value& value) {
  T item{};
  if (!in.read(item)) return false;
  value = std::move(item);
  return true;
}

bool read_value(ArgType type, LineReader& in, Value& value) {
  switch (type) {
    case ArgType::String:
      return read_as<std::string>(in, value);
    case ArgType::Integer:
      return read_as<int>(in, value);
    case ArgType::Real:
      return read_as<double>(in, value);
    case ArgType::StringList:
      return read_as<std::vector<std::string>>(in, value);
    case ArgType::IntegerList:
      return read_as<std::vector<int>>(in, value);
  }
  return false;
}

// Reads a line's fact and adds it: through the reader of its table, which puts the arguments
// straight into a row, or, for a section without readers, as a FactLine of values handed to
// `add`. `fact` is reused from line to line, so that its list of arguments is allocated once.
bool read_fact(const Section& section, const NameIndex& names, LineReader& in, FactLine& fact) {
  const std::optional<std::size_t> table = names.find(in.name());
  if (!table) return in.unknown_name();
  const std::vector<ArgType>& types = section.tables[*table].args;
  if (!in.open(types.size())) return false;
  if (!section.read.empty()) return section.read[*table](in);
  fact.table = *table;
  fact.args.clear();
  fact.args.reserve(types.size());
  for (const ArgType type : types)
    if (!read_value(type, in, fact.args.emplace_back())) return false;
  // The section takes the values; the emptied list serves the next line.
  section.add(std::move(fact));
  return true;
}

void report_fault(const LineReader& in, std::string_view line, LoadError& error) {
  error.number = in.fault();
  error.line = quoted_line(line, in.fault_position());
  error.position = static_cast<int>(std::min<std::size_t>(in.fault_position(), INT_MAX));
}

// Where the line that begins at `start` ends and where the next one begins. A line ends at a
// line feed, or at a carriage return, so that files with lines ended by a carriage return alone
// read line by line too; a carriage return followed by a line feed ends one line, as do the
// carriage returns of a run.
struct LineEnd {
  std::size_t end;
  std::size_t next;
  bool line_feed;  // the end holds a line feed
};

LineEnd line_end(std::string_view text, std::size_t start) {
  std::size_t end = text.find('\n', start);
  if (end == std::string_view::npos) end = text.size();
  // The lines of most files hold no carriage return before their end: one search of the line.
  if (const void* cr = std::memchr(text.data() + start, '\r', end - start))
    end = static_cast<std::size_t>(static_cast<const char*>(cr) - text.data());
  std::size_t next = end;
  while (next < text.size() && text[next] == '\r') ++next;
  const bool line_feed = next < text.size() && text[next] == '\n';
  return {end, next + (line_feed ? 1 : 0), line_feed};
}

}  // namespace

bool load_section_text(const Section& section, std::string_view text, LoadError& error) {
  const NameIndex names(section);
  FactLine fact;
  ListScratch scratch;
  for (std::size_t start = 0; start < text.size();) {
    const LineEnd at = line_end(text, start);
    const std::string_view line = text.substr(start, at.end - start);
    // Carriage returns after the last line feed end no line: no line is left.
    if (line.empty() && !at.line_feed && at.next == text.size()) break;
    LineReader in(line, scratch, names.names());
    if (!read_fact(section, names, in, fact)) {
      report_fault(in, line, error);
      return false;
    }
    start = at.next;
  }
  return true;
}

bool load_section(const Section& section, const std::string& path, LoadError& error) {
  // The bytes as they are: the lines lose their carriage returns as they are read.
  platform::FileError why;
  const std::optional<platform::FileBytes> bytes = platform::read_file_bytes(path, &why);
  if (!bytes) {
    error = LoadError{.number = load_error::kCannotOpen, .reason = why.text};
    return false;
  }
  return load_section_text(section, bytes->view(), error);
}

}  // namespace qorm::store
