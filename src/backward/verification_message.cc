// The message that a goal has been verified, as the main or as an auxiliary hypothesis.
#include "backward/verification_message.h"

#include "inference/explanation_output.h"

namespace qorm::backward {

bool komunikat(Session& s, const std::string& goal) {
  if (s.inference.hipoteza.contains([&](const facts::Str& h) { return h.value == goal; })) {
    inference::write_line(s, {"The main hypothesis ", goal, " is verified."});
    s.port.note("Main hypothesis", "The main hypothesis \n    " + goal + "\nis verified.");
    return true;
  }
  if (s.inference.hipoteza.empty()) return false;
  inference::write_line(s, {"The auxiliary hypothesis ", goal, " is verified."});
  s.port.note("Auxiliary hypothesis", "The auxiliary hypothesis \n     " + goal + "\nis verified.");
  return true;
}

}  // namespace qorm::backward
