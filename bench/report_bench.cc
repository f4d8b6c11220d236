// Benchmarks of the report text: appending many short pieces must take time in proportion to
// their number, however long the text has grown.
#include <benchmark/benchmark.h>

#include <sstream>

#include "shell/session.h"
#include "store/report.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::bench {
namespace {

// state.range(0) short pieces, one line end every ten, through pisz and piszcr as explanations
// write them; the message window is closed, so only the report text is measured.
void BM_ReportAppend(benchmark::State& state) {
  const std::int64_t pieces = state.range(0);
  for (auto _ : state) {
    ui::Script script;
    std::ostringstream out;
    ui::ScriptedPort port(script, out);
    Session s(port);
    store::kasowanie_tekst_raportu(s);
    for (std::int64_t i = 0; i < pieces; ++i)
      if (!(i % 10 == 9 ? store::piszcr(s) : store::pisz(s, " rule 42,")))
        state.SkipWithError("append failed");
    benchmark::DoNotOptimize(s.store.tekst_raportu.first()->value.size());
  }
  state.SetItemsProcessed(state.iterations() * pieces);
}
BENCHMARK(BM_ReportAppend)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
