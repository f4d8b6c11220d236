// The rows of an imported table: the fact rule, the argument rule, and the rows passed over.
#include "windows/imported_rows.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "store/askable_conditions.h"
#include "store/lists.h"
#include "store/quoted_text.h"
#include "store/real_reading.h"
#include "validation/cf_checks.h"
#include "windows/imported_values.h"
#include "windows/long_text_words.h"
#include "windows/odbc_cells.h"

namespace qorm::windows {
namespace {

// What a usable name or value cannot be.
bool unusable(const facts::OdbcCell& cell) {
  return cell.text->empty() || *cell.text == kErrorLoading;
}

// `value` with every decimal comma a point, by way of `dane_przecinek`; the text stays in the
// table until it is cleared.
const std::string& with_points(Session& s, const std::string& value) {
  windows::sprawdz_przecinek(s, value, "");
  return s.windows.dane_przecinek.first()->value;
}

// A cell as the lists and notes quote it: a value may be megabytes long.
std::string quoted(const facts::OdbcCell& cell) {
  return cell.text ? store::quoted_text(*cell.text) : std::string();
}

void skip(Session& s, long row, const std::vector<facts::OdbcCell>& cells, const std::string& why) {
  s.windows.skipped_rows.add({"Row " + std::to_string(row) + ": " + quoted(cells[0]) + "  " +
                              quoted(cells[1]) + "  " + quoted(cells[2]) + ": " + why});
}

// Passes the row over, and is true, when its cell `column`, the `name` ("kind", "name" or
// "value"), holds a NUL byte: wherever the text is used as a C string it is cut there, and would
// be another value.
bool holds_nul(Session& s, long row, const std::vector<facts::OdbcCell>& cells, int column,
               const char* name) {
  const facts::OdbcCell& cell = cells[static_cast<std::size_t>(column)];
  if (!cell.text || cell.text->find('\0') == std::string::npos) return false;
  skip(s, row, cells,
       std::string("the ") + name +
           " holds a NUL byte (character code 0); remove it in the external data source");
  return true;
}

// Passes the row over, and is true, when its cell `column`, the `name`, holds a character that
// code page 1250 lacks: with a stand-in in its place it would be another name or value.
bool beyond_code_page(Session& s, long row, const std::vector<facts::OdbcCell>& cells, int column,
                      const char* name) {
  if (!cells[static_cast<std::size_t>(column)].beyond_code_page) return false;
  skip(s, row, cells,
       std::string("the ") + name +
           " holds a character that code page 1250 lacks (shown as \"?\"); replace it with a "
           "character of code page 1250 in the external data source");
  return true;
}

// True when the cell `column`, the `name`, holds NUL bytes or characters beyond code page 1250,
// after passing the row over with the reason.
bool unfit(Session& s, long row, const std::vector<facts::OdbcCell>& cells, int column,
           const char* name) {
  return holds_nul(s, row, cells, column, name) || beyond_code_page(s, row, cells, column, name);
}

// The reason of a row whose name or value, or both, lie in long-text columns, naming them.
std::string long_text_reason(const std::vector<facts::OdbcCell>& cells) {
  std::vector<int> places;
  for (const int place : {2, 3})
    if (!cells[static_cast<std::size_t>(place - 1)].text) places.push_back(place);
  const std::size_t count = places.size();
  const char* what = count == 2       ? "the name and the value "
                     : places[0] == 2 ? "the name "
                                      : "the value ";
  return what + not_read(count) + ": declare the " + column_places(places) +
         (count == 1 ? " column " : " columns ") + short_text_columns(count);
}

// True when `a` and `b` are one CF: the same number, or the same text where either is none.
bool same_cf(const std::string& a, const std::string& b) {
  const std::optional<double> x = store::read_real(a);
  const std::optional<double> y = store::read_real(b);
  return x && y ? *x == *y : a == b;
}

void add_fact(Session& s, RowChecks& checks, long row, const std::vector<facts::OdbcCell>& cells) {
  const std::string& name = *cells[1].text;
  const std::string& cf = with_points(s, *cells[2].text);
  if (!validation::cf_in_range(cf))
    return skip(s, row, cells, "the CF is not a number from -1 to 1");
  if (const char* why = checks.refused_fact(name, cf)) return skip(s, row, cells, why);
  s.store.fact.add({name, cf});
  checks.declared(name, cf);
  s.windows.faktdowyswietlenia.add({quoted(cells[1]) + "  " + quoted(cells[2])});
}

// True when the real read from `text` is a number that a double cannot hold: infinite, or a
// number other than zero that has become zero or lost its precision below the smallest normal
// double (an exponent below -308).
bool out_of_range(const std::string& text, double value) {
  if (std::isinf(value)) return true;
  if (std::fabs(value) >= std::numeric_limits<double>::min()) return false;
  const std::size_t exponent = text.find_first_of("eE");
  const std::string_view digits = std::string_view(text).substr(0, exponent);
  return digits.find_first_of("123456789") != std::string_view::npos;
}

void add_argument(Session& s, const RowChecks& checks, long row,
                  const std::vector<facts::OdbcCell>& cells) {
  const std::string& name = *cells[1].text;
  const std::string& text = with_points(s, *cells[2].text);
  const std::optional<double> value = store::read_real(text);
  if (!value || std::isnan(*value)) return skip(s, row, cells, "the value is not a number");
  if (out_of_range(text, *value)) {
    windows::blad_real(s, 1030, name, text);
    return skip(s, row, cells, "the value is out of the range of real numbers");
  }
  if (const char* why = checks.refused_argument(name)) return skip(s, row, cells, why);
  s.store.argument_known.add({name, *value});
  std::string line = quoted(cells[1]) + " = " + store::quoted_text(text);
  s.windows.dane_przecinek.clear();
  s.windows.argument_znanydowyswietlenia.add({std::move(line)});
}

}  // namespace

RowChecks::RowChecks(Session& s) : rules_(s) {
  s.store.fact.walk([&](const facts::fact& f) { declared(f.name, f.cf); });
}

const char* RowChecks::refused_fact(const std::string& name, const std::string& cf) const {
  if (rules_.not_askable(name))
    return "the name is a rule's conclusion or \"No condition\", not an askable condition";
  if (cfs_.contains(store::negacja(name))) return "its negation is declared already";
  if (const auto found = cfs_.find(name); found != cfs_.end() && !same_cf(found->second, cf))
    return "the name is declared already with another CF";
  return nullptr;
}

const char* RowChecks::refused_argument(const std::string& name) const {
  return rules_.named_by_rules(name) ? "the name is a condition of the rules, not an argument"
                                     : nullptr;
}

void RowChecks::declared(const std::string& name, const std::string& cf) {
  cfs_.try_emplace(name, cf);
}

void biegaj(Session& s, int link) {
  const int last = s.windows.maxrow.first()->value;
  RowChecks checks(s);
  s.windows.odbc_buffer.walk([&](const facts::odbc_buffer& row) {
    if (row.link == link && row.row <= last) sprczytofakt(s, checks, row.row, row.cells);
  });
}

void sprczytofakt(Session& s, RowChecks& checks, long row,
                  const std::vector<facts::OdbcCell>& cells) {
  if (cells.size() < 3 || !cells[0].text || unfit(s, row, cells, 0, "kind")) return;
  const std::string& kind = *cells[0].text;
  if (kind != "fact" && kind != "argument_known") return;
  if (!cells[1].text || !cells[2].text) return skip(s, row, cells, long_text_reason(cells));
  if (cells[1] == kTooLong || cells[2] == kTooLong)
    return skip(s, row, cells, "the name or the value is too long to be held in memory");
  if (unfit(s, row, cells, 1, "name") || unfit(s, row, cells, 2, "value")) return;
  if (unusable(cells[1])) return skip(s, row, cells, "the name is empty or cannot be read");
  if (unusable(cells[2])) return skip(s, row, cells, "the value is empty or cannot be read");
  if (kind == "fact")
    add_fact(s, checks, row, cells);
  else
    add_argument(s, checks, row, cells);
}

}  // namespace qorm::windows
