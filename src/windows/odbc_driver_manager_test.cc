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

TEST(PieceLength, EndsAtTheDriversTerminatorWhateverNulBytesTheTextHolds) {
  using namespace std::string_literals;
  const struct {
    const char* shape;
    std::string written;
    std::size_t length;
  } cases[] = {
      {"a piece that filled the room", "abcdefg\0"s, 7},
      {"one that filled it, a NUL inside", "ab\0defg\0"s, 7},
      {"one that filled it, a NUL last", "abcdef\0\0"s, 7},
      {"one that filled it, only NULs", "\0\0\0\0\0\0\0\0"s, 7},
      {"a piece the driver cut short", "abc\0"s, 3},
      {"one cut short, a NUL inside", "a\0c\0"s, 3},
      {"one cut short, bytes like the unwritten ones", "\xff\xff\0"s, 2},
      {"an empty piece", "\0"s, 0},
      {"nothing the driver ended", ""s, 0},
  };
  for (const auto& c : cases) {
    const std::string bytes = room_after(8, c.written);
    EXPECT_EQ(piece_length(bytes.data(), bytes.size(), 1), c.length) << c.shape;
  }
}

// Wide characters are two bytes each: a NUL byte that is half of a character ends nothing.
TEST(PieceLength, OfWideCharactersEndsAtAWholeNulCharacter) {
  using namespace std::string_literals;
  const struct {
    const char* shape;
    std::string written;
    std::size_t length;
  } cases[] = {
      {"a piece that filled the room", "a\0b\0c\0\0\0"s, 6},
      {"one that filled it, a NUL character inside", "a\0\0\0c\0\0\0"s, 6},
      {"one that filled it, characters with a NUL byte", "\0\x01\0\x01\0\x01\0\0"s, 6},
      {"a piece the driver cut short", "a\0\0\0"s, 2},
      {"one cut short, its last character with a NUL byte", "\x05\x01\0\x01\0\0"s, 4},
      {"an empty piece", "\0\0"s, 0},
      {"nothing the driver ended", ""s, 0},
  };
  for (const auto& c : cases) {
    const std::string bytes = room_after(8, c.written);
    EXPECT_EQ(piece_length(bytes.data(), bytes.size(), 2), c.length) << c.shape;
  }
}

}  // namespace
}  // namespace qorm::windows::odbc
