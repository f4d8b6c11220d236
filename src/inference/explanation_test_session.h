// ExplanationTest: the shared scripted test session, with what the explanations wrote read back as
// pane lines, report lines and step dialogs.
#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <sstream>
#include <string>
#include <vector>

#include "inference/session.h"
#include "store/report.h"
#include "testing/test_session.h"

namespace qorm::inference {

using Lines = std::vector<std::string>;

// The heading of every dialog that asks for the CF of a negated conclusion.
inline const char* const kNegatedConclusionHeading =
    "Determine the certainty factor for the negated conclusion";

// A step dialog as the transcript shows it.
struct Dialog {
  std::string heading;
  std::vector<std::string> lines;
  bool operator==(const Dialog&) const = default;
};

// The shared test session, with its transcript read back as pane lines and step dialogs.
// `SessionT` is the session of the layer under test.
template <class SessionT>
class ExplanationTest : public testing::TestSession<SessionT> {
 public:
  using testing::TestSession<SessionT>::TestSession;

  // Every event of the transcript so far, one a line (a pane line not yet ended included).
  std::vector<std::string> events() {
    seen_ += this->transcript();
    std::vector<std::string> lines;
    std::istringstream in(seen_);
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

  // The report text, line by line.
  std::vector<std::string> report_lines() { return store::report_lines(this->s); }

  // Expects `window` both in the message window and in the report, and `dialog` as the only step
  // dialog shown; a failure names the calling line.
  void expect_written_and_shown(const Lines& window, const Dialog& dialog,
                                std::source_location at = std::source_location::current()) {
    ::testing::ScopedTrace trace(at.file_name(), static_cast<int>(at.line()), "");
    EXPECT_EQ(pane(), window);
    EXPECT_EQ(report_lines(), window);
    EXPECT_EQ(dialogs(), std::vector<Dialog>{dialog});
  }

  // The step-dialog lines waiting for the next dialog.
  std::vector<std::string> waiting_lines() {
    std::vector<std::string> lines;
    this->s.dialogs.dane_str.walk([&](const facts::Str& l) { lines.push_back(l.value); });
    return lines;
  }

 private:
  std::string seen_;
};

}  // namespace qorm::inference
