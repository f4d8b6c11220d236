// The CF tests of a rule base after loading: every rule and declared fact needs a CF in [-1, 1].
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// True when `cf` reads as a real from -1 to 1, both bounds included (NAN and INF do not).
bool cf_in_range(const std::string& cf);

// The three checks of the rule-base load, in the order it calls them. Each visits its table in
// order and stops at the first faulty CF, which it reports in the message window, the report
// text and a note before it unloads the base that holds it. Each always succeeds.
void testuj_cf_regul(Session& s);
void testuj_cf_faktow(Session& s);
void testuj_cf_m_faktow(Session& s);

// The test of one rule, declared fact or model-base fact; each succeeds, after unloading on a
// fault.
bool testuj_cf(Session& s, int number, const std::string& cf);
bool testuj_fakt(Session& s, const std::string& name, const std::string& cf);
bool testuj_m_fakt(Session& s, const std::string& name, const std::string& cf);

}  // namespace qorm::validation
