// Tests of file masks: wildcards, letter case, and the files of a directory that match.
#include "platform/files_match.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {

// The table fixes the rules mask_matches keeps: letters compare without regard to case
// ("rucar.aub" against "RU*.AUB"), "*" takes any run including none ("RU.AUB"), "?" takes exactly
// one character, and the whole name must be used up, so a trailing "~" or ".bak" fails.
TEST(MaskMatches, WildcardsAndLetterCase) {
  struct Case {
    const char* mask;
    const char* name;
    bool matches;
  };
  // The last rows pin the empty cases: "*" matches an empty name, "?" does not, and an empty mask
  // matches only an empty name.
  const Case cases[] = {
      {"RU*.AUB", "RUCAR.AUB", true},
      {"RU*.AUB", "rucar.aub", true},
      {"Ru*.AUB", "RUCAR.AUB", true},
      {"RU*.AUB", "RU.AUB", true},
      {"RU*.AUB", "RUCAR.AUB~", false},
      {"RU*.AUB", "MOCAR.AUB", false},
      {"*.HLP", "battery.hlp", true},
      {"*.txt", "a.txt.bak", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"*", "", true},
      {"?", "", false},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"", "", true},
      {"", "a", false},
  };
  // The mask and name streamed after each check tell which row failed, since all rows share one
  // test.
  for (const Case& c : cases)
    EXPECT_EQ(mask_matches(c.mask, c.name), c.matches) << c.mask << " / " << c.name;
}

// Both masks carry nine stars against a name of 20000 letters; the first fails only because no "b"
// is anywhere in the name, which makes a matcher that retries every placing of each star go
// through all of them before it can say no.
TEST(MaskMatches, ManyStarsOnALongNameStayFast) {
  const std::string name(20000, 'a');
  EXPECT_FALSE(mask_matches("*a*a*a*a*a*a*a*a*b", name));
  EXPECT_TRUE(mask_matches("*a*a*a*a*a*a*a*a*", name));
}

// The directory is named with backslashes and in another case ("\\graphics\\CAR"), so these calls
// map path texts; "folder.bmp" is a directory and is left out although its name matches.
TEST(FilesMatching, ListsRegularFilesOfAnyCaseInNameOrder) {
  testing::TempDir dir;
  dir.write("GRAPHICS/Car/battery.bmp", "");
  dir.write("GRAPHICS/Car/Engine.BMP", "");
  dir.write("GRAPHICS/Car/notes.txt", "");
  std::filesystem::create_directories(dir.path() / "GRAPHICS/Car/folder.bmp");
  const std::string car = dir.path().string() + "\\graphics\\CAR";
  // "Engine.BMP" comes before "battery.bmp" because upper-case letters sort before lower-case in
  // byte order.
  EXPECT_EQ(files_matching(car, "*.BMP"), (std::vector<std::string>{"Engine.BMP", "battery.bmp"}));
  EXPECT_TRUE(any_file_matches(car + "\\*.bmp"));
  EXPECT_FALSE(any_file_matches(car + "\\*.wav"));
  // A directory that does not exist gives no match and an empty list, not an error.
  EXPECT_FALSE(any_file_matches(dir.path().string() + "\\SOUNDS\\CAR\\*.WAV"));
  EXPECT_TRUE(files_matching(dir.path().string() + "/nowhere", "*").empty());
}

}  // namespace
}  // namespace qorm::platform
