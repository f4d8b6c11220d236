// The listings of the declared facts and m_facts when a consultation starts.
#pragma once

#include "inference/session.h"

namespace qorm::inference {

// Lists the rule base's declared facts with their CF texts as written, testing each for two
// members of an exact constraint declared true; a clash leaves out that fact and every later
// one. Fails, without the step dialog, when the clash flag is set at the end.
bool przedstawienie_faktow_pierwotnych(Session& s);

// The same for the model base's m_facts; its step dialog opens even after a clash.
void przedstawienie_m_faktow_pierwotnych(Session& s);

// What a consultation lists before it starts: the declared facts, m_facts and known argument
// values, each when the bases declare any. False, with nothing listed after the listing that
// found it, when two members of one exact constraint are declared true: the clash note has told
// the user that chaining is not possible, and a consultation over both would rest on
// contradictory facts, so it ends there.
bool list_declared_data(Session& s);

}  // namespace qorm::inference
