// WindowsSession: a scripted session for the windows' tests: window lines acted as the script
// driver acts them, and what the transcript last showed of each control.
#pragma once

#include <string>

#include "testing/test_session.h"
#include "ui/scripted/script.h"
#include "windows/session.h"

namespace qorm::windows {

struct WindowsSession : testing::TestSession<Session> {
  using testing::TestSession<Session>::TestSession;

  // A window line of the script ("press 1", "choose 10183 2", "type x", "close", ...).
  void act(const std::string& line) {
    const ui::Script script = ui::Script::parse(line);
    port.act(*script.peek());
  }

  // Everything the transcript showed since the last call, after what the windows changed.
  std::string seen() {
    port.report_windows();
    std::string now = transcript();
    all += now;
    return now;
  }

  // The control's line as the transcript last showed it, without its rectangle: its id, kind,
  // selection, " | " and its content ("" when it was never shown).
  std::string shown(int window, int id) {
    seen();
    const std::string head = "control| " + std::to_string(window) + " | ";
    const auto at = all.rfind("\n" + head + std::to_string(id) + " ");
    if (at == std::string::npos) return "";
    const std::string line = all.substr(at + 1, all.find('\n', at + 1) - at - 1);
    const auto rect = line.find(" (");
    const auto content = line.find(") | ", rect) + 4;
    return line.substr(head.size(), rect - head.size()) + " | " + line.substr(content);
  }

  std::string all = "\n";
};

}  // namespace qorm::windows
