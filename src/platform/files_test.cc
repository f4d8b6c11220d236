// Tests of whole-file reading and all-or-nothing writing.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {

// Counts the entries of `dir`, so a test can tell that a write left nothing beside its target.
std::size_t entries(const std::filesystem::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

// Every "\r" is dropped, not only one before "\n": "two\rthree" becomes "twothree". The file is
// named in another case after a backslash, so the path text is mapped; a missing file gives
// nullopt.
TEST(ReadTextFile, DropsEveryCarriageReturn) {
  testing::TempDir dir;
  dir.write("Car.ABS", "one\r\ntwo\rthree\r\n");
  EXPECT_EQ(read_text_file(dir.path().string() + "\\car.abs"), "one\ntwothree\n");
  EXPECT_EQ(read_text_file(dir.path().string() + "/missing"), std::nullopt);
}

TEST(WriteFile, ReplacesTheFileWhole) {
  testing::TempDir dir;
  const std::string path = (dir.path() / "summary.txt").string();
  ASSERT_EQ(write_file(path, "old"), std::nullopt);
  // with_crlf turns each "\n" into "\r\n", as the bytes read back show.
  ASSERT_EQ(write_file(path, with_crlf("a\nb\n")), std::nullopt);
  EXPECT_EQ(dir.read("summary.txt"), "a\r\nb\r\n");
  EXPECT_EQ(entries(dir.path()), 1u);  // no temporary file left behind
  EXPECT_TRUE(file_exists(path));
  EXPECT_TRUE(delete_file(path));
  EXPECT_FALSE(file_exists(path));
  FileError why;
  // Deleting a file already gone fails with ENOENT in `why`; deleting a directory fails with
  // EISDIR and leaves it standing.
  EXPECT_FALSE(delete_file(path, &why));
  EXPECT_EQ(why.number, ENOENT);
  EXPECT_FALSE(delete_file(dir.path().string(), &why));
  EXPECT_EQ(why.number, EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
}

// A directory that is not empty stands where the file should go, so the write fails with a reason,
// the directory stays, and `dir` still holds one entry: no partial file is left. A parent
// directory that does not exist fails too.
TEST(WriteFile, AFailureLeavesTheTargetAsItWas) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.path() / "taken" / "inside");
  const std::optional<FileError> error = write_file((dir.path() / "taken").string(), "x");
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->text.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken"));
  EXPECT_EQ(entries(dir.path()), 1u);
  EXPECT_TRUE(write_file((dir.path() / "no" / "such" / "dir.txt").string(), "x").has_value());
}

// same_file compares the files named, not the texts: "." and ".." are resolved, backslashes and
// letter case are mapped, and two texts naming a file that does not exist still agree once
// "gone/.." cancels out.
TEST(SameFile, NamesOneFileWhateverTheSpellingOfItsPath) {
  testing::TempDir dir;
  dir.write("BASES/RUcar.AUB", "");
  const std::string base = dir.path().string();
  EXPECT_TRUE(same_file(base + "/BASES/RUcar.AUB", base + "/BASES/../BASES/./RUcar.AUB"));
  EXPECT_TRUE(same_file(base + "\\bases\\rucar.aub", base + "/BASES/RUcar.AUB"));
  EXPECT_FALSE(same_file(base + "/BASES/RUcar.AUB", base + "/BASES/RUother.AUB"));
  EXPECT_TRUE(same_file(base + "/gone/../new.AUB", base + "/new.AUB"));
}

}  // namespace
}  // namespace qorm::platform
