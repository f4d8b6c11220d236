// Benchmarks of backward evaluation on layered rule bases: every goal is evaluated once, so the
// time grows with the rules a hypothesis reaches, not with their square.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "backward/goal_evaluation.h"
#include "kb_generator.h"
#include "peak_memory.h"
#include "shell/session.h"
#include "store/report.h"
#include "testing/knowledge_base.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::bench {
namespace {

LayeredShape shape_of(const benchmark::State& state) {
  return {.rules = static_cast<int>(state.range(0)), .layers = 6};
}

std::string answers(int askables) {
  std::string text;
  for (int i = 0; i < askables; ++i) text += "cf 0." + std::to_string(1 + i % 9) + "\n";
  return text;
}

// A session at the start of a backward consultation over the rule base, with an answer
// scripted for every askable condition.
struct Consultation {
  Consultation(const LayeredShape& shape, const std::string& rules)
      : script(ui::Script::parse(answers(shape.rules / shape.askables_per_rule))),
        port(script, out),
        s(port) {
    port.pane_open();
    store::kasowanie_tekst_raportu(s);
    testing::load_rule_base_text(s, rules);
    s.inference.wypadkowa_prbd.add({"No condition", 1.0});
    backward::evaluate_go_ahead_conditions_backwards(s);
  }

  std::optional<double> consult(const std::string& hypothesis) {
    s.inference.hipoteza.add({hypothesis});
    return backward::ocena_hipotezy(s, hypothesis);
  }

  std::ostringstream out;
  ui::Script script;
  ui::ScriptedPort port;
  Session s;
};

void report_memory(benchmark::State& state, std::size_t contributions) {
  state.counters["peak_rss_MiB"] = peak_rss_mib();
  state.counters["contributions"] = static_cast<double>(contributions);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(contributions));
}

// The first `count` conclusions of the top layer in one consultation, from the set-up of working
// memory to their CFs: what one needs, the next finds recorded.
void consult_top_layer(benchmark::State& state, int count) {
  const LayeredShape shape = shape_of(state);
  const std::string rules = generate_layered_rule_base(shape);
  std::size_t contributions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto c = std::make_unique<Consultation>(shape, rules);
    state.ResumeTiming();
    benchmark::DoNotOptimize(c->consult(layered_conclusion(shape.layers - 1, 0)));
    for (int k = 1; k < count; ++k)
      benchmark::DoNotOptimize(
          backward::ocena_hipotezy_cd(c->s, layered_conclusion(shape.layers - 1, k)));
    state.PauseTiming();
    contributions = c->s.inference.prbd.size();
    c.reset();
    state.ResumeTiming();
  }
  report_memory(state, contributions);
}

void BM_BackwardOneHypothesis(benchmark::State& state) { consult_top_layer(state, 1); }
BENCHMARK(BM_BackwardOneHypothesis)->Arg(1'000)->Arg(30'000)->Unit(benchmark::kMillisecond);

// Every conclusion of the top layer.
void BM_BackwardAllHypotheses(benchmark::State& state) {
  const LayeredShape shape = shape_of(state);
  const int top = layered_conclusions(shape, shape.layers - 1);
  consult_top_layer(state, top);
  state.counters["hypotheses"] = top;
}
BENCHMARK(BM_BackwardAllHypotheses)->Arg(1'000)->Arg(30'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
