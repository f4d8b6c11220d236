// Tests of reading a whole file as it is: every byte kept, around the size of a large page too.
#include "platform/file_bytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {

// The sizes straddle the rounding in read_file_bytes, which maps the file's size plus one byte,
// rounded up to whole large pages. A file of kLargePage - 1 bytes fits one page with its extra
// byte, while one of kLargePage needs two. A size of 0 maps nothing and is held in a string.
TEST(ReadFileBytes, KeepsEveryByteWhateverTheSize) {
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  testing::TempDir dir;
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, kLargePage - 1, kLargePage, kLargePage + 1}) {
    std::string bytes(size, 'x');
    // Carriage returns and newlines every 97 bytes, and a last byte of '\r', show that no byte is
    // altered or dropped.
    for (std::size_t i = 0; i < size; i += 97) bytes[i] = i % 2 == 0 ? '\r' : '\n';
    if (size > 0) bytes.back() = '\r';
    dir.write("RUbase.AUB", bytes);
    const std::optional<FileBytes> read = read_file_bytes(dir.path().string() + "/rubase.aub");
    ASSERT_TRUE(read.has_value()) << size;
    EXPECT_EQ(read->view(), bytes) << size;
  }
}

TEST(ReadFileBytes, MovedBytesStayReadable) {
  testing::TempDir dir;
  dir.write("short.txt", "a\r\nb");
  dir.write("empty.txt", "");  // nothing to map: held in a string
  for (const char* name : {"short.txt", "empty.txt"}) {
    std::optional<FileBytes> read = read_file_bytes((dir.path() / name).string());
    ASSERT_TRUE(read.has_value()) << name;
    const std::string expected(read->view());
    // With mapped_ 0, the move points data_ at the new object's held_, so the view reads the
    // string this object now owns.
    FileBytes moved = std::move(*read);
    EXPECT_EQ(moved.view(), expected) << name;
    FileBytes assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), expected) << name;
  }
}

TEST(ReadFileBytes, SaysWhyAFileCannotBeRead) {
  testing::TempDir dir;
  FileError why;
  // A missing file fails at the stat in open_for_reading, and a folder is refused there by
  // not_a_regular_file as EISDIR.
  EXPECT_FALSE(read_file_bytes((dir.path() / "missing").string(), &why).has_value());
  EXPECT_EQ(why.number, ENOENT);
  EXPECT_FALSE(read_file_bytes(dir.path().string(), &why).has_value());
  EXPECT_EQ(why.number, EISDIR);
}

}  // namespace
}  // namespace qorm::platform
