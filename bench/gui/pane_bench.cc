// Benchmarks of the message window on the desktop backend (offscreen): a long consultation writes
// hundreds of thousands of lines to it in small pieces, and a base with a name of a megabyte
// writes that name in one line, which the window lays out whole.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "peak_memory.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"

namespace qorm::bench {
namespace {

// Lines written as a consultation writes them, in three pieces each, then shown once.
void BM_PaneWrite(benchmark::State& state) {
  ui::qt::MainWindow window;
  window.show();
  ui::qt::QtPort port(window);
  port.pane_open();
  QApplication::processEvents();
  const int lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < lines; ++i) {
      port.pane_write("From all cumulative rules for ");
      port.pane_write("layer0_" + std::to_string(i));
      port.pane_write("\n");
    }
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_PaneWrite)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// `count` lines of `kib` KiB each, with a blank after every `stretch` characters, or none where it
// is 0.
std::string long_lines(std::int64_t kib, std::int64_t stretch, int count) {
  std::string line(std::size_t(kib) << 10, 'x');
  if (stretch > 0)
    for (std::size_t i = std::size_t(stretch); i < line.size(); i += std::size_t(stretch) + 1)
      line[i] = ' ';
  std::string text;
  for (int i = 0; i < count; ++i) text += line + '\n';
  return text;
}

// Draws whatever waits to be drawn, as the event loop would before it waits for the user.
void draw(ui::qt::MainWindow& window) {
  QApplication::processEvents();
  window.grab();
}

// What the user does once the lines are in sight.
enum class After { kNothing, kResize, kScroll };

// The note's heading and `count` long lines of the arguments' shape written to the message
// window, in pieces of `piece` bytes where it is not 0, and drawn, the time being that of the
// writing and drawing; or, after them, that of the task window made narrower and drawn again,
// as a user drags its border, or of the view scrolled to the top, paged down, typed into (it is
// read-only) and scrolled back to the end.
void pane_long_lines(benchmark::State& state, int count, After after, std::size_t piece = 0) {
  const std::string text = long_lines(state.range(0), state.range(1), count);
  for (auto _ : state) {
    state.PauseTiming();
    {
      ui::qt::MainWindow window;
      window.resize(1024, 720);
      window.show();
      ui::qt::QtPort port(window);
      port.pane_open();
      draw(window);
      if (after == After::kNothing) state.ResumeTiming();
      port.pane_write("Redundancies of type RAU1 are detected\n");
      if (piece == 0) piece = text.size();
      for (std::size_t at = 0; at < text.size(); at += piece)
        port.pane_write(text.substr(at, piece));
      draw(window);
      if (after != After::kNothing) state.ResumeTiming();
      QPlainTextEdit* pane = window.pane();
      if (after == After::kResize) {
        window.resize(800, 600);
        draw(window);
      } else if (after == After::kScroll) {
        pane->verticalScrollBar()->setValue(0);
        draw(window);
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_X}) {
          QTest::keyClick(pane, key);
          draw(window);
        }
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        draw(window);
      }
      state.PauseTiming();
    }
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = peak_rss_mib();
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

void BM_PaneLongLine(benchmark::State& state) { pane_long_lines(state, 1, After::kNothing); }
void BM_PaneLongLineResized(benchmark::State& state) { pane_long_lines(state, 1, After::kResize); }
void BM_PaneLongLineScrolled(benchmark::State& state) { pane_long_lines(state, 1, After::kScroll); }
void BM_PaneManyLongLines(benchmark::State& state) { pane_long_lines(state, 100, After::kNothing); }
void BM_PaneLongLineInPieces(benchmark::State& state) {
  pane_long_lines(state, 1, After::kNothing, 4096);
}

// Each case once, as a user meets it, in milliseconds of the clock on the wall.
void once(benchmark::internal::Benchmark* b) {
  b->ArgNames({"KiB", "stretch"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

// Without a blank, with one after every 8 characters as in a text of words, and with one after
// every 256, the longest stretch that the window still wraps at blanks.
BENCHMARK(BM_PaneLongLine)->ArgsProduct({{1 << 10, 8 << 10}, {0, 8, 256}})->Apply(once);
BENCHMARK(BM_PaneLongLineResized)->ArgsProduct({{1 << 10}, {0, 8}})->Apply(once);
BENCHMARK(BM_PaneLongLineScrolled)->ArgsProduct({{1 << 10}, {0, 8}})->Apply(once);
BENCHMARK(BM_PaneLongLineInPieces)->ArgsProduct({{1 << 10}, {0, 8}})->Apply(once);
BENCHMARK(BM_PaneManyLongLines)->ArgsProduct({{100}, {0, 8}})->Apply(once);

}  // namespace
}  // namespace qorm::bench
