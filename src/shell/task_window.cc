// TaskWindow: program start, the intro window's closing and the main-menu dispatcher.
#include "shell/task_window.h"

#include <new>
#include <string>

#include "dialogs/end_question.h"
#include "shell/commands.h"
#include "shell/load_options.h"
#include "shell/main_menu.h"
#include "ui/errors.h"

namespace qorm::shell {
namespace {

// The note for memory that ran out, with `unloaded` (each line ended) the bases a load stopped so
// has unloaded.
std::string memory_ran_out(const std::string& unloaded) {
  return "Run-time error 7012:\nThe memory ran out, and the command has been stopped.\n" +
         unloaded + "Close the windows you no longer need, or pick a smaller file, and try again.";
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
  for (const Command& c : commands())
    if (c.at_start) enable(c.id);
  s_.port.pane_open();
}

bool TaskWindow::close_request() { return dialogs::confirm_close(s_); }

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
  } catch (const LoadStoppedForMemory& stopped) {
    // A load stopped so has already unloaded the base it was loading, whose checks never ended:
    // the message window, which last told that the base was loaded, and the note say it is gone.
    s_.port.pane_write(std::string("\nThe memory ran out, and the load has been stopped.\n") +
                       stopped.unloaded + "\n");
    s_.port.note("Error", memory_ran_out(std::string(stopped.unloaded) + "\n"));
  } catch (const std::bad_alloc&) {
    // A file or a search larger than the memory left ends only its own step: the bases, the
    // report text and the open windows stay for the user to save.
    s_.port.note("Error", memory_ran_out(""));
  }
  return false;
}

bool TaskWindow::dispatch(int id) {
  const Command* c = shell::command(id);
  if (c == nullptr || c->run == nullptr || !c->run(s_)) return false;
  for (int item : c->enables) enable(item);
  return true;
}

}  // namespace qorm::shell
