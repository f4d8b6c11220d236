// Test helpers of the analysis: a session with a rule base loaded from its text, to which a model
// base and an exact constraint base may be added.
#pragma once

#include <string>

#include "store/sections.h"
#include "testing/knowledge_base.h"
#include "testing/test_session.h"

namespace qorm::analysis {

struct AnalysisSession : testing::TestSession<Session> {
  // `rules` is the text of a rule base "RUTEST.AUB"; `answers` scripts the user's answers.
  explicit AnalysisSession(const std::string& rules, const std::string& answers = "")
      : TestSession(answers) {
    testing::load_rule_base_text(s, rules);
  }
  void load_models(const std::string& text) { testing::load_model_base_text(s, text); }
  void load_constraints(const std::string& text) {
    testing::read_base_text(store::constraint_base_section(s.store), text);
    s.store.nazwa_og.add({"ECTEST.AUB"});
    s.store.nazwa_og_pelna.add({"ECTEST.AUB"});
  }
};

}  // namespace qorm::analysis
