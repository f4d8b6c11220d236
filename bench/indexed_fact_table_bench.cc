// Benchmarks of the indexed fact table: filling, looking up and emptying it at the size of a large
// rule base.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "store/bases.h"
#include "store/indexed_fact_table.h"

namespace qorm::bench {
namespace {

struct ByConclusion {
  template <class Row>
  const std::string& operator()(const Row& r) const {
    return r.conclusion;
  }
};
using RuleTable = IndexedFactTable<facts::rule, ByConclusion>;

// A list of the rules of one conclusion still to contribute.
struct Pending {
  std::string conclusion;
  std::vector<int> rule_numbers;
};

constexpr int kRules = 150'000;
constexpr int kRulesPerConclusion = 3;  // as in the generated layered bases

std::vector<std::string> conclusions() {
  std::vector<std::string> out;
  for (int i = 0; i < kRules / kRulesPerConclusion; ++i)
    out.push_back("layer" + std::to_string(i % 7) + "_" + std::to_string(i));
  return out;
}

facts::rule rule_of(const std::vector<std::string>& names, int no) {
  return facts::rule{.no = no,
                     .conclusion = names[static_cast<std::size_t>(no) % names.size()],
                     .conditions = {"symptom_" + std::to_string(no % 9973), "nsymptom_7"},
                     .cf = "0.5"};
}

void fill(RuleTable& table, const std::vector<std::string>& names) {
  for (int no = 1; no <= kRules; ++no) table.add(rule_of(names, no));
}

// A rule base's rules added one by one, then cleared as a new load does.
void BM_IndexedTableAddAndClear(benchmark::State& state) {
  const std::vector<std::string> names = conclusions();
  RuleTable table;
  for (auto _ : state) {
    fill(table, names);
    benchmark::DoNotOptimize(table.size());
    table.clear();
  }
  state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_IndexedTableAddAndClear)->Unit(benchmark::kMillisecond);

// The first rule of every conclusion looked up, as a consultation does.
void BM_IndexedTableFirstWith(benchmark::State& state) {
  const std::vector<std::string> names = conclusions();
  RuleTable table;
  fill(table, names);
  for (auto _ : state) {
    int found = 0;
    for (const std::string& name : names) found += table.first_with(name)->no;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_IndexedTableFirstWith)->Unit(benchmark::kMillisecond);

// Every rule of every conclusion looked at, as a search among a conclusion's rules does.
void BM_IndexedTableContainsWith(benchmark::State& state) {
  const std::vector<std::string> names = conclusions();
  RuleTable table;
  fill(table, names);
  for (auto _ : state) {
    int found = 0;
    for (const std::string& name : names)
      found += table.contains_with(name, [](const facts::rule& r) { return r.no < 0; });
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_IndexedTableContainsWith)->Unit(benchmark::kMillisecond);

// Lists of pending rules built, reduced rule by rule (each reduction removes a list and adds it
// shorter at the end) until empty, then cleared: the pattern of a forward consultation.
void BM_IndexedTablePendingLists(benchmark::State& state) {
  const std::vector<std::string> names = conclusions();
  IndexedFactTable<Pending, ByConclusion> table;
  for (auto _ : state) {
    for (const std::string& name : names) table.add({name, {1, 2, 3}});
    for (int round = 0; round < kRulesPerConclusion; ++round)
      for (const std::string& name : names) {
        Pending reduced = *table.first_with(name);
        reduced.rule_numbers.pop_back();
        table.remove_first_with(name, [](const Pending&) { return true; });
        table.add(std::move(reduced));
      }
    benchmark::DoNotOptimize(table.size());
    table.clear();
  }
  state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_IndexedTablePendingLists)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
