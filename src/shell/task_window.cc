// TaskWindow: program start, the intro window's closing and the main-menu dispatcher.
#include "shell/task_window.h"

#include <string>

#include "shell/base_commands.h"
#include "shell/end_question.h"
#include "shell/help.h"
#include "shell/main_menu.h"
#include "shell/rule_flattening.h"
#include "store/attachment_bases.h"
#include "ui/errors.h"
#include "verification/rule_base_diagnosis.h"
#include "windows/advice_viewers.h"

namespace qorm::shell {
namespace {

// The commands that need no loaded base, enabled in this order when the intro window closes.
constexpr int kIntroCommands[] = {10067, 10073, 10074, 10075, 10090, 10091, 10092, 10100, 10101,
                                  10102, 10110, 10111, 10112, 10118, 10119, 10120, 10123, 10125,
                                  10130, 10131, 10132, 10135, 10137, 10141, 10142, 10143, 10146,
                                  10148, 10157, 10158, 10159, 10160, 10161, 10162, 10163, 10164,
                                  10167, 10168, 10173, 10174, 10175, 10176};

// "Message Window Creating": a new, empty message window.
bool message_window_creating(Session& s) {
  if (s.port.pane_exists()) s.port.pane_close();
  s.port.pane_open();
  return true;
}

// "Path-to-Bases Set-up": the path to the bases is the directory of the last base loaded.
bool path_to_bases_setup(Session& s) {
  s.port.note("Attention", "The path to bases is set-up as a result of loading the Rule Base");
  return true;
}

// "Advice Text  File inspection": the choice of an advice file, while an advice base that names
// files is loaded.
bool advice_text_file_inspection(Session& s) {
  const std::optional<store::ActionResult> base = store::dzialanie_w_bazie_rad(s, 5);
  if (!base || base->text.empty()) return false;
  windows::dlg_obejrzenie_pliku_tekstowego_rady_Create(s);
  return true;
}

}  // namespace

void TaskWindow::start() {
  s_.port.set_title(
      "qorm_AU - Rule- and Model-Based Expert System Shell for Augmented Uncertain Forward and "
      "Backward Chaining ");
  s_.port.set_menu(main_menu());
  s_.port.open_intro("Welcome to ", "Rave_de.bmp");
}

void TaskWindow::close_intro() {
  for (int id : kIntroCommands) enable(id);
  s_.port.pane_open();
}

bool TaskWindow::close_request() { return confirm_close(s_); }

bool TaskWindow::command(int id) {
  if (!enabled(id)) return false;
  return run_guarded([&] { return dispatch(id); });
}

bool TaskWindow::run_guarded(const std::function<bool()>& step) {
  try {
    return step();
  } catch (const ui::RunTimeError& e) {
    s_.port.note("Error", "Run-time error " + std::to_string(e.number) + ":\n" + e.what());
  } catch (const ui::EndProgram&) {
    s_.port.close_program();
  }
  return false;
}

bool TaskWindow::dispatch(int id) {
  if (is_base_command(id)) return run_base_command(s_, id);
  switch (id) {
    case 10076:
      return verification::rule_base_diagnosis(s_, 6).has_value();
    case 10077:
      return verification::rule_base_diagnosis(s_, 9).has_value();
    case 10078:
      return verification::rule_base_diagnosis(s_, 7).has_value();
    case 10121:
      return advice_text_file_inspection(s_);
    case 10151:
      return flattening_a_chosen_rule(s_);
    case 10173:
      return message_window_creating(s_);
    case 10174:
      return path_to_bases_setup(s_);
    case 10175:
      return help_command(s_);
    case 10176:
      dlg_about_dialog_Create(s_);
      return true;
    default:
      return false;
  }
}

}  // namespace qorm::shell
