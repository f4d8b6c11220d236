// The test that two members of one exact constraint are not both declared true.
#pragma once

#include <string>

#include "inference/session.h"

namespace qorm::inference {

// Fails after reporting it when the declared fact (n, t), t reading 1, shares an exact
// constraint with another fact declared with the very same text; this sets
// `blad_wykluczajacych`. Otherwise fails only while that flag is set. The second works on m_facts.
bool testuj_wykluczajace(Session& s, const std::string& n, const std::string& t);
bool testuj_m_wykluczajace(Session& s, const std::string& n, const std::string& t);

}  // namespace qorm::inference
