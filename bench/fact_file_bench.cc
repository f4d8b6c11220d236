// Benchmarks of the fact-file reader: loading generated rule bases of growing size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "kb_generator.h"
#include "store/fact_file.h"
#include "store/sections.h"

namespace qorm::bench {
namespace {

// Loads a rule base of state.range(0) rules from a file into fresh tables, as a rule-base load
// does; reports the bytes read a second.
void BM_LoadRuleBaseFile(benchmark::State& state) {
  const std::string text = generate_rule_base({.rules = static_cast<int>(state.range(0))});
  const auto path = std::filesystem::temp_directory_path() /
                    ("qorm_bench_RU" + std::to_string(state.range(0)) + ".AUB");
  std::ofstream(path, std::ios::binary) << text;
  for (auto _ : state) {
    store::Tables tables;
    store::LoadError error;
    if (!store::load_section(store::rule_base_section(tables), path.string(), error))
      state.SkipWithError("the generated rule base does not load");
    benchmark::DoNotOptimize(tables.rule.size());
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_LoadRuleBaseFile)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

// The same from memory: the parser and the tables alone, without the file.
void BM_LoadRuleBaseText(benchmark::State& state) {
  const std::string text = generate_rule_base({.rules = static_cast<int>(state.range(0))});
  for (auto _ : state) {
    store::Tables tables;
    store::LoadError error;
    if (!store::load_section_text(store::rule_base_section(tables), text, error))
      state.SkipWithError("the generated rule base does not load");
    benchmark::DoNotOptimize(tables.rule.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadRuleBaseText)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
