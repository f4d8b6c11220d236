// The transcript lines of the scripted port: line ends inside a text are written escaped.
#include "ui/scripted/scripted_port.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qorm::ui {
namespace {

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

}  // namespace
}  // namespace qorm::ui
