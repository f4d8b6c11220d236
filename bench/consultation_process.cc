// The whole process of a consultation, as a user runs it: the script driver started on a
// generated layered rule base whose askable conditions are all declared facts, loading it and
// chaining forward to the end, or testing one hypothesis backwards. Prints the time and the peak
// memory of each phase of the process (start-up, load, checks, consultation, output, exit).
//
//   qorm_process_bench [--repeat N] [--driver PATH] [--keep DIR] [RULES...]
//
// (default: 1000 30000 150000 rules, N = 3, the driver built with the benchmark). Another build of
// the driver, such as one kept from before a change, is measured in the same run with --driver.
// --keep leaves the bases, the scripts and the last transcripts in DIR/RULES, to be profiled.
//
// Each figure is the best of N runs: the machine is shared, and the minimum is the figure least
// disturbed by other work. The phases come from the driver's "--phases" stamps; the exit is from
// its last stamp to the moment the process has ended.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kb_generator.h"

namespace qorm::bench {
namespace {

namespace fs = std::filesystem;

// The phases in the order they happen, each ending at a stamp of the driver.
constexpr std::array<const char*, 6> kPhases{"start-up",     "load",   "checks",
                                             "consultation", "output", "exit"};

struct Phase {
  double seconds = 0;
  double peak_mib = 0;  // the peak resident memory of the process at the end of the phase
};
using Phases = std::array<Phase, kPhases.size()>;

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Runs the driver on `script` once; false when it did not end with status 0 or left stamps out.
bool run_once(const std::string& driver, const fs::path& script, Phases& phases) {
  const fs::path dir = script.parent_path();
  const std::string stamps = (dir / "stamps.txt").string();
  const std::string transcript = (dir / "transcript.txt").string();
  const std::int64_t started = now_ns();
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(stamps.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    execl(driver.c_str(), driver.c_str(), "--phases", script.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
  const std::int64_t ended = now_ns();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;

  // "phase| NAME... NANOSECONDS PEAK_KIB"; the commands' stamps are "menu ID".
  std::map<std::string, std::pair<std::int64_t, double>> at;
  std::ifstream in(stamps);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("phase| ", 0) != 0) continue;
    std::istringstream fields(line.substr(7));
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    if (words.size() < 3) continue;
    std::string name = words[0];
    for (std::size_t i = 1; i + 2 < words.size(); ++i) name += " " + words[i];
    at[name] = {std::stoll(words[words.size() - 2]), std::stod(words.back()) / 1024.0};
  }
  const std::string consultation = at.count("menu 10170") ? "menu 10170" : "menu 10171";
  const std::array<std::string, 5> ends{"started", "title", "menu 10067", consultation, "output"};
  std::int64_t from = started;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const auto it = at.find(ends[i]);
    if (it == at.end()) return false;
    phases[i] = {.seconds = static_cast<double>(it->second.first - from) / 1e9,
                 .peak_mib = it->second.second};
    from = it->second.first;
  }
  phases[5] = {.seconds = static_cast<double>(ended - from) / 1e9,
               .peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0};
  return true;
}

// The best of `repeat` runs, phase by phase.
bool run_best(const std::string& driver, const fs::path& script, int repeat, Phases& best) {
  for (Phase& p : best) p.seconds = std::numeric_limits<double>::infinity();
  for (int r = 0; r < repeat; ++r) {
    Phases phases;
    if (!run_once(driver, script, phases)) return false;
    for (std::size_t i = 0; i < best.size(); ++i) {
      best[i].seconds = std::min(best[i].seconds, phases[i].seconds);
      best[i].peak_mib = phases[i].peak_mib;
    }
  }
  return true;
}

// The rule base loaded with its three tests declined, then the consultation's answers: the low
// level of detail, no summary labels, and neither the summary nor the report saved.
const char* const kLoad = "menu 10067\nfile RUPROC.AUB\nno\nno\nno\n";
const char* const kForward = "menu 10170\nradio 1\nno\nradio 2\nno\nno\n";

// A wide-sense hypothesis: the first conclusion of the top layer, which reaches down through
// every layer. The list shows the conclusions sorted, layer by layer.
std::string backward_answers(const LayeredShape& shape) {
  int before_top = 0;
  for (int layer = 0; layer + 1 < shape.layers; ++layer)
    before_top += layered_conclusions(shape, layer);
  return "menu 10171\nradio 1\nno\nradio 2\npick " + std::to_string(before_top + 1) + "\nno\nno\n";
}

void print_row(int rules, const char* consultation, const Phases& phases) {
  double total = 0;
  for (const Phase& p : phases) total += p.seconds;
  std::printf("%8d  %-9s", rules, consultation);
  for (const Phase& p : phases) std::printf(" %8.3f s %6.0f MiB", p.seconds, p.peak_mib);
  std::printf(" | %7.3f s  %7.2f us/rule\n", total, total * 1e6 / rules);
}

int run(const std::string& driver, int repeat, const std::string& keep,
        const std::vector<int>& sizes) {
  std::printf("%8s  %-9s", "rules", "run");
  for (const char* name : kPhases) std::printf(" %21s", name);
  std::printf(" | %9s  %12s\n", "total", "per rule");
  for (const int rules : sizes) {
    const fs::path dir =
        keep.empty() ? fs::temp_directory_path() / ("qorm_process_bench_" + std::to_string(rules))
                     : fs::path(keep) / std::to_string(rules);
    fs::create_directories(dir);
    const LayeredShape shape{.rules = rules, .layers = 5, .askables_per_rule = 10, .quiet = true};
    std::ofstream(dir / "RUPROC.AUB", std::ios::binary) << generate_layered_rule_base(shape);
    std::ofstream(dir / "forward.script") << kLoad << kForward;
    std::ofstream(dir / "backward.script") << kLoad << backward_answers(shape);
    for (const char* run : {"forward", "backward"}) {
      Phases phases;
      if (!run_best(driver, dir / (std::string(run) + ".script"), repeat, phases)) {
        std::cerr << "qorm_process_bench: the " << run << " run of " << rules
                  << " rules failed; see " << (dir / "stamps.txt") << '\n';
        return 1;
      }
      print_row(rules, run, phases);
      if (!keep.empty()) fs::rename(dir / "transcript.txt", dir / (std::string(run) + ".txt"));
    }
    if (keep.empty()) fs::remove_all(dir);
  }
  return 0;
}

}  // namespace
}  // namespace qorm::bench

int main(int argc, char** argv) {
  int repeat = 3;
  std::string driver = QORM_AU_SCRIPT;
  std::string keep;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--repeat" && i + 1 < argc)
      repeat = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--driver" && i + 1 < argc)
      driver = argv[++i];
    else if (arg == "--keep" && i + 1 < argc)
      keep = argv[++i];
    else
      sizes.push_back(std::atoi(arg.c_str()));
  }
  if (sizes.empty()) sizes = {1'000, 30'000, 150'000};
  return qorm::bench::run(driver, repeat, keep, sizes);
}
