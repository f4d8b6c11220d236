// Benchmark of the message window on the desktop backend (offscreen): a long consultation writes
// hundreds of thousands of lines to it in small pieces.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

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

}  // namespace
}  // namespace qorm::bench
