// TestSession: a session on the scripted backend for the tests of the checks, with the message
// window open and a report text started, as after a rule-base load.
#pragma once

#include <sstream>
#include <string>

#include "session/session.h"
#include "store/report.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::validation {

struct TestSession {
  // `answers` is a script of answers to the questions the checks ask ("yes", "no", ...).
  explicit TestSession(const std::string& answers = "")
      : script(ui::Script::parse(answers)), port(script, out), s(port) {
    port.pane_open();
    store::kasowanie_tekst_raportu(s);
  }

  // Everything the user saw, one event a line, as the script driver writes it.
  std::string transcript() {
    port.flush_pane();
    return out.str();
  }
  const std::string& report() const { return s.store.tekst_raportu.first()->value; }

  std::ostringstream out;
  ui::Script script;
  ui::ScriptedPort port;
  Session s;
};

}  // namespace qorm::validation
