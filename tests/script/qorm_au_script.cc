// qorm_au_script: runs the real core on the scripted backend and prints the transcript.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "dialog_lines.h"
#include "phase_clock.h"
#include "platform/heap_settings.h"
#include "platform/huge_pages.h"
#include "platform/leave_at_exit.h"
#include "shell/session.h"
#include "shell/task_window.h"
#include "store/report.h"
#include "testing/odbc_sources.h"
#include "testing/temp_dir.h"
#include "transcript_buffer.h"
#include "ui/scripted/scripted_port.h"

namespace {

// The report text as "report| LINE" lines, split at its line feeds.
// The report of a large consultation has hundreds of thousands of lines: they go straight to the
// stream's buffer.
void write_report(std::string_view text, std::ostream& out) {
  std::streambuf& sink = *out.rdbuf();
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    sink.sputn("report| ", 8);
    sink.sputn(text.data(), static_cast<std::streamsize>(end));
    sink.sputc('\n');
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

// The "print NAME" line: the lines of a file the run has written (a summary, a report), each as
// "print| LINE" without its carriage return; the file is then removed, so that a run leaves
// nothing behind. A folder is no file to print and stays.
void print_file(const std::string& name, std::ostream& out) {
  std::error_code failed;
  std::ifstream in;
  if (std::filesystem::is_regular_file(name, failed)) in.open(name, std::ios::binary);
  if (!in.is_open()) {
    out << "print| (no file " << name << ")\n";
    return;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << "print| " << line << '\n';
  }
  in.close();
  std::filesystem::remove(name, failed);
}

// The "copy FROM TO" line: a file for a command to show or delete, copied from one the tree
// holds, so that a run deletes only what it made.
void copy_file(const qorm::ui::ScriptLine& line) {
  const auto space = line.rest.find(' ');
  const std::string from = line.rest.substr(0, space);
  const std::string to = space == std::string::npos ? "" : line.rest.substr(space + 1);
  std::error_code failed;
  if (to.empty() || !std::filesystem::copy_file(
                        from, to, std::filesystem::copy_options::overwrite_existing, failed))
    throw qorm::ui::ScriptMismatch("script line " + std::to_string(line.number) + ": cannot copy " +
                                   from + " to " + to);
}

// The private ODBC data sources of a run, made by its "datasource" lines.
struct DataSources {
  qorm::testing::TempDir databases;
  qorm::testing::OdbcSources sources{databases.path()};
};

// The "datasource NAME FILE" line: the data source NAME on a new SQLite database that the
// statements of FILE, in the script's directory `dir`, build.
void add_data_source(std::optional<DataSources>& run_sources, const std::filesystem::path& dir,
                     const qorm::ui::ScriptLine& line) {
  const auto space = line.rest.find(' ');
  const std::string name = line.rest.substr(0, space);
  const std::string file = space == std::string::npos ? "" : line.rest.substr(space + 1);
  std::ifstream in;
  if (!file.empty()) in.open(dir / file, std::ios::binary);
  std::stringstream sql;
  sql << in.rdbuf();
  std::string why = "cannot read " + file;
  if (!run_sources) run_sources.emplace();
  if (!in.is_open() ||
      !run_sources->sources.add(name, name + ".db", qorm::testing::sql_statements(sql.str()), &why))
    throw qorm::ui::ScriptMismatch("script line " + std::to_string(line.number) + ": data source " +
                                   name + ": " + why);
}

int run(const std::filesystem::path& script_path, bool phases) {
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
  qorm::script::TranscriptBuffer transcript(std::cout, dir);
  std::ostream out(&transcript);
  qorm::script::PhaseClock clock(phases, std::cerr);
  qorm::script::TimedPort port(script, out, clock);
  auto owned_session = std::make_unique<qorm::Session>(port);
  qorm::Session& session = *owned_session;
  qorm::shell::TaskWindow task(session);
  int status = 0;
  port.set_events(&task);
  try {
    task.start();
    task.close_intro();
    clock.stamp("started");
    // The start-up is the same for every script; only a script that asks for it sees it.
    port.flush_pane();
    if (script.peek() && script.peek()->verb == "start-up")
      script.pop();
    else
      transcript.drop_held();
    transcript.pass_through();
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
        add_data_source(data_sources, dir, line);
        continue;
      }
      if (qorm::ui::ScriptedWindows::is_action(line.verb)) {
        script.pop();
        port.act(line);
        port.report_windows();
        continue;
      }
      if (line.verb == "copy") {
        script.pop();
        copy_file(line);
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
      clock.stamp("menu " + std::to_string(id));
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
  write_report(qorm::store::report_text(session), out);
  transcript.finish();
  clock.stamp("output");
  qorm::platform::leave_at_exit(owned_session);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  qorm::platform::use_huge_pages(argv);
  qorm::platform::keep_large_blocks_on_heap();
  const bool phases = argc == 3 && std::string(argv[1]) == "--phases";
  if (argc != 2 && !phases) {
    std::cerr
        << "usage: qorm_au_script [--phases] SCRIPT\n"
           "Runs the shell on the answers of SCRIPT and prints the transcript. Besides\n"
           "\"menu ID\" and the answer lines, a script may hold:\n"
        << qorm::script::kDialogUsage
        << "  print NAME                             the file NAME the run wrote, then removed\n"
           "  copy FROM TO                           the file FROM copied to TO\n"
           "  datasource NAME FILE                   the ODBC data source NAME, a SQLite\n"
           "                                         database built by the SQL of FILE\n"
           "  start-up                               (first line) the start-up in the transcript\n"
           "and the window lines press, choose, double, type, select, resize, close,\n"
           "command and activate (see tests/script/README.md). --phases writes the time and\n"
           "peak memory at the end of each phase to standard error, for the benchmarks.\n";
    return 2;
  }
  return run(argv[argc - 1], phases);
}
