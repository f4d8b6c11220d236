// Benchmarks of the import from an external data source: a table of n rows read through the
// SQLite ODBC driver into declared facts must take time in proportion to n.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "peak_memory.h"
#include "testing/odbc_sources.h"
#include "testing/temp_dir.h"
#include "ui/scripted/scripted_port.h"
#include "windows/external_data_import.h"
#include "windows/imported_values.h"
#include "windows/session.h"

namespace qorm::bench {
namespace {

// The sizes measured, in the order the import lists their data sources.
constexpr std::int64_t kRows[] = {10'000, 100'000};

// The data sources "rows_N", each with one table of N facts; "" or the driver's words on a
// failure. They live as long as the process, since the driver manager keeps what it has read of
// a data source.
const std::string& make_sources() {
  static const testing::TempDir dir;
  static testing::OdbcSources sources(dir.path());
  static const std::string why = [] {
    std::string words;
    for (std::int64_t rows : kRows) {
      const std::string name = "rows_" + std::to_string(rows);
      if (!sources.add(
              name, name + ".db",
              {"CREATE TABLE facts (kind VARCHAR(20), name VARCHAR(40), value "
               "VARCHAR(20))",
               "INSERT INTO facts WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + "
               "1 FROM n WHERE i < " +
                   std::to_string(rows) + ") SELECT 'fact', 'condition_' || i, '0,5' FROM n"},
              &words))
        break;
    }
    return words;
  }();
  return why;
}

// The table of state.range(1) (the position of state.range(0) among kRows), picked in both
// choices; the summary is acknowledged.
void BM_ImportFacts(benchmark::State& state) {
  const std::int64_t rows = state.range(0);
  if (!make_sources().empty()) state.SkipWithError(make_sources().c_str());
  const std::string answers = "pick " + std::to_string(state.range(1)) + "\nbutton 1\n";
  for (auto _ : state) {
    ui::Script script = ui::Script::parse(answers);
    std::ostringstream out;
    ui::ScriptedPort port(script, out);
    windows::Session s(port);
    windows::dlg_wybor_bazy_Create(s);
    if (s.store.fact.size() != static_cast<std::size_t>(rows)) state.SkipWithError("rows lost");
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["peak_MiB"] = peak_rss_mib();
}
BENCHMARK(BM_ImportFacts)->Args({kRows[0], 1})->Args({kRows[1], 2})->Unit(benchmark::kMillisecond);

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
