// ScriptedSession: a session on the scripted backend for tests, with its transcript at hand.
#pragma once

#include <sstream>
#include <string>

#include "shell/session.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::shell {

struct ScriptedSession {
  explicit ScriptedSession(const std::string& answers = "")
      : script(ui::Script::parse(answers)), port(script, out), s(port) {
    port.pane_open();
    out.str("");  // the transcript starts with the message window open
  }
  std::string transcript() {
    port.flush_pane();
    return out.str();
  }

  std::ostringstream out;
  ui::Script script;
  ui::ScriptedPort port;
  Session s;
};

}  // namespace qorm::shell
