// PhaseClock: the driver's "--phases" stamps, which the whole-process benchmark reads.
#pragma once

#include <ostream>
#include <string>

#include "ui/scripted/scripted_port.h"

namespace qorm::script {

// Writes "phase| NAME NANOSECONDS PEAK_KIB" to `out` at each stamp: the system-wide monotonic
// clock, so that the process that started the driver can compare it with its own, and the peak
// resident memory so far. Silent when not on. The stream must outlive the clock.
class PhaseClock {
 public:
  PhaseClock(bool on, std::ostream& out) : on_(on), out_(out) {}
  void stamp(const std::string& name);

 private:
  bool on_;
  std::ostream& out_;
};

// The scripted port that also stamps "title" when the window title changes: the end of reading
// a rule base, before its checks.
class TimedPort : public ui::ScriptedPort {
 public:
  TimedPort(ui::Script& script, std::ostream& out, PhaseClock& clock)
      : ScriptedPort(script, out), clock_(clock) {}
  void set_title(const std::string& title) override {
    ScriptedPort::set_title(title);
    clock_.stamp("title");
  }

 private:
  PhaseClock& clock_;
};

}  // namespace qorm::script
