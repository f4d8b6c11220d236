// Benchmarks of the import from an external data source through the SQLite ODBC driver: a table
// of n rows read into declared facts, and one argument value of n bytes, must each take time in
// proportion to n.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "peak_memory.h"
#include "testing/odbc_sources.h"
#include "testing/temp_dir.h"
#include "ui/scripted/scripted_port.h"
#include "ui/sorted_list.h"
#include "windows/external_data_import.h"
#include "windows/imported_values.h"
#include "windows/session.h"

namespace qorm::bench {
namespace {

// The table sizes measured, in rows, and the cell sizes, in MiB.
constexpr std::int64_t kRows[] = {10'000, 100'000};
constexpr std::int64_t kCellMiB[] = {1, 8};

std::string rows_source(std::int64_t rows) { return "rows_" + std::to_string(rows); }
std::string cell_source(std::int64_t mib) { return "cell_" + std::to_string(mib) + "mib"; }

// The data sources "rows_N", each with one table of N facts, and "cell_NMIB", each with one
// table of one argument whose value, "0,5" and blanks, is N MiB long.
std::vector<std::pair<std::string, std::vector<std::string>>> source_statements() {
  std::vector<std::pair<std::string, std::vector<std::string>>> sources;
  for (std::int64_t rows : kRows) {
    sources.push_back(
        {rows_source(rows),
         {"CREATE TABLE facts (kind VARCHAR(20), name VARCHAR(40), value VARCHAR(20))",
          "INSERT INTO facts WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
          "WHERE i < " +
              std::to_string(rows) + ") SELECT 'fact', 'condition_' || i, '0,5' FROM n"}});
  }
  for (std::int64_t mib : kCellMiB) {
    sources.push_back(
        {cell_source(mib),
         {"CREATE TABLE arguments (kind VARCHAR(20), name VARCHAR(40), value VARCHAR(20))",
          "INSERT INTO arguments VALUES ('argument_known', 'weight', '0,5' || "
          "substr(replace(hex(zeroblob(" +
              std::to_string(mib << 20) + ")), '0', ' '), 4, " + std::to_string((mib << 20) - 3) +
              "))"}});
  }
  return sources;
}

// "" or the driver's words on a failure to make the data sources. They live as long as the
// process, since the driver manager keeps what it has read of a data source.
const std::string& make_sources() {
  static const testing::TempDir dir;
  static testing::OdbcSources sources(dir.path());
  static const std::string why = [] {
    std::string words;
    for (const auto& [name, statements] : source_statements())
      if (!sources.add(name, name + ".db", statements, &words)) break;
    return words;
  }();
  return why;
}

// The position (from 1) of the data source `name` in the import's list, which shows them sorted.
int listed_at(const std::string& name) {
  std::vector<std::string> names;
  for (const auto& source : source_statements()) names.push_back(source.first);
  names = ui::sorted_as_listed(names);
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
}

// One import of the data source `source`, whose only table is picked; the summary is
// acknowledged and the transcript discarded. The number of rows and argument values it imported.
std::size_t import_source(const std::string& source) {
  ui::Script script = ui::Script::parse("pick " + std::to_string(listed_at(source)) + "\npick 1\n");
  std::ostream out(nullptr);
  ui::ScriptedPort port(script, out);
  windows::Session s(port);
  windows::dlg_wybor_bazy_Create(s);
  return s.store.fact.size() + s.store.argument_known.size();
}

// A table of state.range(0) facts.
void BM_ImportFacts(benchmark::State& state) {
  const std::int64_t rows = state.range(0);
  if (!make_sources().empty()) state.SkipWithError(make_sources().c_str());
  for (auto _ : state)
    if (import_source(rows_source(rows)) != static_cast<std::size_t>(rows))
      state.SkipWithError("rows lost");
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["peak_MiB"] = peak_rss_mib();
}
BENCHMARK(BM_ImportFacts)->Arg(kRows[0])->Arg(kRows[1])->Unit(benchmark::kMillisecond);

// One argument value of state.range(0) MiB: the SQLite driver measures what is left of a text at
// each read of it, so the reading must not cut it into many small pieces.
void BM_ImportLongCell(benchmark::State& state) {
  const std::int64_t mib = state.range(0);
  if (!make_sources().empty()) state.SkipWithError(make_sources().c_str());
  for (auto _ : state)
    if (import_source(cell_source(mib)) != 1) state.SkipWithError("value lost");
  state.SetBytesProcessed(state.iterations() * (mib << 20));
  state.counters["peak_MiB"] = peak_rss_mib();
}
BENCHMARK(BM_ImportLongCell)->Arg(kCellMiB[0])->Arg(kCellMiB[1])->Unit(benchmark::kMillisecond);

// The decimal commas of one cell of state.range(0) bytes turned into points: the time must grow
// with the length of the cell, not with its square.
void BM_CommaConversion(benchmark::State& state) {
  std::string cell;
  for (std::int64_t i = 0; i < state.range(0); ++i) cell += i % 8 == 3 ? ',' : '7';
  ui::Script script = ui::Script::parse("");
  std::ostringstream out;
  ui::ScriptedPort port(script, out);
  windows::Session s(port);
  for (auto _ : state) {
    windows::sprawdz_przecinek(s, cell, "");
    benchmark::DoNotOptimize(s.windows.dane_przecinek.first());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommaConversion)->Arg(1 << 20)->Arg(5 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
