// Chains of arithmetic models, t<i> = t<i-1> + 1 from a known t0, ending in a relational model
// whose conclusion a rule needs: one whole forward consultation (each model applied in a pass of
// its own) and one backward consultation (the chain evaluated inside one goal, as deep as it is
// long). The time per model should stay about the same as the chain grows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "peak_memory.h"
#include "shell/session.h"
#include "shell/task_window.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::bench {
namespace {

// The rule and model bases of a chain of `models` models in a folder of their own.
std::filesystem::path write_chain(int models) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qorm_chain_bench_" + std::to_string(models));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "RUchain.AUB", std::ios::binary)
      << "rule(1,\"alarm\",[\"too_hot\",\"fan_off\"],0,\"0.9\")\r\n";
  std::ofstream mo(dir / "MOchain.AUB", std::ios::binary);
  const std::string last = "t" + std::to_string(models);
  mo << "model_b(1,\"No condition\",\"too_hot\",\"" << last << "\",\">\",\"3\",0,\"cf_hot\")\r\n";
  for (int i = 1; i <= models; ++i)
    mo << "model_b(" << i + 1 << ",\"No condition\",\"t" << i << "\",\"t" << i - 1
       << "\",\"+\",\"1\",0,\"1\")\r\n";
  mo << "argument_known(\"t0\",0)\r\n";
  return dir;
}

void consult(benchmark::State& state, const std::string& chaining) {
  const int models = static_cast<int>(state.range(0));
  const std::filesystem::path dir = write_chain(models);
  // The three tests offered on loading the rule base are declined.
  const std::string load = "menu 10067\nfile " + (dir / "RUchain.AUB").string() +
                           "\nno\nno\nno\nmenu 10080\nfile " + (dir / "MOchain.AUB").string() +
                           "\n";
  for (auto _ : state) {
    ui::Script script = ui::Script::parse(load + chaining);
    std::ostream discard(nullptr);
    ui::ScriptedPort port(script, discard);
    Session session(port);
    shell::TaskWindow task(session);
    task.start();
    task.close_intro();
    try {
      while (!script.done()) {
        const int id = std::stoi(script.peek()->rest);
        script.pop();
        task.command(id);
      }
    } catch (const ui::ScriptExhausted&) {
      state.SkipWithError("the script does not fit");
    } catch (const ui::ScriptMismatch&) {
      state.SkipWithError("the script does not fit");
    }
  }
  state.counters["peak_rss_MiB"] = peak_rss_mib();
  state.counters["per_model"] = benchmark::Counter(
      static_cast<double>(models),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove_all(dir);
}

void BM_ForwardModelChain(benchmark::State& state) {
  consult(state, "menu 10170\nradio 1\nno\nradio 1\ncf 0.8\ncf 0.5\nno\nno\n");
}
BENCHMARK(BM_ForwardModelChain)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void BM_BackwardModelChain(benchmark::State& state) {
  consult(state, "menu 10171\nradio 1\nno\nradio 1\npick 1\ncf 0.8\ncf 0.5\nno\nno\n");
}
BENCHMARK(BM_BackwardModelChain)->Arg(2'000)->Arg(19'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qorm::bench
