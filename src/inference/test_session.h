// A session on the scripted backend for the tests of the inference core: answers in, transcript out.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "session/session.h"
#include "store/report.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::inference {

// The message window is open and a report text is started, as during a consultation.
class TestSession {
 public:
  explicit TestSession(const std::string& answers = "")
      : script_(ui::Script::parse(answers)), port_(script_, out_), s(port_) {
    port_.pane_open();
    store::kasowanie_tekst_raportu(s);
  }

  // Every event so far, one a line, as the script driver writes them.
  std::string transcript() {
    port_.flush_pane();
    return out_.str();
  }
  std::vector<std::string> report() { return store::report_lines(s); }
  // The resultant store as "name=cf name=cf ...", in table order.
  std::string store() {
    std::string out;
    s.inference.wypadkowa_prbd.walk([&](const facts::wypadkowa_prbd& r) {
      out += (out.empty() ? "" : " ") + r.name + "=" + store::real_text(r.cf);
    });
    return out;
  }
  bool answers_left() const { return !script_.done(); }

 private:
  std::ostringstream out_;
  ui::Script script_;
  ui::ScriptedPort port_;

 public:
  Session s;
};

}  // namespace qorm::inference
