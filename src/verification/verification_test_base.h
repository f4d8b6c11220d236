// Test helpers of the verification: a session with a rule base whose askable conditions are
// computed as the rule-base load computes them, and one with a model base beside it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/askable_conditions.h"
#include "store/lists.h"
#include "store/sections.h"
#include "testing/knowledge_base.h"
#include "testing/test_session.h"

namespace qorm::verification {

// How many times `part` stands in `text`, overlapping ones counted.
inline std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct TestRule {
  int no = 0;
  std::string conclusion;
  facts::Strings conditions;
};

// A loaded rule base "RUtest.AUB" of `rules`, with its askable conditions; `answers` scripts the
// user's answers.
struct RuleBaseSession : testing::TestSession<Session> {
  explicit RuleBaseSession(const std::vector<TestRule>& rules, const std::string& answers = "",
                           const std::string& file = "RUtest.AUB")
      : TestSession(answers) {
    for (const TestRule& r : rules) s.store.rule.add({r.no, r.conclusion, r.conditions, 1, "1"});
    s.store.nazwa_re.add({file});
    s.verification.rozszerzenie.add({".AUB"});
    const facts::Strings askable = store::wyznacz_warunki_dopytywalne(s);
    store::pamietaj_liste_dopytywalnych(s, askable);
    store::pamietaj_warunki_dopytywalne(s, askable);
  }
};

// A RuleBaseSession with the model base "MOtest.AUB" read from `models`, the text of a model-base
// file, and named as loaded (its lists are not derived: the tests of the model base run before).
struct ModelBaseSession : RuleBaseSession {
  ModelBaseSession(const std::vector<TestRule>& rules, const std::string& models,
                   const std::string& answers = "")
      : RuleBaseSession(rules, answers) {
    testing::read_base_text(store::model_base_section(s.store), models);
    s.store.nazwa_mo.add({"MOtest.AUB"});
  }
};

}  // namespace qorm::verification
