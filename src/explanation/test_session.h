// TestSession: a session on the scripted backend with a message window and an empty report,
// and the transcript read back as pane lines and step dialogs, for the explanation tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "session/session.h"
#include "store/report.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::explanation {

// A step dialog as the transcript shows it.
struct Dialog {
  std::string heading;
  std::vector<std::string> lines;
  bool operator==(const Dialog&) const = default;
};

class TestSession {
 public:
  // `answers` is a script of answers ("end yes", ...); every step dialog is acknowledged
  // without one.
  explicit TestSession(const std::string& answers = "")
      : script_(ui::Script::parse(answers)), port_(script_, out_), s(port_) {
    port_.pane_open();
    store::kasowanie_tekst_raportu(s);
  }

  // Every event of the transcript so far, one a line (a pane line not yet ended included).
  std::vector<std::string> events() {
    port_.flush_pane();
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The lines written to the message window.
  std::vector<std::string> pane() {
    std::vector<std::string> lines;
    for (const std::string& e : events())
      if (e.rfind("pane| ", 0) == 0) lines.push_back(e.substr(6));
    return lines;
  }

  // The step dialogs shown, with their heading and lines.
  std::vector<Dialog> dialogs() {
    std::vector<Dialog> shown;
    for (const std::string& e : events()) {
      if (e.rfind("dialog| ", 0) != 0) continue;
      const std::size_t bar = e.find(" | ", 8);
      std::string content = e.substr(bar + 3);
      content.resize(content.rfind(" -> "));
      Dialog d{e.substr(8, bar - 8), {}};
      for (std::size_t start = 0; !content.empty();) {
        const std::size_t end = content.find("\\n", start);
        d.lines.push_back(content.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
      }
      shown.push_back(d);
    }
    return shown;
  }

  std::vector<std::string> report() { return store::report_lines(s); }

  // The step-dialog lines waiting for the next dialog.
  std::vector<std::string> waiting_lines() {
    std::vector<std::string> lines;
    s.shell.dane_str.walk([&](const facts::Str& l) { lines.push_back(l.value); });
    return lines;
  }

 private:
  std::ostringstream out_;
  ui::Script script_;
  ui::ScriptedPort port_;

 public:
  Session s;
};

}  // namespace qorm::explanation
