// The external-inconsistency test on rule bases built round cycles, each beside the same base
// without the rules that close its cycles: its time, the findings it counted, those it kept for
// the report with the numbers of their chains (what listing them costs), and the peak memory of
// the process. The peak only grows within a process: for a case's own peak, run it alone
// (--benchmark_filter='BM_ExternalTestOnCycles/shape:1/rules:20000/closed:1/').
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "peak_memory.h"
#include "verification/cycle_shapes.h"
#include "verification/external_inconsistency.h"
#include "verification/test_stops.h"
#include "verification/verification_test_base.h"

namespace qorm::bench {
namespace {

// Arguments: the index of the shape in verification::kCycleShapes, the number of rules, and 1 for
// the base with its cycles closed or 0 for the same without the rules that close them.
void BM_ExternalTestOnCycles(benchmark::State& state) {
  const verification::NamedCycleShape& shape =
      verification::kCycleShapes[static_cast<std::size_t>(state.range(0))];
  const bool closed = state.range(2) != 0;
  state.SetLabel(std::string(shape.name) + (closed ? "" : "_open"));
  const std::vector<verification::TestRule> rules =
      verification::cycle_shape_rules(shape.shape, static_cast<int>(state.range(1)), closed);
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<verification::RuleBaseSession>(rules);
    verification::Session& s = loaded->s;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    verification::WorkBudget budget;
    verification::badaj_sprzecznosc_1z(s, budget);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.PauseTiming();
    const facts::counted_findings* count =
        s.verification.counted_findings.first([](const facts::counted_findings& f) {
          return f.test == verification::kExternalTest.name;
        });
    const std::size_t kept = s.verification.reguly_sprzeczne.size();
    std::size_t numbers = 0;
    s.verification.reguly_sprzeczne.walk(
        [&](const facts::reguly_sprzeczne& f) { numbers += f.chain.size(); });
    state.counters["external_ms"] = took.count();
    state.counters["findings"] = static_cast<double>(count != nullptr ? count->found : kept);
    state.counters["listed"] = static_cast<double>(kept);
    state.counters["listed_numbers"] = static_cast<double>(numbers);
    state.counters["rules"] = static_cast<double>(s.store.rule.size());
    state.counters["peak_MiB"] = peak_rss_mib();
    state.counters["stopped"] = budget.spent() ? 1 : 0;
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExternalTestOnCycles)
    ->ArgNames({"shape", "rules", "closed"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1'000, 4'000, 16'000, 20'000}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The ring beside the rings whose names have second rules, and two rings joined, at the sizes
// where a walk that pays for every name with two rules from every root shows it.
BENCHMARK(BM_ExternalTestOnCycles)
    ->ArgNames({"shape", "rules", "closed"})
    ->ArgsProduct({{1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                   {8'000, 16'000, 32'000},
                   {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
