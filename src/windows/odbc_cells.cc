// The text of one cell, by the kind of its column.
#include "windows/odbc_cells.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "platform/memory.h"
#include "store/report.h"

namespace qorm::windows {
namespace {

using odbc::Kind;

std::string formatted(const char* format, int a, int b, int c) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// The room of the first read of a text: nearly every cell fits in it whole.
constexpr std::size_t kFirstRoom = 100;

// The room of the next read of a text that has `read` bytes in (fewer than `budget`), after a
// piece of `piece` bytes that filled its room and left `rest`, as the driver says, or that was
// cut short by the driver itself (`rest` none). The rest whole when the budget allows it: a driver
// that measures what is left at every read (as the SQLite driver does) then measures twice, not
// once for each hundred bytes. Otherwise twice the last piece, so that a text whose length the
// driver does not tell, or tells beyond the budget, still comes in few reads, no announced length
// is allocated on the driver's word alone, and a driver that cuts its own pieces is not offered
// far more room than it fills. Never below the first room, so that every read gives something,
// and never past the budget.
std::size_t next_room(std::size_t read, std::size_t piece, std::optional<std::size_t> rest,
                      std::size_t budget) {
  const std::size_t left = budget - read;
  const std::size_t wanted = rest && *rest < left ? *rest + 1 : 2 * piece + 1;
  return std::min(std::max(wanted, kFirstRoom), left + 1);
}

// A text read piece by piece until the driver says it has given all of it.
facts::OdbcCell whole_text(const OdbcDriver& driver, odbc::Handle statement, int column, Kind kind,
                           std::size_t budget) {
  odbc::Datum d;
  std::size_t room = kFirstRoom;
  for (;;) {
    const std::size_t had = d.text.size();
    const odbc::Return r = driver.get_data(statement, column, kind, room, &d);
    if (r == odbc::Return::NoData && had > 0) break;
    if (r != odbc::Return::Success || d.null) return kErrorLoading;
    if (!d.more) break;
    if (d.text.size() >= budget) return kTooLong;
    const std::size_t piece = d.text.size() - had;
    // A driver that keeps saying more is to come and gives nothing would be read for ever.
    if (piece == 0) return kErrorLoading;
    room = next_room(d.text.size(), piece, piece == room - 1 ? d.rest : std::nullopt, budget);
  }
  return std::move(d.text);
}

}  // namespace

std::size_t text_budget() {
  // Where the system does not tell, no limit; half the largest size keeps the rooms' arithmetic
  // from overflowing.
  const std::uint64_t available = platform::available_bytes();
  constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max() / 2;
  if (available == 0) return kNoLimit;
  return static_cast<std::size_t>(std::min<std::uint64_t>(available / 4, kNoLimit));
}

facts::OdbcCell odbc_get_data(const OdbcDriver& driver, odbc::Handle statement, int column,
                              Kind kind, std::size_t budget) {
  if (kind == Kind::LongText) return std::nullopt;
  if (kind == Kind::Unknown) return kErrorLoading;
  if (kind == Kind::Text) return whole_text(driver, statement, column, kind, budget);
  if (kind == Kind::Numeric) {
    facts::OdbcCell text = whole_text(driver, statement, column, kind, budget);
    if (text->starts_with('.')) text->insert(0, "0");
    return text;
  }
  odbc::Datum d;
  if (driver.get_data(statement, column, kind, kFirstRoom, &d) != odbc::Return::Success || d.null)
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
