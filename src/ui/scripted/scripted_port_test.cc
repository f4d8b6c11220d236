// The scripted port: line ends inside a text written escaped, progress, help, and the folder
// commands of file dialogs.
#include "ui/scripted/scripted_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "testing/temp_dir.h"

namespace qorm::ui {
namespace {

// A note's text has each CR and LF written as \r and \n, and an empty text still gives a line.
// Pane text is written one line per LF: "one\r two\n\rthree" gives "pane| one\r two" at its LF,
// while "\rthree" waits and is joined by " four\n" into "pane| \rthree four".
TEST(ScriptedPort, LineEndsInsideATextAreEscaped) {
  Script script = Script::parse("");
  std::ostringstream out;
  ScriptedPort port(script, out);
  port.note("t", "a\nb\r\nc\r");
  port.note("t", "");
  port.pane_open();
  port.pane_write("one\r two\n\rthree");
  port.pane_write(" four\n");
  EXPECT_EQ(out.str(),
            "note| t | a\\nb\\r\\nc\\r\n"
            "note| t | \n"
            "messages| open\n"
            "pane| one\\r two\n"
            "pane| \\rthree four\n");
}

// The benchmarks discard the transcript through a stream without a buffer.
TEST(ScriptedPort, AStreamWithoutABufferTakesNothing) {
  Script script = Script::parse("");
  // A std::ostream made over a null buffer is bad from the start, so the test shows that each port
  // call runs to its end against such a stream.
  std::ostream discard(nullptr);
  ScriptedPort port(script, discard);
  port.note("t", "a\nb");
  port.pane_open();
  port.pane_write("one\ntwo");
  port.pane_write("\n");
  EXPECT_TRUE(discard.bad());
}

TEST(ScriptedPort, ProgressIsSilentUntilTheScriptPressesCancel) {
  // "cancel 3" lets steps pass while done + 1 < 3: steps with done 0 and 1 return true, and the
  // step with done 2 takes the line, writes it and cancels.
  Script script = Script::parse("progress cancel 3\nyes\n");
  std::ostringstream out;
  ScriptedPort port(script, out);
  port.progress_begin("The test");
  EXPECT_TRUE(port.progress_step({"rule", 0, 5, 0}));
  EXPECT_TRUE(port.progress_step({"rule", 1, 5, 10}));
  EXPECT_FALSE(port.progress_step({"rule", 2, 5, 12}));
  EXPECT_FALSE(port.progress_step({"rule", 3, 5, 12}));  // stays cancelled, written once
  port.progress_end();
  port.progress_begin("The next test");
  EXPECT_TRUE(port.progress_step({"rule", 4, 5, 0}));  // the cancel was taken by the first
  port.progress_end();
  // The "yes" line after the cancel is left for ask, which returns 1 for it here.
  EXPECT_EQ(port.ask("t", "q", {"Yes", "No"}), 1);
  EXPECT_EQ(out.str(),
            "progress| The test | rule 3 of 5, 12 flattenings so far -> progress cancel 3\n"
            "ask| t | q -> yes\n");
}

TEST(ScriptedPort, AProgressLineThatIsNoCancelDoesNotFit) {
  // "progress stop" has the progress verb but is neither "cancel" nor "cancel N", so the first
  // step throws instead of passing silently.
  Script script = Script::parse("progress stop\n");
  std::ostringstream out;
  ScriptedPort port(script, out);
  port.progress_begin("The test");
  EXPECT_THROW(port.progress_step({"rule", 0, 5, 0}), ScriptMismatch);
}

TEST(ScriptedPort, HelpInAListDialogKeepsItOpenAndOnlyADialogWithHelpTakesIt) {
  // The first "help" runs the dialog's help callback and the same dialog is shown again, so "pick
  // 2" answers it; the two "help" lines left over meet the later calls.
  Script script = Script::parse("help\npick 2\nhelp\nhelp\n");
  std::ostringstream out;
  ScriptedPort port(script, out);
  int helped = 0;
  const Answer<int> answer =
      port.pick_one({.title = "T", .items = {"a", "b"}, .help = [&] { ++helped; }});
  EXPECT_EQ(helped, 1);
  EXPECT_EQ(answer.value, 2);
  EXPECT_EQ(out.str(),
            "dialog| T | a\\nb -> help\n"
            "dialog| T | a\\nb -> pick 2\n");
  // This dialog has no help callback, so the "help" line next in the script does not fit it.
  EXPECT_THROW(port.pick_one({.title = "T", .items = {"a"}}), ScriptMismatch);
  EXPECT_THROW(port.pick_one({.title = "T", .items = {"a"}, .has_end = true, .help = [] {}}),
               ScriptMismatch);
}

// A script never removes a folder it did not make, nor takes one that is there for its own; what
// it makes and leaves goes with the port.
TEST(ScriptedPort, AFileDialogRemovesOnlyTheFoldersTheScriptMade) {
  // In each case the script starts with the folder "theirs" already holding a file.
  const testing::TempDir dir;
  dir.write("theirs/kept.txt", "x");
  const std::string d = dir.path().string() + "/";
  const FileDialog dialog{.mask = "*.txt", .filters = {}, .title = "T"};
  const struct {
    std::string lines;
    bool fits;
  } cases[] = {
      {"mkdir " + d + "ours\nrmdir " + d + "ours\nfile\n", true},
      {"rmdir " + d + "theirs\n", false},
      {"mkdir " + d + "theirs\n", false},
      {"mkdir " + d + "left\nfile\n", true},
  };
  // The cases are: make and then remove its own folder; remove a folder it did not make; make a
  // folder that is already there; and make a folder and leave it.
  for (const auto& c : cases) {
    Script script = Script::parse(c.lines);
    std::ostringstream out;
    {
      ScriptedPort port(script, out);
      if (c.fits) {
        // The "file" line answers the dialog here with an empty name.
        EXPECT_EQ(port.file_open(dialog), "") << c.lines;
        // A file put into "left" makes the port remove a folder that is not empty.
        if (std::filesystem::exists(dir.path() / "left")) dir.write("left/made.txt", "x");
      } else {
        EXPECT_THROW(port.file_open(dialog), ScriptMismatch) << c.lines;
      }
    }
    EXPECT_EQ(dir.read("theirs/kept.txt"), "x") << c.lines;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "ours")) << c.lines;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "left")) << c.lines;
  }
}

}  // namespace
}  // namespace qorm::ui
