// Writing fact files: every fact of a section, one a line, saved as every file of the user is.
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>

#include "platform/files.h"
#include "store/fact_file.h"

namespace qorm::store {
namespace {

// Only line feed, carriage return, quote and backslash are escaped; every other byte, including
// NUL, tab and bytes above 127, is copied as it stands, and the reader keeps those bytes too. The
// backslash must be doubled, since the reader turns "\\" back into one backslash.
void write_string(const std::string& s, std::string& out) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  out += '"';
}

// INT_MIN is refused because the reader rejects -2147483648 as too large (error 1031), so writing
// it would give a file that cannot be loaded. The 16 characters hold the longest accepted value,
// "-2147483647".
bool write_integer(int v, std::string& out) {
  if (v == INT_MIN) return false;
  char buffer[16];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
  return true;
}

// The shortest text that reads back as the same double, with an upper-case exponent letter.
bool write_real(double v, std::string& out) {
  // NaN and the infinities are refused, as the reader rejects NAN and INF.
  if (!std::isfinite(v)) return false;
  char buffer[32];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  for (char* p = buffer; p != end; ++p)
    if (*p == 'e') *p = 'E';
  out.append(buffer, end);
  return true;
}

template <class T, class Write>
bool write_list(const std::vector<T>& items, Write write, std::string& out) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    // A failing item returns at once, leaving a partial list in `out`; every caller throws that
    // text away on false.
    if (!write(items[i], out)) return false;
  }
  out += ']';
  return true;
}

// The Writer is chosen by the alternative the Value holds: strings and string lists never fail,
// integers fail only on INT_MIN, and reals only when not finite.
bool write_value(const Value& value, std::string& out) {
  struct Writer {
    std::string& out;
    bool operator()(const std::string& s) const {
      write_string(s, out);
      return true;
    }
    bool operator()(int v) const { return write_integer(v, out); }
    bool operator()(double v) const { return write_real(v, out); }
    bool operator()(const std::vector<std::string>& items) const {
      return write_list(
          items,
          [](const std::string& s, std::string& o) {
            write_string(s, o);
            return true;
          },
          out);
    }
    bool operator()(const std::vector<int>& items) const {
      return write_list(items, write_integer, out);
    }
  };
  return std::visit(Writer{out}, value);
}

}  // namespace

// Each fact becomes its table's name, then its arguments in parentheses, separated by commas
// without blanks, ended by CRLF. A fact without arguments is the bare name, as in "flag". After
// one value fails, `ok` makes every later visit return at once and the whole result is nullopt, so
// no partial text escapes.
std::optional<std::string> section_text(const Section& section) {
  std::string out;
  bool ok = true;
  section.each([&](const FactLine& fact) {
    if (!ok) return;
    out += section.tables[fact.table].name;
    if (!fact.args.empty()) {
      out += '(';
      for (std::size_t i = 0; i < fact.args.size() && ok; ++i) {
        if (i > 0) out += ',';
        ok = write_value(fact.args[i], out);
      }
      out += ')';
    }
    out += "\r\n";
  });
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::string> value_text(const Value& value) {
  std::string out;
  if (!write_value(value, out)) return std::nullopt;
  return out;
}

// The whole text is built before the file is touched, so an unwritable value gives EINVAL without
// writing. nullopt means the save succeeded.
std::optional<platform::FileError> save_section(const Section& section, const std::string& path) {
  const std::optional<std::string> text = section_text(section);
  if (!text) return platform::FileError{EINVAL, "A value of it cannot be written as text"};
  return platform::write_file(path, *text);
}

}  // namespace qorm::store
