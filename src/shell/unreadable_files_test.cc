// Every command that reads a file the user picks refuses a named pipe, a device and a socket
// unread, with a note that names the file and the reason, and goes on. A command that waited on
// one would hang: ctest's timeout ends such a run.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "shell/task_window.h"
#include "testing/in_directory.h"
#include "testing/special_files.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::shell {
namespace {
namespace fs = std::filesystem;

// One command and the file it reads: `name` is given to the special file, `answers` pick it, and
// the transcript shows `said`.
struct Reading {
  int command;
  const char* name;
  const char* answers;
  const char* said;
};

const Reading kReadings[] = {
    {ui::menu::kRuleBaseLoading, "RUkb.AUB", "file RUkb.AUB\n",
     "cannot be opened: It is not a regular file."},
    {ui::menu::kRuleBaseEditing, "RUkb.AUB", "file RUkb.AUB\n",
     "can not be opened for editing: It is not a regular file."},
    {ui::menu::kAbstractEditing, "kb.abs", "file kb.abs\n",
     "can not be opened for editing: It is not a regular file."},
    {ui::menu::kAbstractInspection, "kb.abs", "file kb.abs\n",
     "can not be read: It is not a regular file."},
    {ui::menu::kSummaryReading, "kb.txt", "file kb.txt\n",
     "can not be read: It is not a regular file."},
    {ui::menu::kAskablesFileReading, "kb.txt", "file kb.txt\n",
     "can not be read: It is not a regular file."},
    {ui::menu::kReportInspection, "kb.rpt", "file kb.rpt\n",
     "can not be read as a report:\\nIt is not a regular file."},
    {ui::menu::kGraphicsSubdirectoriesAndFiles, "kb.bmp", "file kb.bmp\n",
     "can not be shown: It is not a regular file."},
    {ui::menu::kSoundSubdirectoriesAndFiles, "kb.wav", "file kb.wav\n",
     "The file cannot be read: It is not a regular file."},
    {ui::menu::kHelp, "qorm_AU.html", "",
     "The help file \"qorm_AU.html\" is neither beside the program"},
};

// Runs `reading` with the special file that `make` makes of its name in a folder of its own.
// What went wrong, or "" when the command refused the file and said so.
std::string refused(const Reading& reading, const std::function<bool(const fs::path&)>& make) {
  testing::TempDir dir;
  testing::InDirectory here(dir.path());
  if (!make(dir.path() / reading.name)) return "the special file could not be made";
  std::ostringstream out;
  ui::Script script = ui::Script::parse(reading.answers);
  ui::ScriptedPort port(script, out);
  Session s(port);
  TaskWindow task(s);
  port.set_events(&task);
  task.start();
  task.close_intro();
  // Showing a picture and playing a sound are enabled by the load of their base; the file they
  // read is picked anywhere.
  task.enable(reading.command);
  out.str("");
  task.command(reading.command);
  port.flush_pane();
  port.report_windows();
  const std::string seen = out.str();
  if (!script.done()) return "not every answer was asked for:\n" + seen;
  if (seen.find(reading.said) == std::string::npos) return "the reason is not given:\n" + seen;
  if (seen.find("note| ") == std::string::npos) return "no note is shown:\n" + seen;
  return "";
}

void expect_every_reading_refuses(const char* kind,
                                  const std::function<bool(const fs::path&)>& make) {
  for (const Reading& reading : kReadings)
    EXPECT_EQ(refused(reading, make), "") << kind << ", command " << reading.command;
}

TEST(UnreadableFiles, ANamedPipeASocketAndALinkToTheZeroDeviceAreRefused) {
  expect_every_reading_refuses("named pipe", testing::make_named_pipe);
  expect_every_reading_refuses("socket", testing::make_socket);
  expect_every_reading_refuses("link to the zero device", [](const fs::path& path) {
    std::error_code ec;
    fs::create_symlink("/dev/zero", path, ec);  // a read of it never ends
    return !ec;
  });
}

TEST(UnreadableFiles, APrivateDeviceNodeIsRefused) {
  testing::TempDir probe;
  if (!testing::make_zero_device(probe.path() / "zero"))
    GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
  expect_every_reading_refuses("device node of the zero device", testing::make_zero_device);
}

}  // namespace
}  // namespace qorm::shell
