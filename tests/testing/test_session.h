// TestSession: a session of one layer on the scripted backend, with the message window open and a
// report text started, for the tests of operations that talk to the user.
#pragma once

#include <sstream>
#include <string>

#include "store/report.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::testing {

// `SessionT` is the session of the layer under test (store::Session, inference::Session, ...).
template <class SessionT>
struct TestSession {
  // `answers` is a script of answers to what the operations ask ("yes", "file x.txt", ...).
  explicit TestSession(const std::string& answers = "")
      : script(ui::Script::parse(answers)), port(script, out), s(port) {
    port.pane_open();
    out.str("");  // the transcript starts with the message window open
    store::kasowanie_tekst_raportu(s);
  }

  // Everything the user saw, one event a line, as the script driver writes it; each call
  // returns what came since the last one.
  std::string transcript() {
    port.flush_pane();
    std::string seen = out.str();
    out.str("");
    return seen;
  }
  const std::string& report() const { return s.store.tekst_raportu.first()->value; }

  std::ostringstream out;
  ui::Script script;
  ui::ScriptedPort port;
  SessionT s;
};

}  // namespace qorm::testing
