// The four joint tests of the rule base with the constraint bases (inconsistencies and
// redundancies with the exact and the uncertain base) on generated bases and on the rule-base
// shapes people build, each with its time, flattenings made, findings and the peak memory; the
// flattenings are shared between the tests, as at loading.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "constraints/joint_inconsistency.h"
#include "constraints/joint_redundancy.h"
#include "constraints/session.h"
#include "generated_rules.h"
#include "peak_memory.h"
#include "rule_shapes.h"
#include "store/lists.h"
#include "ui/scripted/scripted_port.h"
#include "verification_kb.h"

namespace qorm::bench {
namespace {

// Pairs of rules of one conclusion that differ only in the members of a constraint, numbered
// after the generated rules: `pairs` such groups for the joint redundancy tests to find.
std::string redundant_pairs(int first_no, int pairs) {
  std::string text;
  for (int p = 0; p < pairs; ++p) {
    const std::string shared =
        "\"symptom_" + std::to_string(p) + "\",\"symptom_" + std::to_string(p + 1) + "\"";
    for (const char* side : {"a", "b"})
      text += "rule(" + std::to_string(first_no++) + ",\"paired_" + std::to_string(p) + "\",[" +
              shared + ",\"choice_" + side + "_" + std::to_string(p) + "\"],1,\"0.5\")\r\n";
  }
  return text;
}

// `count` constraints: first one for each redundant pair, then two or three askable conditions of
// the generated rule base each; the same in both constraint bases.
std::vector<facts::constraint> generate_constraints(int count, int pairs, int symptoms) {
  std::uint64_t state = 11;
  const auto symptom = [&] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return "symptom_" +
           std::to_string(static_cast<int>((state >> 33) % static_cast<std::uint64_t>(symptoms)));
  };
  std::vector<facts::constraint> out;
  for (int no = 1; no <= count; ++no) {
    facts::constraint& c = out.emplace_back(facts::constraint{.no = no, .conditions = {}});
    if (no <= pairs) {
      const std::string p = std::to_string(no - 1);
      c.conditions = {"choice_a_" + p, "choice_b_" + p};
      continue;
    }
    for (int i = 0; i < 2 + no % 2; ++i) c.conditions.push_back(symptom());
  }
  return out;
}

// A session holding the loaded rule base with its askable conditions and both constraint bases.
struct Loaded {
  Loaded(const std::string& rules, const std::vector<facts::constraint>& constraints)
      : script(ui::Script::parse("")), port(script, out), s(port) {
    load_generated_rules(port, s, rules);
    s.store.nazwa_og.add({"ECBENCH.AUB"});
    s.store.nazwa_op.add({"UCBENCH.AUB"});
    for (const facts::constraint& c : constraints) {
      s.store.constraint.add(c);
      s.store.constraint_u.add(c);
    }
  }
  std::ostringstream out;
  ui::Script script;
  ui::ScriptedPort port;
  constraints::Session s;
};

template <class Test, class Findings>
void measure(benchmark::State& state, constraints::Session& s, const char* name, Test test,
             Findings findings) {
  const std::uint64_t made = s.verification.flattenings.made;
  const auto start = std::chrono::steady_clock::now();
  verification::WorkBudget budget;
  bool stopped = false;
  // Under an address-space limit allocation fails before the memory guard sees the machine's
  // memory run short: that counts as a stop too (2), and the next test goes on.
  int stop = 0;
  try {
    test(budget, stopped);
    stop = stopped ? 1 : 0;
  } catch (const std::bad_alloc&) {
    stop = 2;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  const std::string prefix(name);
  state.counters[prefix + "_ms"] = took.count();
  state.counters[prefix + "_flattenings"] =
      static_cast<double>(s.verification.flattenings.made - made);
  state.counters[prefix + "_findings"] = static_cast<double>(findings());
  state.counters[prefix + "_peak_MiB"] = peak_rss_mib();
  state.counters[prefix + "_stopped"] = stop;
}

// Which of the four tests a benchmark runs.
enum class Tests { kAll, kRedundancies, kInconsistencies };

// The four tests one after the other, as the two constraint-base loads run them, or two of them.
void measure_four(benchmark::State& state, constraints::Session& s, Tests tests = Tests::kAll) {
  const auto inconsistencies = [&](const constraints::Twin& twin) {
    return [&](verification::WorkBudget& b, bool& stopped) {
      constraints::search_joint_inconsistencies(s, twin, b, stopped);
    };
  };
  std::size_t undecided = 0;
  const auto redundancies = [&](const constraints::Twin& twin) {
    return [&](verification::WorkBudget& b, bool& stopped) {
      constraints::search_joint_redundancies(s, twin, b, stopped, undecided);
    };
  };
  if (tests != Tests::kRedundancies) {
    measure(state, s, "exact_inconsistency", inconsistencies(constraints::kExact),
            [&] { return s.constraints.sprzecznosc_2.size(); });
    measure(state, s, "uncertain_inconsistency", inconsistencies(constraints::kUncertain),
            [&] { return s.constraints.sprzecznosc_2p.size(); });
  }
  if (tests == Tests::kInconsistencies) return;
  // The conclusions a redundancy test leaves unexamined, their flattenings beyond counting.
  measure(state, s, "exact_redundancy", redundancies(constraints::kExact),
          [&] { return s.constraints.reguly_nadmiarowe_n2p.size(); });
  state.counters["exact_redundancy_undecided"] = static_cast<double>(undecided);
  undecided = 0;
  measure(state, s, "uncertain_redundancy", redundancies(constraints::kUncertain),
          [&] { return s.constraints.reguly_nadmiarowe_n2pp.size(); });
  state.counters["uncertain_redundancy_undecided"] = static_cast<double>(undecided);
}

// Arguments: the number of rules and of constraints; one rule in fifty belongs to a redundant
// pair.
void BM_JointTests(benchmark::State& state) {
  const int rules = static_cast<int>(state.range(0));
  const int pairs = rules / 100;
  std::string text = generate_verification_rule_base({.rules = rules - 2 * pairs, .depth = 5});
  text += redundant_pairs(static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1, pairs);
  const std::vector<facts::constraint> constraints =
      generate_constraints(static_cast<int>(state.range(1)), pairs, std::max(8, rules));
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(text, constraints);
    constraints::Session& s = loaded->s;
    state.ResumeTiming();
    measure_four(state, s);
    state.PauseTiming();
    state.counters["rules"] = static_cast<double>(s.store.rule.size());
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JointTests)
    ->ArgNames({"rules", "constraints"})
    ->Args({1'000, 200})
    ->Args({3'000, 600})
    ->Unit(benchmark::kMillisecond);

// The four tests on a base of `rule_base_shapes` (the first argument: its index) with 600 exact and
// 600 other uncertain constraints; the second argument 1 runs the redundancy tests alone, 2 the
// inconsistency tests alone.
void BM_JointTestsOnShapes(benchmark::State& state) {
  const auto& [name, rules] = rule_base_shapes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(rules, std::vector<facts::constraint>{});
    constraints::Session& s = loaded->s;
    for (const facts::constraint& c : drawn_constraints(s, 600, 5)) s.store.constraint.add(c);
    for (const facts::constraint& c : drawn_constraints(s, 600, 7)) s.store.constraint_u.add(c);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    measure_four(state, s, static_cast<Tests>(state.range(1)));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.counters["joint_tests_ms"] = took.count();
    state.PauseTiming();
    state.counters["rules"] = static_cast<double>(s.store.rule.size());
    loaded.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JointTestsOnShapes)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
