// The shared scripted test session, with the views of the consultation state that the tests of
// the inference core and of the engines compare.
#pragma once

#include <string>
#include <vector>

#include "inference/session.h"
#include "store/report.h"
#include "testing/test_session.h"

namespace qorm::inference {

// `SessionT` is the session of the layer under test: inference::Session or an engine's.
template <class SessionT>
struct ConsultationTest : testing::TestSession<SessionT> {
  using testing::TestSession<SessionT>::TestSession;

  std::vector<std::string> report_lines() { return store::report_lines(this->s); }
  // The resultant store as "name=cf name=cf ...", in table order.
  std::string store() {
    std::string out;
    this->s.inference.wypadkowa_prbd.walk([&](const facts::wypadkowa_prbd& r) {
      out += (out.empty() ? "" : " ") + r.name + "=" + store::real_text(r.cf);
    });
    return out;
  }
  // The contributions as "rule:conclusion=cf ...", in table order.
  std::string contributions() {
    std::string out;
    this->s.inference.prbd.walk([&](const facts::prbd& p) {
      out += (out.empty() ? "" : " ") + std::to_string(p.rule_no) + ":" + p.conclusion + "=" +
             store::real_text(p.contribution);
    });
    return out;
  }
  bool answers_left() const { return !this->script.done(); }
};

using TestSession = ConsultationTest<Session>;

}  // namespace qorm::inference
