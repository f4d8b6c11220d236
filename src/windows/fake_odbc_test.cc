// FakeOdbc: handles are objects that lead back to the fake and to what they serve.
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/code_page_1250.h"
#include "testing/odbc_sources.h"
#include "windows/fake_odbc_for_test.h"
#include "windows/odbc_access.h"

namespace qorm::windows {
namespace {

using odbc::Handle;
using odbc::Kind;
using odbc::Return;

// A result of a statement: its columns and rows, and where reading has got to.
struct Result {
  std::vector<std::pair<std::string, Kind>> columns{};
  std::vector<std::vector<FakeCell>> rows{};
  long failing_fetch = 0;
  // Zero until the first fetch; get_data reads row `row - 1`, so a cell can only be read after a
  // successful fetch.
  long row = 0;                     // 1-based row last fetched
  // Bytes of each column's delivered text given so far. Every fetch resets it to 0, and it becomes
  // kAllGiven once the last piece is out.
  std::vector<std::size_t> read{};  // per column: how much of its text has been given
};

}  // namespace

// One type serves environments, connections and statements. `parent` leads from a statement to its
// connection and from a connection to its environment. The fake's `handles` keeps each one alive
// after release, so the `released` flag can still be checked.
struct FakeHandle {
  FakeOdbc* odbc = nullptr;
  FakeHandle* parent = nullptr;
  const FakeSource* source = nullptr;  // of a connection, once connected
  std::size_t next_source = 0;         // of an environment: the next data source to list
  std::unique_ptr<Result> result{};    // of a statement
  odbc::Diagnostic diagnostic{};
  bool released = false;
};

namespace {

constexpr std::size_t kAllGiven = std::string::npos;

FakeHandle* h(Handle handle) { return static_cast<FakeHandle*>(handle); }

// The length of the UTF-8 sequence that a byte starts, by its high bits; 1 for a byte that
// starts none.
std::size_t sequence_length(unsigned char lead) {
  // Examples: 0xE2 gives 3 and 0xC3 gives 2. 0x41, a continuation byte such as 0x80, 0xC0 and 0xF8
  // each give 1.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  return lead >= 0xC2 ? 2 : 1;
}

// The text of a fake source in wide characters (UTF-16): each well-formed UTF-8 sequence as its
// character, any other byte as the character of its number.
std::u16string wide_of(const std::string& utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = sequence_length(lead);
    const std::optional<std::u16string> c = platform::utf16_from_utf8(utf8.substr(i, n));
    // When the sequence does not convert, the lead byte alone becomes one unit and only that byte
    // is consumed. So for 0xC3 followed by 'A', the output is U+00C3 and the loop resumes at 'A'.
    out += c ? *c : std::u16string(1, lead);
    i += c ? n : 1;
  }
  return out;
}

// A text as the driver gives it: its wide characters as bytes, or its own bytes.
std::string delivered(const std::string& utf8, bool wide) {
  if (!wide) return utf8;
  const std::u16string units = wide_of(utf8);
  // Two bytes per UTF-16 unit in host byte order, so "ab" delivered wide is 4 bytes.
  return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

// Each handle is owned by the fake through `handles` and counted in `live_handles` until released.
Return allocate(FakeOdbc* odbc, FakeHandle* parent, Handle* out) {
  odbc->handles.push_back(std::make_shared<FakeHandle>());
  odbc->handles.back()->odbc = odbc;
  odbc->handles.back()->parent = parent;
  *out = odbc->handles.back().get();
  ++odbc->live_handles;
  return Return::Success;
}

Return release(Handle handle) {
  // A second release returns InvalidHandle and leaves `live_handles` unchanged. Environments,
  // connections and statements all share this path.
  if (h(handle)->released) return Return::InvalidHandle;
  h(handle)->released = true;
  h(handle)->result.reset();
  --h(handle)->odbc->live_handles;
  return Return::Success;
}

Return fail(Handle handle, const std::string& why, bool busy = false) {
  // The diagnostic stays on the handle until the next failure; successes do not clear it.
  h(handle)->diagnostic = {.words = why, .busy = busy};
  return Return::Error;
}

Return alloc_env(void* context, Handle* environment) {
  auto* odbc = static_cast<FakeOdbc*>(context);
  // Refused without a diagnostic, since there is no handle to hold one.
  if (odbc->no_environment) return Return::Error;
  return allocate(odbc, nullptr, environment);
}

Return data_source(Handle environment, bool first, std::u16string* name,
                   std::u16string* characters) {
  FakeHandle* env = h(environment);
  // `first` restarts the listing; each later call moves on one source and returns NoData after the
  // last.
  if (first) env->next_source = 0;
  if (env->next_source >= env->odbc->sources.size()) return Return::NoData;
  const std::string& listed = env->odbc->sources[env->next_source++].name;
  *name = testing::as_listed(listed);
  *characters = wide_of(listed);
  return Return::Success;
}

Return alloc_connect(Handle environment, Handle* connection) {
  return allocate(h(environment)->odbc, h(environment), connection);
}

Return connect(Handle connection, const std::u16string& source, std::string*) {
  const auto& sources = h(connection)->odbc->sources;
  const auto found = std::find_if(sources.begin(), sources.end(), [&](const FakeSource& s) {
    // Sources are matched by the same as_listed form that data_source gives out, so a listed name
    // finds its source. With duplicate names, the first one wins.
    return testing::as_listed(s.name) == source;
  });
  if (found == sources.end()) return fail(connection, "Data source name not found");
  if (found->refuses) return fail(connection, "connect failed");
  h(connection)->source = &*found;
  return Return::Success;
}

Return get_info(Handle connection, odbc::Info what, std::string* text) {
  const FakeSource* source = h(connection)->source;
  *text = what == odbc::Info::DatabaseName      ? source->name + ".db"
          : what == odbc::Info::IdentifierQuote ? source->quote
                                                : "Fake";
  return Return::Success;
}

Return alloc_stmt(Handle connection, Handle* statement) {
  return allocate(h(connection)->odbc, h(connection), statement);
}

void start(Handle statement, Result result) {
  // Each column starts with nothing given, and any earlier result of the statement is replaced.
  result.read.assign(result.columns.size(), 0);
  h(statement)->result = std::make_unique<Result>(std::move(result));
}

Return tables(Handle statement, const std::string&) {
  const FakeSource* source = h(statement)->parent->source;
  if (source->listing_fails) return fail(statement, "file is not a database");
  Result listing{.columns = {{"TABLE_CAT", Kind::Text},
                             {"TABLE_SCHEM", Kind::Text},
                             {"TABLE_NAME", Kind::Text}}};
  // Catalog and schema are NULL for every row, and tables appear in their declared order.
  for (const FakeTable& t : source->tables)
    listing.rows.push_back({null_cell(), null_cell(), text(t.name)});
  start(statement, std::move(listing));
  return Return::Success;
}

Return exec_direct(Handle statement, const std::string& text) {
  FakeHandle* stmt = h(statement);
  const FakeSource* source = stmt->parent->source;
  // The text is recorded before any check, so failing queries also appear in `executed`. A busy
  // source fails every query.
  stmt->odbc->executed.push_back(text);
  if (source->busy) return fail(statement, "database is locked", true);
  for (const FakeTable& t : source->tables) {
    // Only the exact text select_statement builds with the source's quote finds a table; any other
    // text gets "no such table".
    if (select_statement(t.name, source->quote) == text) {
      start(statement,
            Result{.columns = t.columns, .rows = t.rows, .failing_fetch = t.failing_fetch});
      return Return::Success;
    }
  }
  return fail(statement, "no such table");
}

Return num_result_cols(Handle statement, int* count) {
  *count = static_cast<int>(h(statement)->result->columns.size());
  return Return::Success;
}

Return describe_col(Handle statement, int column, std::string* name, Kind* kind) {
  std::tie(*name, *kind) = h(statement)->result->columns.at(column - 1);
  return Return::Success;
}

Return fetch(Handle statement) {
  Result& r = *h(statement)->result;
  // This is checked before the end of rows. With 2 rows and failing_fetch 3, the third fetch fails
  // rather than giving NoData. `row` does not advance, so retrying fails again.
  if (r.row + 1 == r.failing_fetch) return fail(statement, "disk I/O error");
  if (r.row >= static_cast<long>(r.rows.size())) return Return::NoData;
  ++r.row;
  std::fill(r.read.begin(), r.read.end(), 0);
  return Return::Success;
}

Return get_data(Handle statement, int column, Kind kind, std::size_t room, odbc::Datum* datum) {
  Result& r = *h(statement)->result;
  const FakeCell& cell = r.rows.at(r.row - 1).at(column - 1);
  if (cell.fails) return fail(statement, "conversion failed");
  // Non-text kinds come back whole in one call and are not recorded in `text_rooms`.
  if (!odbc::read_as_text(kind)) {
    *datum = cell.value;
    return Return::Success;
  }
  // The room is recorded even for the read that then finds the text exhausted.
  h(statement)->odbc->text_rooms.push_back(room);
  std::size_t& given = r.read[column - 1];
  if (given == kAllGiven) return Return::NoData;
  // Wide characters are given only if the caller asked for them and the source does not refuse.
  datum->wide = datum->wide && h(statement)->parent->source->wide_text;
  const std::size_t width = odbc::character_width(datum->wide);
  const std::string whole = delivered(cell.value.text, datum->wide);
  // One character's room is left for a terminator. If the width is 2, room 10 gives 4 characters.
  // Then "abcdef" (12 bytes wide) comes as 8 bytes with 4 left, and the next read gives the last
  // 4.
  const std::size_t characters =
      std::min({room / width - 1, cell.largest_piece, (whole.size() - given) / width});
  // The piece is appended to whatever the datum already holds.
  datum->text.append(whole, given, characters * width);
  // A NULL cell has empty text: its first read gives nothing, `more` is false and `null` is true.
  datum->null = cell.value.null;
  given += characters * width;
  datum->more = given < whole.size();
  datum->rest.reset();
  // The rest is either the true number of bytes left or the scripted `told_rest`; an empty
  // `told_rest` reports no total.
  if (datum->more) datum->rest = cell.tells_truth ? whole.size() - given : cell.told_rest;
  if (!datum->more) given = kAllGiven;
  return Return::Success;
}

Return close_cursor(Handle statement) {
  // Only the result goes; the statement stays allocated until free_stmt.
  h(statement)->result.reset();
  return Return::Success;
}

Return disconnect(Handle connection) {
  // The connection stays allocated until free_connect releases it.
  h(connection)->source = nullptr;
  return Return::Success;
}

// The handle kind is ignored; the last failure stored on the handle is returned.
odbc::Diagnostic diagnostic(odbc::HandleKind, Handle handle) { return h(handle)->diagnostic; }

}  // namespace

// A text cell with default reads: truthful rest and no limit on piece size.
FakeCell text(std::string t) { return {.value = {.text = std::move(t)}}; }
FakeCell null_cell() { return {.value = {.null = true}}; }
// Its value is empty, but every read of it fails before the value is looked at.
FakeCell failing_cell() { return {.fails = true}; }

OdbcDriver FakeOdbc::driver() {
  return {
      .context = this,
      .alloc_env = alloc_env,
      .data_source = data_source,
      .alloc_connect = alloc_connect,
      .connect = connect,
      .get_info = get_info,
      .alloc_stmt = alloc_stmt,
      .tables = tables,
      .exec_direct = exec_direct,
      .num_result_cols = num_result_cols,
      .describe_col = describe_col,
      .fetch = fetch,
      .get_data = get_data,
      .close_cursor = close_cursor,
      .free_stmt = release,
      .disconnect = disconnect,
      .free_connect = release,
      .free_env = release,
      .diagnostic = diagnostic,
  };
}

}  // namespace qorm::windows
