// Forward chaining over generated rule bases of growing size: loading plus one whole
// consultation, every askable condition answered from the script. The time per rule should stay
// about the same as the rule base grows, and so should the peak memory per rule.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "forward_kb.h"
#include "peak_memory.h"
#include "shell/session.h"
#include "shell/task_window.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::bench {
namespace {

// Runs the script to its end in `dir`; the number of its lines left unused, and whether the
// system asked for something it did not answer.
struct Run {
  int unused_lines = 0;
  bool answered_all = true;
};

Run run_script(const std::string& text) {
  ui::Script script = ui::Script::parse(text);
  std::ostream discard(nullptr);
  ui::ScriptedPort port(script, discard);
  Session session(port);
  shell::TaskWindow task(session);
  Run run;
  try {
    task.start();
    task.close_intro();
    while (!script.done() && script.peek()->verb == "menu") {
      const int id = std::stoi(script.peek()->rest);
      script.pop();
      task.command(id);
    }
  } catch (const ui::ScriptMismatch&) {
    run.answered_all = false;
  } catch (const ui::ScriptExhausted&) {
    run.answered_all = false;
  }
  for (; !script.done(); script.pop()) ++run.unused_lines;
  return run;
}

// The number of questions of a consultation: a first run answers more than enough, and the
// first answer that does not fit (the summary's question) tells where they ended.
int count_questions(const std::filesystem::path& rule_base, int at_most) {
  const Run probe = run_script(forward_script(rule_base, at_most));
  // The answer that did not fit was taken; the unused lines are the other answers not taken and
  // the two closing ones.
  return at_most - (probe.unused_lines - 2) - 1;
}

void BM_ForwardConsultation(benchmark::State& state) {
  const int rules = static_cast<int>(state.range(0));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qorm_forward_bench_" + std::to_string(rules));
  const std::filesystem::path rule_base = write_forward_kb(dir, rules);
  const std::string script = forward_script(rule_base, count_questions(rule_base, rules));
  for (auto _ : state) {
    const Run run = run_script(script);
    if (!run.answered_all || run.unused_lines != 0) state.SkipWithError("the script does not fit");
  }
  state.counters["rules"] = rules;
  state.counters["peak_rss_MiB"] = peak_rss_mib();
  state.counters["per_rule"] =
      benchmark::Counter(static_cast<double>(rules), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ForwardConsultation)
    ->Arg(1'000)
    ->Arg(30'000)
    ->Arg(150'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace qorm::bench
