// Where a driver's piece of text ends in the room it was read into.
#include <gtest/gtest.h>

#include <string>

#include "windows/odbc_driver.h"

namespace qorm::windows::odbc {
namespace {

// A room of `room` bytes, filled with kUnwritten and then with what the driver wrote at its start.
std::string room_after(std::size_t room, const std::string& written) {
  std::string bytes(room, kUnwritten);
  bytes.replace(0, written.size(), written);
  return bytes;
}

// A piece ends at the driver's terminator whatever NUL bytes the text holds. Wide characters are
// two bytes each: a NUL byte that is half of a character ends nothing.
TEST(PieceLength, EndsAtTheDriversTerminatorWhateverNulBytesTheTextHolds) {
  using namespace std::string_literals;
  const struct {
    const char* shape;
    std::size_t width;
    std::string written;
    std::size_t length;
  } cases[] = {
      {"a piece that filled the room", 1, "abcdefg\0"s, 7},
      {"one that filled it, a NUL inside", 1, "ab\0defg\0"s, 7},
      {"one that filled it, a NUL last", 1, "abcdef\0\0"s, 7},
      {"one that filled it, only NULs", 1, "\0\0\0\0\0\0\0\0"s, 7},
      {"a piece the driver cut short", 1, "abc\0"s, 3},
      {"one cut short, a NUL inside", 1, "a\0c\0"s, 3},
      {"one cut short, bytes like the unwritten ones", 1, "\xff\xff\0"s, 2},
      {"an empty piece", 1, "\0"s, 0},
      {"nothing the driver ended", 1, ""s, 0},
      {"wide: a piece that filled the room", 2, "a\0b\0c\0\0\0"s, 6},
      {"wide: one that filled it, a NUL character inside", 2, "a\0\0\0c\0\0\0"s, 6},
      {"wide: one that filled it, characters with a NUL byte", 2, "\0\x01\0\x01\0\x01\0\0"s, 6},
      {"wide: a piece the driver cut short", 2, "a\0\0\0"s, 2},
      {"wide: one cut short, its last character with a NUL byte", 2, "\x05\x01\0\x01\0\0"s, 4},
      {"wide: an empty piece", 2, "\0\0"s, 0},
      {"wide: nothing the driver ended", 2, ""s, 0},
  };
  for (const auto& c : cases) {
    const std::string bytes = room_after(8, c.written);
    EXPECT_EQ(piece_length(bytes.data(), bytes.size(), c.width), c.length) << c.shape;
  }
}

}  // namespace
}  // namespace qorm::windows::odbc
