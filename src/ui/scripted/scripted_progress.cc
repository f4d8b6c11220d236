// The scripted progress dialog: silent until a script line presses its Cancel.
#include "ui/scripted/scripted_port.h"

namespace qorm::ui {

void ScriptedPort::progress_begin(const std::string& title) {
  progress_title_ = title;
  progress_cancelled_ = false;
}

bool ScriptedPort::progress_step(const ProgressStep& step) {
  if (progress_cancelled_) return false;
  const ScriptLine* line = script_.peek();
  // A step with no progress line next passes silently and leaves the script as it is.
  if (line == nullptr || line->verb != "progress") return true;
  const std::string event = "progress| " + progress_title_ + " | " + progress_text(step);
  int at = 1;
  if (line->rest != "cancel" &&
      !(line->rest.starts_with("cancel ") && parse_int(line->rest.substr(7), at) && at >= 1))
    mismatch(*line, event);
  // A bare "cancel" keeps at = 1 and fires on the first step; "cancel N" fires on the step whose
  // done is N - 1, since done counts from 0.
  if (step.done + 1 < static_cast<std::size_t>(at)) return true;
  script_.pop();
  record(event, line->text);
  // Later steps return false without reading the script until progress_begin or progress_end
  // clears the flag.
  progress_cancelled_ = true;
  return false;
}

void ScriptedPort::progress_end() {
  progress_title_.clear();
  progress_cancelled_ = false;
}

}  // namespace qorm::ui
