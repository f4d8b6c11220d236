// qorm_au_script: runs the real core on the scripted backend and prints the transcript.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "dialog_lines.h"
#include "shell/session.h"
#include "shell/task_window.h"
#include "store/report.h"
#include "testing/odbc_sources.h"
#include "testing/temp_dir.h"
#include "ui/scripted/scripted_port.h"

namespace {

// Paths inside the transcript are written relative to the script's directory, so that golden
// files do not depend on where the tree is checked out.
std::string relative_paths(std::string text, const std::filesystem::path& dir) {
  std::string up;
  for (std::filesystem::path p = dir; p.has_relative_path(); p = p.parent_path(), up += "../") {
    const std::string prefix = p.string() + "/";
    for (std::size_t at = text.find(prefix); at != std::string::npos;
         at = text.find(prefix, at + up.size()))
      text.replace(at, prefix.size(), up);
  }
  return text;
}

// The "print NAME" line: the lines of a file the run has written (a summary, a report), each as
// "print| LINE" without its carriage return; the file is then removed, so that a run leaves
// nothing behind.
void print_file(const std::string& name, std::ostream& out) {
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    out << "print| (no file " << name << ")\n";
    return;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << "print| " << line << '\n';
  }
  in.close();
  std::filesystem::remove(name);
}

// The private ODBC data sources of a run, made by its "datasource" lines.
struct DataSources {
  qorm::testing::TempDir databases;
  qorm::testing::OdbcSources sources{databases.path()};
};

// The "datasource NAME FILE" line: the data source NAME on a new SQLite database that the
// statements of FILE build.
void add_data_source(std::optional<DataSources>& run_sources, const qorm::ui::ScriptLine& line) {
  const auto space = line.rest.find(' ');
  const std::string name = line.rest.substr(0, space);
  const std::string file = space == std::string::npos ? "" : line.rest.substr(space + 1);
  std::ifstream in(file, std::ios::binary);
  std::stringstream sql;
  sql << in.rdbuf();
  std::string why = "cannot read " + file;
  if (!run_sources) run_sources.emplace();
  if (!in || !run_sources->sources.add(name, name + ".db", qorm::testing::sql_statements(sql.str()),
                                       &why))
    throw qorm::ui::ScriptMismatch("script line " + std::to_string(line.number) +
                                   ": data source " + name + ": " + why);
}

int run(const std::filesystem::path& script_path) {
  std::ifstream in(script_path, std::ios::binary);
  if (!in) {
    std::cerr << "qorm_au_script: cannot read " << script_path << '\n';
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  qorm::ui::Script script = qorm::ui::Script::parse(text.str());

  std::filesystem::current_path(std::filesystem::absolute(script_path).parent_path());
  const std::filesystem::path dir = std::filesystem::current_path();

  std::optional<DataSources> data_sources;
  std::ostringstream out;
  qorm::ui::ScriptedPort port(script, out);
  qorm::Session session(port);
  qorm::shell::TaskWindow task(session);
  int status = 0;
  port.set_events(&task);
  try {
    task.start();
    task.close_intro();
    // The start-up is the same for every script; only a script that asks for it sees it.
    port.flush_pane();
    if (script.peek() && script.peek()->verb == "start-up")
      script.pop();
    else
      out.str("");
    while (!script.done() && !port.program_closed()) {
      const qorm::ui::ScriptLine line = *script.peek();
      if (line.verb == "dialog") {
        script.pop();
        task.run_guarded(
            [&] { return qorm::script::open_dialog(session, line.rest, line.number); });
        port.flush_pane();
        qorm::script::print_dane(session, out);
        qorm::script::take_answer(session, line.rest);
        continue;
      }
      if (line.verb == "datasource") {
        script.pop();
        add_data_source(data_sources, line);
        continue;
      }
      if (qorm::ui::ScriptedWindows::is_action(line.verb)) {
        script.pop();
        port.act(line);
        port.report_windows();
        continue;
      }
      if (line.verb == "print") {
        script.pop();
        port.flush_pane();
        print_file(line.rest, out);
        continue;
      }
      if (line.verb != "menu") {
        throw qorm::ui::ScriptMismatch("script line " + std::to_string(line.number) + ": '" +
                                       line.text + "' answers nothing the system asks for");
      }
      script.pop();
      const int id = std::atoi(line.rest.c_str());
      if (!task.enabled(id)) {
        port.flush_pane();
        out << "refused| " << id << '\n';
        continue;
      }
      task.command(id);
      port.report_windows();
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
    out << "report| " << line << '\n';
  std::cout << relative_paths(out.str(), dir);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qorm_au_script SCRIPT\n"
                 "Runs the shell on the answers of SCRIPT and prints the transcript. Besides\n"
                 "\"menu ID\" and the answer lines, a script may hold:\n"
              << qorm::script::kDialogUsage
              << "  print NAME                             the file NAME the run wrote, then removed\n"
                 "  datasource NAME FILE                   the ODBC data source NAME, a SQLite\n"
                 "                                         database built by the SQL of FILE\n"
                 "  start-up                               (first line) the start-up in the transcript\n"
                 "and the window lines press, choose, double, type, select, resize, close,\n"
                 "command and activate (see tests/script/README.md).\n";
    return 2;
  }
  return run(argv[1]);
}
