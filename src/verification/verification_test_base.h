// Test helpers of the verification: a session with a rule base whose askable conditions are
// computed as the rule-base load computes them.
#pragma once

#include <string>
#include <vector>

#include "store/askable_conditions.h"
#include "store/lists.h"
#include "testing/test_session.h"

namespace qorm::verification {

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

}  // namespace qorm::verification
