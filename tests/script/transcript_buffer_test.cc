// The driver's transcript: held text dropped or passed, lines whole, paths made relative.
#include "transcript_buffer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace qorm::script {
namespace {

// Writes `pieces` through a buffer for the directory /top/run and returns what reached the sink.
std::string through(const std::string& held, bool keep_held,
                    const std::vector<std::string>& pieces) {
  std::ostringstream sink;
  TranscriptBuffer buffer(sink, "/top/run");
  std::ostream out(&buffer);
  out << held;
  if (!keep_held) buffer.drop_held();
  buffer.pass_through();
  for (const std::string& piece : pieces) out << piece;
  buffer.finish();
  return sink.str();
}

TEST(TranscriptBuffer, HeldTextIsDroppedOrPassedThrough) {
  EXPECT_EQ(through("start-up\n", false, {"a\n", "b"}), "a\nb");
  EXPECT_EQ(through("start-up\n", true, {"a\n", "b"}), "start-up\na\nb");
}

// Lines far longer than what the buffer gathers before it writes, in pieces of every size, each
// holding a path under the run's directory that may straddle a piece: the sink gets the text
// whole, with every path relative.
TEST(TranscriptBuffer, LongLinesInSmallPiecesArriveWholeWithRelativePaths) {
  std::string text;
  std::string expected;
  for (int line = 0; line < 40; ++line) {
    const std::string filler(static_cast<std::size_t>(line) * 2000, 'x');
    text += "pane| /top/run/BASES/RUCAR.AUB " + filler + " /top/other/FILE\n";
    expected += "pane| BASES/RUCAR.AUB " + filler + " ../other/FILE\n";
  }
  text += "last /top/run/end";
  expected += "last end";
  for (const std::size_t size : {3u, 4096u, 70000u}) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size(); at += size) pieces.push_back(text.substr(at, size));
    EXPECT_EQ(through("", false, pieces), expected) << "pieces of " << size;
  }
}

}  // namespace
}  // namespace qorm::script
