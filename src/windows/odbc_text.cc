// Texts of the driver, read piece by piece, and turned into the program's text or a statement's.
#include "windows/odbc_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/memory.h"

namespace qorm::windows {
namespace {

// The room of the first read of a text: nearly every cell fits in it whole, in bytes or in wide
// characters.
constexpr std::size_t kFirstRoom = 100;

// The room of the next read of a text of characters `width` bytes wide that has `read` bytes in
// (fewer than `budget` less one character), after a piece of `piece` bytes that filled its room
// and left `rest`, as the driver says, or that was cut short by the driver itself (`rest` none).
// The rest whole when the budget allows it: a driver that measures what is left at every read (as
// the SQLite driver does) then measures twice, not once for each hundred bytes. Otherwise twice
// the last piece, so that a text whose length the driver does not tell, or tells beyond the
// budget, still comes in few reads, no announced length is allocated on the driver's word alone,
// and a driver that cuts its own pieces is not offered far more room than it fills. Never below
// the first room, so that every read gives something, never past the budget, and always whole
// characters.
std::size_t next_room(std::size_t read, std::size_t piece, std::optional<std::size_t> rest,
                      std::size_t budget, std::size_t width) {
  const std::size_t left = budget - read;
  const std::size_t wanted = rest && *rest < left ? *rest + width : 2 * piece + width;
  return std::min(std::max(wanted, kFirstRoom), left + width) / width * width;
}

// The UTF-16 code units of wide text as the driver gave them.
std::u16string units(const std::string& bytes) {
  std::u16string wide(bytes.size() / 2, u'\0');
  std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
  return wide;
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

DriverText read_whole_text(const OdbcDriver& driver, odbc::Handle statement, int column,
                           odbc::Kind kind, std::size_t budget) {
  odbc::Datum d{.wide = true};
  std::size_t room = kFirstRoom;
  for (;;) {
    const std::size_t had = d.text.size();
    const odbc::Return r = driver.get_data(statement, column, kind, room, &d);
    if (r == odbc::Return::NoData && had > 0) break;
    if (r != odbc::Return::Success || d.null) return {.fault = kErrorLoading};
    if (!d.more) break;
    const std::size_t width = odbc::character_width(d.wide);
    if (d.text.size() + width > budget) return {.fault = kTooLong};
    const std::size_t piece = d.text.size() - had;
    // A driver that keeps saying more is to come and gives nothing would be read for ever.
    if (piece == 0) return {.fault = kErrorLoading};
    room = next_room(d.text.size(), piece, piece == room - width ? d.rest : std::nullopt, budget,
                     width);
  }
  return {.bytes = std::move(d.text), .wide = d.wide};
}

platform::Cp1250Text in_code_page_1250(const DriverText& text) {
  if (!text.wide) return {.text = text.bytes};
  return platform::cp1250_from_utf16(units(text.bytes));
}

std::string in_statement(const DriverText& text) {
  return text.wide ? platform::utf8_from_utf16(units(text.bytes)) : text.bytes;
}

}  // namespace qorm::windows
