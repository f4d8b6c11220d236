// Benchmark of a note on the desktop backend (offscreen): a text of one line without a blank, as
// long as a value from a data source or a flattened rule may make it, shown, drawn and closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <string>

#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"

namespace qorm::bench {
namespace {

void BM_NoteOfOneLongLine(benchmark::State& state) {
  ui::qt::MainWindow window;
  window.show();
  ui::qt::QtPort port(window);
  const std::string line(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      box->grab();
      box->close();
    });
    port.note("Attention!", line);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NoteOfOneLongLine)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(16 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace qorm::bench
