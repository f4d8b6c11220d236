// Benchmarks of the base editor on the desktop backend (offscreen): opening, typing into and
// saving a 50 MB base file must not hold the program up for long at any one time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/session.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"
#include "windows/client_editor.h"
#include "windows/editor_window.h"

namespace qorm::bench {
namespace {

// The desktop backend with the questions answered and the notes closed at once: the wrap
// question by `wrap`, the save question by Yes.
struct Port : ui::qt::QtPort {
  Port(ui::qt::MainWindow& window, bool wrap) : QtPort(window), wrap(wrap) {}
  int ask(const std::string& title, const std::string&, const std::vector<std::string>&) override {
    return title == "Wrap/unwrap" ? (wrap ? 1 : 2) : 1;
  }
  void note(const std::string&, const std::string&) override {}
  bool wrap;
};

// A rule base of about `bytes` bytes, one rule a line.
std::filesystem::path big_base(std::size_t bytes) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "RUbig_bench.AUB";
  if (std::filesystem::exists(path) && std::filesystem::file_size(path) >= bytes) return path;
  std::ofstream out(path, std::ios::binary);
  std::size_t written = 0;
  for (int n = 1; written < bytes; ++n) {
    const std::string line =
        "rule(" + std::to_string(n) +
        ",\"conclusion_of_rule\",[\"first_condition\",\"nsecond\"],1,\"0.9\")\r\n";
    out << line;
    written += line.size();
  }
  return path;
}

// Opens the file in a new editor window and lets it draw once.
ui::WindowId open(Session& s, const std::string& path) {
  s.windows.pamietana_nazwa.add({path});
  s.windows.dane_do_edycji.clear();
  s.windows.dane_do_edycji.add({path, "RU*.AUB", {}, ""});
  windows::win_edycja_Create(s);
  QApplication::processEvents();
  return s.windows.dla_zapisu.first()->window;
}

QPlainTextEdit* editor_of(ui::qt::MainWindow& window) {
  return window.findChild<QPlainTextEdit*>(QString::number(windows::kClientEditor));
}

// Runs the event loop until the editor has its whole text (it is read-only until then);
// returns the longest time one turn of the loop took, in milliseconds.
double fill(QPlainTextEdit* editor) {
  double longest = 0;
  QElapsedTimer turn;
  while (editor->isReadOnly()) {
    turn.start();
    QApplication::processEvents();
    longest = std::max(longest, turn.nsecsElapsed() / 1e6);
  }
  return longest;
}

// The time until the editor window stands with the start of the text drawn (the program does
// nothing else meanwhile), and, as counters, the time until the whole text is in the editor and
// the longest the program is held up while it fills.
void BM_EditorOpen(benchmark::State& state) {
  const std::string path = big_base(std::size_t(state.range(0)) << 20).string();
  double filled_ms = 0;
  double longest_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ui::qt::MainWindow window;
    window.resize(1000, 700);
    window.show();
    Port port(window, state.range(1) != 0);
    Session s(port);
    port.pane_open();
    QApplication::processEvents();
    QElapsedTimer all;
    all.start();
    state.ResumeTiming();
    const ui::WindowId id = open(s, path);
    state.PauseTiming();
    longest_ms = std::max(longest_ms, fill(editor_of(window)));
    filled_ms = all.nsecsElapsed() / 1e6;
    port.destroy_window(id);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["filled_ms"] = filled_ms;
  state.counters["longest_turn_ms"] = longest_ms;
  state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}
BENCHMARK(BM_EditorOpen)
    ->ArgsProduct({{50}, {0, 1}})
    ->ArgNames({"MiB", "wrap"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// One key typed at the start of the whole 50 MB text, drawn.
void BM_EditorTypeKey(benchmark::State& state) {
  const std::string path = big_base(50u << 20).string();
  ui::qt::MainWindow window;
  window.resize(1000, 700);
  window.show();
  Port port(window, state.range(0) != 0);
  Session s(port);
  port.pane_open();
  open(s, path);
  QPlainTextEdit* editor = editor_of(window);
  fill(editor);
  editor->setFocus();
  for (auto _ : state) {
    QTest::keyClick(editor, Qt::Key_X);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_EditorTypeKey)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("wrap")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "Zapisz": the whole 50 MB text written over a copy of the file, the window closed.
void BM_EditorSave(benchmark::State& state) {
  const std::filesystem::path source = big_base(50u << 20);
  const std::filesystem::path copy = source.parent_path() / "RUbig_bench_copy.AUB";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    ui::qt::MainWindow window;
    window.resize(1000, 700);
    window.show();
    Port port(window, false);
    Session s(port);
    port.pane_open();
    const ui::WindowId id = open(s, copy.string());
    fill(editor_of(window));
    QAction* save = window.findChild<QAction*>(QStringLiteral("10064"));
    state.ResumeTiming();
    save->trigger();
    QApplication::processEvents();
    benchmark::DoNotOptimize(id);
  }
  std::filesystem::remove(copy);
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace qorm::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
