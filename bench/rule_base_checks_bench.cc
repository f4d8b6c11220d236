// The lists a rule-base load derives from a generated layered rule base, each step on its own:
// the numbering of the rule names, the askable conditions, the pending lists built and put back.
// Each should take time linear in the rules, and putting back the lists time linear in the lists
// a consultation changed.
#include <benchmark/benchmark.h>

#include <ostream>
#include <string>
#include <vector>

#include "kb_generator.h"
#include "store/askable_conditions.h"
#include "store/fact_file.h"
#include "store/rule_groups.h"
#include "store/rule_names.h"
#include "store/sections.h"
#include "store/session.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::bench {
namespace {

// A session holding a generated base of `rules` rules, as the reader left it.
class LoadedBase {
 public:
  explicit LoadedBase(int rules) : port_(script_, discard_), s(port_) {
    const std::string text = generate_layered_rule_base(
        {.rules = rules, .layers = 5, .askables_per_rule = 10, .quiet = true});
    store::LoadError error;
    ok = store::load_section_text(store::rule_base_section(s.store), text, error);
  }

 private:
  ui::Script script_;
  std::ostream discard_{nullptr};
  ui::ScriptedPort port_;

 public:
  store::Session s;
  bool ok = false;
};

void BM_NumberRuleNames(benchmark::State& state) {
  LoadedBase base(static_cast<int>(state.range(0)));
  if (!base.ok) state.SkipWithError("the generated rule base does not load");
  for (auto _ : state) {
    base.s.store.rule_names.reset();
    benchmark::DoNotOptimize(store::rule_names(base.s));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NumberRuleNames)->Arg(30'000)->Arg(150'000)->Unit(benchmark::kMillisecond);

// Twice, as a load does: the second finds the rule names numbered.
void BM_DeriveAskableConditions(benchmark::State& state) {
  LoadedBase base(static_cast<int>(state.range(0)));
  if (!base.ok) state.SkipWithError("the generated rule base does not load");
  for (auto _ : state) {
    base.s.store.rule_names.reset();
    benchmark::DoNotOptimize(store::wyznacz_warunki_dopytywalne(base.s));
    benchmark::DoNotOptimize(store::wyznacz_warunki_dopytywalne(base.s));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeriveAskableConditions)->Arg(30'000)->Arg(150'000)->Unit(benchmark::kMillisecond);

// Both kinds of pending list and the rules by condition, from numbered rule names.
void BM_BuildPendingLists(benchmark::State& state) {
  LoadedBase base(static_cast<int>(state.range(0)));
  if (!base.ok) state.SkipWithError("the generated rule base does not load");
  store::rule_names(base.s);
  for (auto _ : state) {
    base.s.store.lista_numerow_regul_kumulatywnych.clear();
    base.s.store.lista_numerow_regul_dysjunktywnych.clear();
    base.s.store.rules_by_condition.reset();
    store::tworz_listy_numerow_regul_dysjunktywnych(base.s);
    store::tworz_listy_numerow_regul_kumulatywnych(base.s);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildPendingLists)->Arg(30'000)->Arg(150'000)->Unit(benchmark::kMillisecond);

// A consultation's start after one that reduced a hundred lists.
void BM_PutBackPendingLists(benchmark::State& state) {
  LoadedBase base(static_cast<int>(state.range(0)));
  if (!base.ok) state.SkipWithError("the generated rule base does not load");
  store::tworz_listy_numerow_regul_kumulatywnych(base.s);
  store::PendingLists& lists = base.s.store.lista_numerow_regul_kumulatywnych;
  std::vector<std::string> reduced_lists;
  lists.walk_until([&](const facts::pending_list& p) {
    reduced_lists.push_back(p.conclusion);
    return reduced_lists.size() == 100;
  });
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& conclusion : reduced_lists) {
      facts::pending_list reduced = *lists.first_with(conclusion);
      reduced.rule_numbers.pop_back();
      lists.remove_first_with(conclusion, [](const auto&) { return true; });
      lists.add(std::move(reduced));
    }
    state.ResumeTiming();
    store::kasowanie_lista_numerow_regul_kumulatywnych(base.s);
    store::tworz_listy_numerow_regul_kumulatywnych(base.s);
  }
}
BENCHMARK(BM_PutBackPendingLists)->Arg(30'000)->Arg(150'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qorm::bench
