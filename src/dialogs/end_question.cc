// The questions that end the program.
#include "dialogs/end_question.h"

namespace qorm::dialogs {

bool attention_yes(Session& s, const std::string& question) {
  return s.port.ask("Attention!", question, {"Yes", "No"}) == 1;
}

bool confirm_close(Session& s) {
  return attention_yes(s, "Do you really wish to close the program?");
}

}  // namespace qorm::dialogs
