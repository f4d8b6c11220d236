// qorm_au_script: runs the real core on the scripted backend and prints the transcript.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dialog_lines.h"
#include "session/session.h"
#include "shell/task_window.h"
#include "store/report.h"
#include "ui/scripted/scripted_port.h"

namespace {

int run(const std::filesystem::path& script_path) {
  std::ifstream in(script_path, std::ios::binary);
  if (!in) {
    std::cerr << "qorm_au_script: cannot read " << script_path << '\n';
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  qorm::ui::Script script = qorm::ui::Script::parse(text.str());

  const auto dir = std::filesystem::absolute(script_path).parent_path();
  std::filesystem::current_path(dir);

  qorm::ui::ScriptedPort port(script, std::cout);
  qorm::Session session(port);
  qorm::shell::TaskWindow task(session);
  int status = 0;
  try {
    task.start();
    task.close_intro();
    while (!script.done() && !port.program_closed()) {
      const qorm::ui::ScriptLine line = *script.peek();
      if (line.verb == "dialog") {
        script.pop();
        task.run_guarded(
            [&] { return qorm::script::open_dialog(session, line.rest, line.number); });
        port.flush_pane();
        qorm::script::print_dane(session, std::cout);
        qorm::script::take_answer(session, line.rest);
        continue;
      }
      if (line.verb != "menu") {
        throw qorm::ui::ScriptMismatch("script line " + std::to_string(line.number) + ": '" +
                                       line.text + "' answers nothing the system asks for");
      }
      script.pop();
      const int id = std::atoi(line.rest.c_str());
      if (!task.enabled(id)) {
        std::cout << "refused| " << id << '\n';
        continue;
      }
      task.command(id);
    }
  } catch (const qorm::ui::ScriptMismatch& e) {
    std::cerr << "qorm_au_script: " << e.what() << '\n';
    status = 2;
  } catch (const qorm::ui::ScriptExhausted& e) {
    std::cerr << "qorm_au_script: " << e.what() << '\n';
    status = 3;
  }
  port.flush_pane();
  for (const std::string& line : qorm::store::report_lines(session))
    std::cout << "report| " << line << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qorm_au_script SCRIPT\n"
                 "Runs the shell on the answers of SCRIPT and prints the transcript. Besides\n"
                 "\"menu ID\" and the answer lines, a script may hold:\n"
              << qorm::script::kDialogUsage;
    return 2;
  }
  return run(argv[1]);
}
