// Tests of path mapping (separators, letter case), splitting and the current directory.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {

using testing::InDirectory;

// InDirectory makes BASES the current directory, so texts starting "..\\" resolve from it. Each
// component takes the case on disk ("CAR" becomes "Car", "battery.HLP" becomes "Battery.hlp"), and
// a trailing backslash comes out as a trailing "/".
TEST(HostPath, WindowsPathTextsFindFilesWhateverTheirLetterCase) {
  testing::TempDir dir;
  dir.write("ADVICES/Car/Battery.hlp", "x");
  dir.write("BASES/RUCAR.AUB", "");
  InDirectory in(dir.path() / "BASES");
  EXPECT_EQ(host_path("..\\ADVICES\\CAR\\battery.HLP"), "../ADVICES/Car/Battery.hlp");
  EXPECT_EQ(host_path("..\\advices\\car\\"), "../ADVICES/Car/");
  EXPECT_EQ(host_path("rucar.aub"), "RUCAR.AUB");
  // A component that matches nothing is kept as written, and so is everything below it.
  EXPECT_EQ(host_path("..\\ADVICES\\Truck\\battery.HLP"), "../ADVICES/Truck/battery.HLP");
  // An absolute path text is mapped the same way, its own components included: "advices" becomes
  // "ADVICES".
  EXPECT_EQ(host_path((dir.path() / "advices").string() + "\\CAR"),
            (dir.path() / "ADVICES" / "Car").string());
}

// Needs a file system that tells letter case apart, where "a.txt" and "A.TXT" are two files. A
// name that exists as written is kept; only a name with no exact match is searched for in the
// directory.
TEST(HostPath, AnExactMatchWinsOverOneThatDiffersInCase) {
  testing::TempDir dir;
  dir.write("a.txt", "");
  dir.write("A.TXT", "");
  InDirectory in(dir.path());
  EXPECT_EQ(host_path("a.txt"), "a.txt");
  EXPECT_EQ(host_path("A.TXT"), "A.TXT");
  EXPECT_EQ(host_path("A.txt"), "A.TXT");  // first in name order of the two
}

// Separators may be mixed. A drive with no separator keeps "D:" as its directory, a file in the
// root keeps "/" so its directory is not empty, and a trailing separator leaves an empty name.
TEST(SplitPath, SplitsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    std::string path, directory, name;
  };
  const Case cases[] = {
      {"C:\\KB\\BASES\\RUCAR.AUB", "C:\\KB\\BASES", "RUCAR.AUB"},
      {"/home/kb/RUCAR.AUB", "/home/kb", "RUCAR.AUB"},
      {"..\\ADVICES/CAR\\x.hlp", "..\\ADVICES/CAR", "x.hlp"},
      {"RUCAR.AUB", "", "RUCAR.AUB"},
      {"D:RUCAR.AUB", "D:", "RUCAR.AUB"},
      {"/RUCAR.AUB", "/", "RUCAR.AUB"},
      {"..\\ADVICES\\", "..\\ADVICES", ""},
  };
  for (const Case& c : cases) {
    const SplitPath s = split_path(c.path);
    EXPECT_EQ(s.directory, c.directory) << c.path;
    EXPECT_EQ(s.name, c.name) << c.path;
    // file_name_part must agree with split_path's name on every case.
    EXPECT_EQ(file_name_part(c.path), c.name) << c.path;
  }
}

// "BASES" enters the directory "Bases". A change that fails leaves the current directory where it
// was, as the second check of its name shows.
TEST(CurrentDirectory, IsSetThroughAPathTextOfAnyCase) {
  testing::TempDir dir;
  dir.write("Bases/x", "");
  InDirectory in(dir.path());
  ASSERT_TRUE(set_current_directory("BASES"));
  EXPECT_EQ(std::filesystem::path(current_directory()).filename(), "Bases");
  EXPECT_FALSE(set_current_directory("..\\NOWHERE"));
  EXPECT_EQ(std::filesystem::path(current_directory()).filename(), "Bases");
}

}  // namespace
}  // namespace qorm::platform
