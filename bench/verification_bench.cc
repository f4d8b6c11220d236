// The three load-time tests of the rule base on generated bases of growing size, each with its
// flattenings made, findings, time and the peak memory, with the flattenings shared between the
// tests and made afresh for every request; "Flattening all rules" on rule bases with cycles; every
// walk that flattens on bases of one cycle, with it closed and open; and the two tests of a
// generated model base beside a generated rule base.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "analysis/flattening_mode.h"
#include "analysis/session.h"
#include "constraints/joint_inconsistency.h"
#include "constraints/joint_redundancy.h"
#include "generated_rules.h"
#include "peak_memory.h"
#include "rule_shapes.h"
#include "shell/session.h"
#include "store/askable_conditions.h"
#include "store/fact_file.h"
#include "store/lists.h"
#include "store/report.h"
#include "store/sections.h"
#include "ui/scripted/scripted_port.h"
#include "verification/external_inconsistency.h"
#include "verification/internal_inconsistency.h"
#include "verification/joint_models_rules.h"
#include "verification/model_inconsistency.h"
#include "verification/redundancy.h"
#include "verification/session.h"
#include "verification/test_stops.h"
#include "verification_kb.h"
#include "verification_model_kb.h"
#include "verification_shapes.h"

namespace qorm::bench {
namespace {

// A session holding the loaded rule base with its askable conditions, as the tests find it; an
// analysis session, so that the flattening commands can run on it too.
struct Loaded {
  explicit Loaded(const std::string& rules, const std::string& answers = "")
      : script(ui::Script::parse(answers)), port(script, out), s(port) {
    load_generated_rules(port, s, rules);
  }
  std::ostringstream out;
  ui::Script script;
  ui::ScriptedPort port;
  analysis::Session s;
};

// Runs one test and records its time, the flattenings it made, its findings, the peak memory of
// the process after it, and whether it was stopped at its work budget.
template <class Test, class Findings>
void measure(benchmark::State& state, verification::Session& s, const char* name, Test test,
             Findings findings) {
  const std::uint64_t made = s.verification.flattenings.made;
  const auto start = std::chrono::steady_clock::now();
  verification::WorkBudget budget;
  test(budget);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  const std::string prefix(name);
  state.counters[prefix + "_ms"] = took.count();
  state.counters[prefix + "_flattenings"] =
      static_cast<double>(s.verification.flattenings.made - made);
  state.counters[prefix + "_findings"] = static_cast<double>(findings());
  state.counters[prefix + "_peak_MiB"] = peak_rss_mib();
  state.counters[prefix + "_stopped"] = budget.spent() ? 1 : 0;
}

// The findings `test` counted: those it stored, or more when its report lists only the first.
std::size_t counted(const verification::Session& s, const verification::StoppableTest& test,
                    std::size_t stored) {
  const facts::counted_findings* count = s.verification.counted_findings.first(
      [&](const facts::counted_findings& f) { return f.test == test.name; });
  return count == nullptr ? stored : count->found;
}

// Arguments: the number of rules, and 1 to share the flattenings between the tests or 0 to make
// them afresh for every request.
void BM_VerificationTests(benchmark::State& state) {
  const std::string rules =
      generate_verification_rule_base({.rules = static_cast<int>(state.range(0)), .depth = 5});
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(rules);
    verification::Session& s = loaded->s;
    s.verification.flattenings.sharing = state.range(1) != 0;
    state.ResumeTiming();
    measure(
        state, s, "external",
        [&](verification::WorkBudget& b) { verification::badaj_sprzecznosc_1z(s, b); },
        [&] { return s.verification.reguly_sprzeczne.size(); });
    measure(
        state, s, "internal",
        [&](verification::WorkBudget& b) { verification::wyznacz_sprzecznosc_1w(s, b); },
        [&] { return s.verification.sprzecznosc_1w.size(); });
    measure(
        state, s, "redundancy",
        [&](verification::WorkBudget& b) {
          bool stopped = false;
          verification::wyznacz_nadmiar_p(s, b, stopped);
        },
        [&] { return s.verification.reguly_nadmiarowe_n1.size(); });
    state.PauseTiming();
    state.counters["rules"] = static_cast<double>(s.store.rule.size());
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VerificationTests)
    ->ArgNames({"rules", "shared"})
    ->Args({1'000, 1})
    ->Args({1'000, 0})
    ->Args({3'000, 1})
    ->Args({3'000, 0})
    ->Args({10'000, 1})
    ->Args({10'000, 0})
    ->Unit(benchmark::kMillisecond);

// The external and the internal test, each measured with the findings it counted.
void measure_inconsistency_tests(benchmark::State& state, verification::Session& s) {
  measure(
      state, s, "external",
      [&](verification::WorkBudget& b) { verification::badaj_sprzecznosc_1z(s, b); },
      [&] {
        return counted(s, verification::kExternalTest, s.verification.reguly_sprzeczne.size());
      });
  measure(
      state, s, "internal",
      [&](verification::WorkBudget& b) { verification::wyznacz_sprzecznosc_1w(s, b); },
      [&] {
        return counted(s, verification::kInternalTest, s.verification.sprzecznosc_1w.size());
      });
}

// The three rule tests, as the load runs them, on the shapes people build.
// Argument: the index of the shape in `rule_base_shapes`; "rule_tests_ms" is the figure to watch.
void BM_RuleTestsOnShapes(benchmark::State& state) {
  const auto& [name, rules] = rule_base_shapes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(rules);
    verification::Session& s = loaded->s;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    measure_inconsistency_tests(state, s);
    std::size_t undecided = 0;
    measure(
        state, s, "redundancy",
        [&](verification::WorkBudget& b) {
          undecided = verification::wyznacz_nadmiar(s, b, {}).unsettled;
        },
        [&] { return s.verification.reguly_nadmiarowe_n1.size(); });
    state.counters["redundancy_undecided"] = static_cast<double>(undecided);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.counters["rule_tests_ms"] = took.count();
    state.PauseTiming();
    state.counters["rules"] = static_cast<double>(s.store.rule.size());
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RuleTestsOnShapes)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// The two inconsistency tests on the peers harness' base of the verification goldens, whose
// internal inconsistencies run into the millions: each must end with its verdict. The findings
// are those counted; "*_listed" those kept for the report.
void BM_InconsistencyTestsOnPeersBase(benchmark::State& state) {
  std::ifstream file(QORM_PEERS_BASE, std::ios::binary);
  const std::string rules((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(rules);
    verification::Session& s = loaded->s;
    state.ResumeTiming();
    measure_inconsistency_tests(state, s);
    state.PauseTiming();
    state.counters["external_listed"] = static_cast<double>(s.verification.reguly_sprzeczne.size());
    state.counters["internal_listed"] = static_cast<double>(s.verification.sprzecznosc_1w.size());
    state.counters["rules"] = static_cast<double>(s.store.rule.size());
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InconsistencyTestsOnPeersBase)->Iterations(1)->Unit(benchmark::kMillisecond);

// The cycles "Flattening all rules" meets with the external test declined: one cycle of rules of
// one condition each; a cycle whose rules hold an askable condition each, entered by one rule
// more; the same cycle through a disjunctive conclusion, its other rule after the cycle's; and
// such a cycle entered from a chain of as many rules. Every rule that leads into the cycle is
// named as one that cannot be flattened; the one rule outside the cycles that flattens is
// answered Yes.
struct CycleShape {
  const char* name;
  std::string (*generate)(int rules);
};
const CycleShape kCycleShapes[] = {
    {"cycle", generate_cycle_rule_base},
    {"askable_cycle", generate_askable_cycle_rule_base},
    {"disjunctive_cycle", generate_disjunctive_cycle_rule_base},
    {"chain_into_cycle", generate_chain_into_cycle_rule_base},
};

// Arguments: the index of the shape in `kCycleShapes` and the number of rules; "named" counts the
// rules named as ones that cannot be flattened.
void BM_FlatteningAllRulesOnCycles(benchmark::State& state) {
  const CycleShape& shape = kCycleShapes[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(shape.name);
  const std::string rules = shape.generate(static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(rules, "yes\n");
    state.ResumeTiming();
    analysis::tryb_splaszczenia(loaded->s);
    state.PauseTiming();
    const std::string shown = loaded->out.str();
    std::size_t named = 0;
    for (std::size_t at = shown.find("cannot be flattened"); at != std::string::npos;
         at = shown.find("cannot be flattened", at + 1))
      ++named;
    state.counters["named"] = static_cast<double>(named);
    state.counters["rules"] = static_cast<double>(loaded->s.store.rule.size());
    state.counters["peak_MiB"] = peak_rss_mib();
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FlatteningAllRulesOnCycles)
    ->ArgNames({"shape", "rules"})
    ->ArgsProduct({{0, 1, 2, 3}, {2'000, 10'000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The bases with one cycle whose flattenings come out (verification_shapes.h), each closed by its
// cycle's closing rule or open, for every walk that flattens rules: a cycle should cost about as
// much as the same base without its closing rule.
struct OpenCycleShape {
  const char* name;
  std::string (*generate)(int rules, Lead lead, bool closed);
  Lead lead;
  // Whether each rule of the chain has a flattened version for each name of the cycle, each as
  // long as the chain, with the cycle closed or not: listing them all takes the cube of the rules.
  bool listed_in_cubes = false;
};
const OpenCycleShape kOpenCycleShapes[] = {
    {"self_loop_first", generate_chain_with_self_loop, Lead::kFirst},
    {"self_loop_middle", generate_chain_with_self_loop, Lead::kMiddle},
    {"self_loop_last", generate_chain_with_self_loop, Lead::kLast},
    {"ring_first", generate_ring, Lead::kFirst},
    {"ring_middle", generate_ring, Lead::kMiddle},
    {"ring_last", generate_ring, Lead::kLast},
    {"disjunctive_entry", generate_disjunctive_entry, Lead::kFirst},
    {"negated_entry", generate_negated_entry, Lead::kFirst, true},
};

// A whole session holding a base of such a shape, a relational model whose go-ahead condition is
// the first rule's conclusion and two exact constraints on the askable conditions of the first
// rules; the user answers every question with `answer` (none is asked without one), and what the
// port writes is dropped.
struct LoadedShape {
  LoadedShape(const std::string& rules, const char* answer)
      : script(ui::Script::parse(answers(answer, rules))), port(script, dropped), s(port) {
    load_generated_rules(port, s, rules);
    s.store.nazwa_og.add({"ECBENCH.AUB"});
    s.verification.rozszerzenie.add({".AUB"});
    store::LoadError error;
    const std::string go_ahead = s.store.rule.first()->conclusion;
    if (!store::load_section_text(
            store::model_base_section(s.store),
            "model_b(1,\"" + go_ahead + "\",\"m0\",\"reading\",\">\",\"1\",1,\"1\")\r\n", error))
      throw std::runtime_error("generated model base does not load");
    s.store.nazwa_mo.add({"MOBENCH.AUB"});
    s.store.constraint.add({.no = 1, .conditions = {"x0", "x1"}});
    s.store.constraint.add({.no = 2, .conditions = {"x1", "x3"}});
  }
  // `answer` to a first question, and to as many more as "Flattening all rules" asks on these
  // shapes (four a rule) when it is "yes".
  static std::string answers(const char* answer, const std::string& rules) {
    std::string text;
    if (answer == nullptr) return text;
    std::size_t questions = 1;
    if (std::string(answer) == "yes\n")
      for (std::size_t at = rules.find("rule("); at != std::string::npos;
           at = rules.find("rule(", at + 1))
        questions += 4;
    for (std::size_t line = 0; line < questions; ++line) text += answer;
    return text;
  }
  std::ostream dropped{nullptr};
  ui::Script script;
  ui::ScriptedPort port;
  shell::Session s;
};

// The walks measured, by the last argument.
enum class CycleWalk {
  kInternal,
  kRedundancy,
  kJointModels,
  kJointInconsistency,
  kJointRedundancy,
  kFirstAnswer,
  kAllAnswers,
};
const char* const kCycleWalks[] = {"internal",          "redundancy",       "joint_models",
                                   "joint_constraints", "joint_redundancy", "first_answer",
                                   "all_answers"};

void run_walk(shell::Session& s, CycleWalk walk, verification::WorkBudget& budget) {
  bool stopped = false;
  std::size_t undecided = 0;
  switch (walk) {
    case CycleWalk::kInternal:
      verification::wyznacz_sprzecznosc_1w(s, budget);
      return;
    case CycleWalk::kRedundancy:
      verification::wyznacz_nadmiar_p(s, budget, stopped);
      return;
    case CycleWalk::kJointModels:
      verification::badaj_sprzecznosc_mr(s, budget);
      return;
    case CycleWalk::kJointInconsistency:
      constraints::search_joint_inconsistencies(s, constraints::kExact, budget, stopped);
      return;
    case CycleWalk::kJointRedundancy:
      constraints::search_joint_redundancies(s, constraints::kExact, budget, stopped, undecided);
      return;
    case CycleWalk::kFirstAnswer:
    case CycleWalk::kAllAnswers:
      analysis::tryb_splaszczenia(s);
      return;
  }
}

// Arguments: the shape's index in `kOpenCycleShapes`, 1 for the cycle closed or 0 for it open,
// the number of rules and the walk. Run each alone (--benchmark_filter) for its peak memory:
// "peak_MiB" is the process's.
void BM_WalksOnOneCycle(benchmark::State& state) {
  const OpenCycleShape& shape = kOpenCycleShapes[static_cast<std::size_t>(state.range(0))];
  const bool closed = state.range(1) != 0;
  const CycleWalk walk = static_cast<CycleWalk>(state.range(3));
  state.SetLabel(std::string(shape.name) + (closed ? " closed " : " open ") +
                 kCycleWalks[static_cast<std::size_t>(walk)]);
  if (walk == CycleWalk::kAllAnswers && shape.listed_in_cubes) {
    state.SkipWithError("its flattened versions are too many to list");
    return;
  }
  const std::string rules = shape.generate(static_cast<int>(state.range(2)), shape.lead, closed);
  for (auto _ : state) {
    state.PauseTiming();
    const char* answer = walk == CycleWalk::kFirstAnswer  ? "no\n"
                         : walk == CycleWalk::kAllAnswers ? "yes\n"
                                                          : nullptr;
    auto loaded = std::make_unique<LoadedShape>(rules, answer);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    verification::WorkBudget budget;
    run_walk(loaded->s, walk, budget);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.counters["ms"] = took.count();
    state.counters["flattenings"] = static_cast<double>(loaded->s.verification.flattenings.made);
    state.counters["stopped"] = budget.spent() ? 1 : 0;
    state.counters["peak_MiB"] = peak_rss_mib();
    state.PauseTiming();
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WalksOnOneCycle)
    ->ArgNames({"shape", "closed", "rules", "walk"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1),
                   {0, 1},
                   {1'000, 2'000, 4'000, 8'000, 16'000},
                   benchmark::CreateDenseRange(0, 6, 1)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Both model tests on a chain of arithmetical models beside a chain of rules. Argument: the
// length of both chains.
void BM_ModelTestsOnChains(benchmark::State& state) {
  const std::string rules = generate_chain_rule_base(static_cast<int>(state.range(0)));
  const std::string models = generate_model_chain_base(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(rules);
    verification::Session& s = loaded->s;
    store::LoadError error;
    if (!store::load_section_text(store::model_base_section(s.store), models, error))
      throw std::runtime_error("generated model base does not load");
    s.store.nazwa_mo.add({"MOBENCH.AUB"});
    state.ResumeTiming();
    measure(
        state, s, "model_base",
        [&](verification::WorkBudget& b) { verification::test_model_base(s, b); },
        [&] {
          return s.verification.model_arytmetyczny_sprzeczny.size() +
                 s.verification.model_arytmetyczny_sprzeczny_gleboko.size();
        });
    measure(
        state, s, "joint",
        [&](verification::WorkBudget& b) { verification::badaj_sprzecznosc_mr(s, b); },
        [&] {
          return counted(s, verification::kJointModelTest,
                         s.verification.modele_i_reguly_sprzeczne.size());
        });
    state.PauseTiming();
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ModelTestsOnChains)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arguments: the number of models and the number of rules. Both model tests together, as the
// model-base load runs them, are the figure to watch ("models_ms"); each is recorded too.
void BM_ModelTests(benchmark::State& state) {
  const VerificationShape rule_shape{.rules = static_cast<int>(state.range(1)), .depth = 5};
  const std::string rules = generate_verification_rule_base(rule_shape);
  const std::string models =
      generate_verification_model_base({.models = static_cast<int>(state.range(0))}, rule_shape);
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(rules);
    verification::Session& s = loaded->s;
    store::LoadError error;
    if (!store::load_section_text(store::model_base_section(s.store), models, error))
      throw std::runtime_error("generated model base does not load");
    s.store.nazwa_mo.add({"MOBENCH.AUB"});
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    measure(
        state, s, "model_base",
        [&](verification::WorkBudget& b) { verification::test_model_base(s, b); },
        [&] {
          return s.verification.model_arytmetyczny_sprzeczny.size() +
                 s.verification.model_arytmetyczny_sprzeczny_gleboko.size() +
                 s.verification.model_relacyjny_sprzeczny.size() +
                 s.verification.relational_model_cycle.size();
        });
    measure(
        state, s, "joint",
        [&](verification::WorkBudget& b) { verification::badaj_sprzecznosc_mr(s, b); },
        [&] {
          return counted(s, verification::kJointModelTest,
                         s.verification.modele_i_reguly_sprzeczne.size());
        });
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.counters["models_ms"] = took.count();
    state.PauseTiming();
    state.counters["models"] =
        static_cast<double>(s.store.model_b.size() + s.store.model_e.size() +
                            s.store.model_lin.size() + s.store.model_poly.size());
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ModelTests)
    ->ArgNames({"models", "rules"})
    ->Args({1'000, 1'000})
    ->Args({3'000, 3'000})
    ->Args({10'000, 10'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
