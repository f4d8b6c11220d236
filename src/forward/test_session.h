// The scripted test session of the forward engine: a rule base built in place, a consultation
// run as the chaining start hands it over, and views of the working memory.
#pragma once

#include <string>

#include "forward/forward_chaining.h"
#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::forward {

struct TestSession : inference::ConsultationTest<Session> {
  using inference::ConsultationTest<Session>::ConsultationTest;

  // Silent rules (display semaphore 0) unless a test needs another semaphore.
  void rule(int no, const std::string& conclusion, const facts::Strings& conditions,
            const std::string& cf, int semaphore = 0) {
    s.store.rule.add({no, conclusion, conditions, semaphore, cf});
  }
  void askable(const facts::Strings& names) { s.store.lista_warunkow_dopytywalnych.add({names}); }

  // The consultation after the chaining start's preparation; without a knowledge-base name and
  // an advice base it ends with the offer of the report, which the script must answer.
  bool run() {
    inference::append(s, "No condition", 1.0);
    return wnioskowanie(s);
  }

  std::string resultant(const std::string& name) {
    const std::optional<double> cf = inference::resultant(s, name);
    return cf ? store::real_text(*cf) : "none";
  }
};

}  // namespace qorm::forward
