// The text of one cell, by the kind of its column.
#include "windows/odbc_cells.h"

#include <cstdio>
#include <string>

#include "store/report.h"

namespace qorm::windows {
namespace {

using odbc::Kind;

std::string formatted(const char* format, int a, int b, int c) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// A text read piece by piece until the driver says it has given all of it.
facts::OdbcCell whole_text(const OdbcDriver& driver, odbc::Handle statement, int column,
                           Kind kind) {
  std::string text;
  odbc::Datum piece;
  do {
    const odbc::Return r = driver.get_data(statement, column, kind, &piece);
    if (r == odbc::Return::NoData && !text.empty()) break;
    if (r != odbc::Return::Success || piece.null) return kErrorLoading;
    text += piece.text;
  } while (piece.more);
  return text;
}

}  // namespace

facts::OdbcCell odbc_get_data(const OdbcDriver& driver, odbc::Handle statement, int column,
                              Kind kind) {
  if (kind == Kind::LongText) return std::nullopt;
  if (kind == Kind::Unknown) return kErrorLoading;
  if (kind == Kind::Text) return whole_text(driver, statement, column, kind);
  if (kind == Kind::Numeric) {
    facts::OdbcCell text = whole_text(driver, statement, column, kind);
    if (text->starts_with('.')) text->insert(0, "0");
    return text;
  }
  odbc::Datum d;
  if (driver.get_data(statement, column, kind, &d) != odbc::Return::Success || d.null)
    return kErrorLoading;
  switch (kind) {
    case Kind::Real:
    case Kind::Double:
      return store::real_text(d.real);
    case Kind::Date:
      return formatted("%-2d-%-2d-%-4d", d.month, d.day, d.year);
    case Kind::Time:
      return formatted("%-2d:%-2d:%-2d", d.hour, d.minute, d.second);
    case Kind::Timestamp:
      return formatted("%-2d-%-2d-%-4d", d.month, d.day, d.year) + " " +
             formatted("%-2d:%-2d:%-2d", d.hour, d.minute, d.second);
    case Kind::Binary:
      return "<Binary data>";
    default:
      return std::to_string(d.integer);
  }
}

}  // namespace qorm::windows
