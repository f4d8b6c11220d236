// The driver's phase stamps.
#include "phase_clock.h"

#include <sys/resource.h>

#include <chrono>

namespace qorm::script {

void PhaseClock::stamp(const std::string& name) {
  // Off, a stamp costs nothing and writes nothing.
  if (!on_) return;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // std::endl flushes each stamp at once, so the reading process sees it without waiting for exit.
  out_ << "phase| " << name << ' ' << std::chrono::nanoseconds(now).count() << ' '
       << usage.ru_maxrss << std::endl;
}

}  // namespace qorm::script
