// The knowledge-base analysis on generated bases of growing size: the three exclusivity tests with
// every rule picked and with none, every rule flattened in turn, and the same-result checks at
// exact-constraint loading and at the start of chaining. Each test should give its verdict well
// under a second for 1,000 rules.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "analysis/exclusivity_tests.h"
#include "analysis/first_flattening.h"
#include "analysis/same_result_models.h"
#include "analysis/session.h"
#include "peak_memory.h"
#include "rule_shapes.h"
#include "store/askable_conditions.h"
#include "store/fact_file.h"
#include "store/lists.h"
#include "store/report.h"
#include "store/sections.h"
#include "ui/scripted/scripted_port.h"
#include "verification/flattenings.h"
#include "verification/splaszcz.h"
#include "verification_kb.h"

namespace qorm::bench {
namespace {

void load(const store::Section& section, const std::string& text) {
  store::LoadError error;
  if (!store::load_section_text(section, text, error))
    throw std::runtime_error("generated base does not load");
}

// Exact constraints of ten askable conditions each over the symptoms of the generated rules.
std::string constraints(int rules) {
  std::string text;
  for (int first = 0; first < rules; first += 10) {
    text += "constraint(" + std::to_string(first / 10 + 1) + ",[";
    for (int k = first; k < first + 10; ++k)
      text += (k > first ? ",\"symptom_" : "\"symptom_") + std::to_string(k) + "\"";
    text += "])\r\n";
  }
  return text;
}

// Models of all four kinds, two per result: most under complementary go-ahead conditions, the
// last pair of each kind under two conclusions of the rules, which the check must flatten.
std::string models(int count) {
  std::string text;
  const auto go = [](int kind, int i, const std::string& go_ahead) {
    const std::string head = std::to_string(kind * 1'000'000 + i) + ",\"" + go_ahead + "\",\"r" +
                             std::to_string(kind) + "_" + std::to_string(i / 2) + "\"";
    switch (kind) {
      case 0:
        return "model_b(" + head + ",\"a\",\"+\",\"b\",1,\"1\")\r\n";
      case 1:
        return "model_e(" + head + ",\"+\",[\"a\",\"b\"],1,\"1\")\r\n";
      case 2:
        return "model_lin(" + head + ",[\"1\"],[\"a\"],1,\"1\")\r\n";
      default:
        return "model_poly(" + head + ",\"a\",[\"1\"],[1],1,\"1\")\r\n";
    }
  };
  for (int kind = 0; kind < 4; ++kind) {
    for (int i = 0; i + 2 < count / 4; i += 2) {
      text += go(kind, i, "g" + std::to_string(i));
      text += go(kind, i + 1, "ng" + std::to_string(i));
    }
    text += go(kind, count, "layer4_0");
    text += go(kind, count + 1, "layer4_1");
  }
  return text;
}

// A stream buffer that takes every character and keeps none: the transcript of a benchmark is
// not read.
struct Discarding : std::streambuf {
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Loaded {
  Loaded(const std::string& rules, const std::string& answers)
      : script(ui::Script::parse(answers)), port(script, discard), s(port) {
    port.pane_open();
    store::kasowanie_tekst_raportu(s);
    load(store::rule_base_section(s.store), rules);
    s.store.nazwa_re.add({"RUBENCH.AUB"});
    const facts::Strings askable = store::wyznacz_warunki_dopytywalne(s);
    store::pamietaj_liste_dopytywalnych(s, askable);
    store::pamietaj_warunki_dopytywalne(s, askable);
  }
  Discarding nothing;
  std::ostream discard{&nothing};
  ui::Script script;
  ui::ScriptedPort port;
  analysis::Session s;
};

template <class Step>
double milliseconds(Step step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Argument: the number of rules; the model base has as many models.
void BM_ExclusivityTests(benchmark::State& state) {
  const int rules = static_cast<int>(state.range(0));
  const std::string text = generate_verification_rule_base({.rules = rules, .cycle = false});
  for (auto _ : state) {
    state.PauseTiming();
    std::string all;
    {
      Loaded count(text, "");
      for (std::size_t i = 1; i <= count.s.store.rule.size(); ++i)
        all += (i > 1 ? "," : "") + std::to_string(i);
    }
    auto loaded = std::make_unique<Loaded>(
        text, "picks " + all + "\npicks " + all + "\npicks " + all + "\npicks\n");
    analysis::Session& s = loaded->s;
    load(store::constraint_base_section(s.store), constraints(rules));
    s.store.nazwa_og.add({"ECBENCH.AUB"});
    state.ResumeTiming();
    int verdicts = 0;
    for (int argument : {2, 3, 4})
      state.counters["all_picked_" + std::to_string(argument) + "_ms"] =
          milliseconds([&] { verdicts += analysis::analiza_bazy_wiedzy(s, argument) ? 1 : 0; });
    state.counters["none_picked_ms"] = milliseconds(
        [&] { verdicts += analysis::analiza_bazy_wiedzy(s, analysis::kExclusionToOne) ? 1 : 0; });
    state.PauseTiming();
    state.counters["verdicts"] = verdicts;
    state.counters["rules"] = static_cast<double>(s.store.rule.size());
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExclusivityTests)
    ->ArgNames({"rules"})
    ->Arg(1'000)
    ->Arg(3'000)
    ->Unit(benchmark::kMillisecond);

// The three exclusivity tests with every rule picked, on a base of `rule_base_shapes` (the
// argument: its index) with 600 drawn exact constraints.
void BM_ExclusivityOnShapes(benchmark::State& state) {
  const auto& [name, text] = rule_base_shapes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) {
    state.PauseTiming();
    std::string all;
    {
      Loaded count(text, "");
      for (std::size_t i = 1; i <= count.s.store.rule.size(); ++i)
        all += (i > 1 ? "," : "") + std::to_string(i);
    }
    auto loaded =
        std::make_unique<Loaded>(text, "picks " + all + "\npicks " + all + "\npicks " + all + "\n");
    analysis::Session& s = loaded->s;
    for (const facts::constraint& c : drawn_constraints(s, 600, 5)) s.store.constraint.add(c);
    s.store.nazwa_og.add({"ECBENCH.AUB"});
    state.ResumeTiming();
    int verdicts = 0;
    for (int argument : {2, 3, 4}) {
      const std::string prefix = "all_picked_" + std::to_string(argument);
      state.counters[prefix + "_ms"] =
          milliseconds([&] { verdicts += analysis::analiza_bazy_wiedzy(s, argument) ? 1 : 0; });
      state.counters[prefix + "_peak_MiB"] = peak_rss_mib();
    }
    state.PauseTiming();
    state.counters["verdicts"] = verdicts;
    state.counters["flattenings"] = static_cast<double>(s.verification.flattenings.made);
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExclusivityOnShapes)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first flattenings of the rules of a base of `rule_base_shapes`, as one run of an exclusivity
// test asks for them, each list kept. Arguments: the index of the shape, and which rules are
// asked for: 0 every rule in table order, 1 every rule from the last, 2 the last rule alone (the
// top of a chain).
void BM_FirstFlatteningsOfRules(benchmark::State& state) {
  const auto& [name, text] = rule_base_shapes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(text, "");
    analysis::Session& s = loaded->s;
    const std::size_t rules = verification::current_index(s).rules.size();
    std::vector<analysis::ConditionIds> kept;
    kept.reserve(rules);
    state.ResumeTiming();
    verification::WorkBudget budget;
    analysis::FirstFlatteningRun run(s);
    std::uint64_t names = 0;
    const std::size_t asked = state.range(1) == 2 ? 1 : rules;
    for (std::size_t k = 0; k < asked; ++k) {
      const std::size_t p = state.range(1) == 0 ? k : rules - 1 - k;
      analysis::FirstFlattening first = analysis::first_flattening(s, p, budget, run);
      if (!first.conditions) continue;
      names += (*first.conditions)->size();
      kept.push_back(std::move(*first.conditions));
    }
    state.PauseTiming();
    state.counters["names"] = static_cast<double>(names);
    state.counters["peak_MiB"] = peak_rss_mib();
    kept.clear();
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFlatteningsOfRules)
    ->ArgNames({"shape", "asked"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Every rule of a chain flattened in turn, as "Flattening all rules" asks for them, each
// flattening visited and none accepted. Arguments: the index of the shape in `rule_base_shapes`,
// and 1 to flatten through `flatten_rule` or 0 to run the passes of splaszcz for every rule.
void BM_FlatteningEveryRule(benchmark::State& state) {
  const auto& [name, text] = rule_base_shapes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(text, "");
    analysis::Session& s = loaded->s;
    verification::RuleIndex& index = verification::current_index(s);
    state.ResumeTiming();
    verification::WorkBudget budget;
    std::uint64_t names = 0;
    const verification::FlatteningVisitor visit = [&](const verification::Flattening& f) {
      names += f.flat.size();
      return false;
    };
    for (std::size_t p = 0; p < index.rules.size(); ++p) {
      if (state.range(1) != 0)
        verification::flatten_rule(s, p, budget, visit);
      else
        verification::splaszcz(index, index.rules[p].conditions, budget, visit);
    }
    state.PauseTiming();
    state.counters["names"] = static_cast<double>(names);
    state.counters["stopped"] = budget.spent() ? 1 : 0;
    state.counters["peak_MiB"] = peak_rss_mib();
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FlatteningEveryRule)
    ->ArgNames({"shape", "flatten_rule"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_SameResultChecks(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = generate_verification_rule_base({.rules = count, .cycle = false});
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(text, "");
    analysis::Session& s = loaded->s;
    load(store::model_base_section(s.store), models(count));
    s.store.nazwa_mo.add({"MOBENCH.AUB"});
    state.ResumeTiming();
    bool chaining = false;
    state.counters["at_chaining_ms"] = milliseconds(
        [&] { chaining = analysis::testuj_wyniki_wszystkich_modeli_bez_ograniczen(s); });
    state.PauseTiming();
    load(store::constraint_base_section(s.store), constraints(count));
    s.store.nazwa_og.add({"ECBENCH.AUB"});
    state.ResumeTiming();
    bool loading = false;
    state.counters["at_loading_ms"] =
        milliseconds([&] { loading = analysis::testuj_wyniki_wszystkich_modeli_z_og(s); });
    state.PauseTiming();
    state.counters["chaining_passed"] = chaining ? 1 : 0;
    state.counters["loading_passed"] = loading ? 1 : 0;
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SameResultChecks)
    ->ArgNames({"models"})
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
