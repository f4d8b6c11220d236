// The text of one cell, by the kind of its column.
#include "windows/odbc_cells.h"

#include <cstdio>
#include <optional>
#include <string>

#include "windows/odbc_numbers.h"

namespace qorm::windows {
namespace {

using odbc::Kind;

std::string formatted(const char* format, int a, int b, int c) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// The room of the read of a value of fixed size, which the driver does not use.
constexpr std::size_t kValueRoom = 100;

}  // namespace

facts::OdbcCell odbc_get_data(const OdbcDriver& driver, odbc::Handle statement, int column,
                              Kind kind, std::size_t budget) {
  if (kind == Kind::LongText) return std::nullopt;
  if (kind == Kind::Unknown) return kErrorLoading;
  if (odbc::read_as_text(kind)) {
    const DriverText read = read_whole_text(driver, statement, column, kind, budget);
    if (read.fault != nullptr) return read.fault;
    platform::Cp1250Text text = in_code_page_1250(read);
    if (std::optional<std::string> number = number_of_kind(text.text, kind)) return *number;
    return {std::move(text.text), text.lacking > 0};
  }
  odbc::Datum d;
  if (driver.get_data(statement, column, kind, kValueRoom, &d) != odbc::Return::Success || d.null)
    return kErrorLoading;
  switch (kind) {
    case Kind::Date:
      return formatted("%-2d-%-2d-%-4d", d.month, d.day, d.year);
    case Kind::Time:
      return formatted("%-2d:%-2d:%-2d", d.hour, d.minute, d.second);
    case Kind::Timestamp:
      return formatted("%-2d-%-2d-%-4d", d.month, d.day, d.year) + " " +
             formatted("%-2d:%-2d:%-2d", d.hour, d.minute, d.second);
    default:
      return "<Binary data>";
  }
}

}  // namespace qorm::windows
