// The rows of an imported table: the fact rule, the argument rule, and the rows passed over.
#include "windows/imported_rows.h"

#include <cmath>
#include <string>

#include "store/real_reading.h"
#include "validation/cf_checks.h"
#include "windows/imported_values.h"
#include "windows/odbc_cells.h"

namespace qorm::windows {
namespace {

// What a usable name or value cannot be.
bool unusable(const facts::OdbcCell& cell) { return cell->empty() || *cell == kErrorLoading; }

// `value` with every decimal comma a point, by way of `dane_przecinek`.
std::string with_points(Session& s, const std::string& value) {
  windows::sprawdz_przecinek(s, value, "");
  return s.windows.dane_przecinek.first()->value;
}

void skip(Session& s, long row, const std::vector<facts::OdbcCell>& cells, const char* why) {
  s.windows.skipped_rows.add({"Row " + std::to_string(row) + ": " + *cells[0] + "  " +
                              cells[1].value_or("") + "  " + cells[2].value_or("") + ": " + why});
}

void add_fact(Session& s, long row, const std::vector<facts::OdbcCell>& cells) {
  const std::string cf = with_points(s, *cells[2]);
  if (!validation::cf_in_range(cf))
    return skip(s, row, cells, "the CF is not a number from -1 to 1");
  s.store.fact.add({*cells[1], cf});
  s.windows.faktdowyswietlenia.add({*cells[1] + "  " + *cells[2]});
}

void add_argument(Session& s, long row, const std::vector<facts::OdbcCell>& cells) {
  const std::string text = with_points(s, *cells[2]);
  const std::optional<double> value = store::read_real(text);
  if (!value || std::isnan(*value)) return skip(s, row, cells, "the value is not a number");
  if (std::isinf(*value)) {
    windows::blad_real(s, 1030, *cells[1], text);
    return skip(s, row, cells, "the value is out of the range of real numbers");
  }
  s.store.argument_known.add({*cells[1], *value});
  s.windows.dane_przecinek.clear();
  s.windows.argument_znanydowyswietlenia.add({*cells[1] + " = " + text});
}

}  // namespace

void biegaj(Session& s, int link) {
  const int last = s.windows.maxrow.first()->value;
  s.windows.odbc_buffer.walk([&](const facts::odbc_buffer& row) {
    if (row.link == link && row.row <= last) sprczytofakt(s, row.row, row.cells);
  });
}

void sprczytofakt(Session& s, long row, const std::vector<facts::OdbcCell>& cells) {
  if (cells.size() < 3 || !cells[0] || (*cells[0] != "fact" && *cells[0] != "argument_known"))
    return;
  if (!cells[1] || !cells[2])
    return skip(s, row, cells, "the name or the value is a long text, which is not read");
  if (unusable(cells[1])) return skip(s, row, cells, "the name is empty or cannot be read");
  if (unusable(cells[2])) return skip(s, row, cells, "the value is empty or cannot be read");
  if (*cells[0] == "fact")
    add_fact(s, row, cells);
  else
    add_argument(s, row, cells);
}

}  // namespace qorm::windows
