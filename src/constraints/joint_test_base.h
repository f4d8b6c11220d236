// Test helpers of the joint diagnosis: a session with a rule base, its askable conditions, and an
// exact and an uncertain constraint base loaded beside it.
#pragma once

#include <string>
#include <vector>

#include "constraints/session.h"
#include "store/askable_conditions.h"
#include "store/lists.h"
#include "testing/test_session.h"

namespace qorm::constraints {

struct TestRule {
  int no = 0;
  std::string conclusion;
  facts::Strings conditions;
};

// "RUtest.AUB" of `rules` with "ECtest.AUB" of `exact` and "UCtest.AUB" of `uncertain` (the same
// constraints when none are given); `answers` scripts the user's answers.
struct JointSession : testing::TestSession<Session> {
  JointSession(const std::vector<TestRule>& rules, const std::vector<facts::constraint>& exact,
               const std::string& answers = "")
      : JointSession(rules, exact, exact, answers) {}
  JointSession(const std::vector<TestRule>& rules, const std::vector<facts::constraint>& exact,
               const std::vector<facts::constraint>& uncertain, const std::string& answers)
      : TestSession(answers) {
    for (const TestRule& r : rules) s.store.rule.add({r.no, r.conclusion, r.conditions, 1, "1"});
    for (const facts::constraint& c : exact) s.store.constraint.add(c);
    for (const facts::constraint& c : uncertain) s.store.constraint_u.add(c);
    s.store.nazwa_re.add({"RUtest.AUB"});
    s.store.nazwa_og.add({"ECtest.AUB"});
    s.store.nazwa_op.add({"UCtest.AUB"});
    s.verification.rozszerzenie.add({".AUB"});
    const facts::Strings askable = store::wyznacz_warunki_dopytywalne(s);
    store::pamietaj_liste_dopytywalnych(s, askable);
    store::pamietaj_warunki_dopytywalne(s, askable);
  }
};

inline std::string list(const facts::Strings& items) {
  std::string s;
  for (const std::string& i : items) s += (s.empty() ? "" : ",") + i;
  return "[" + s + "]";
}

inline std::string list(const facts::Ints& items) {
  std::string s;
  for (int i : items) s += (s.empty() ? "" : ",") + std::to_string(i);
  return "[" + s + "]";
}

}  // namespace qorm::constraints
