// Tests of the side-file paths and of finding side files whatever their letter case on disk.
#include "store/side_file_paths.h"

#include <gtest/gtest.h>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using facts::Strings;
using TestSession = qorm::testing::TestSession<Session>;

TEST(SideFilePaths, FollowTheRecordedKnowledgeBaseName) {
  TestSession t;
  t.s.store.wyroznik.add({"HEART"});
  EXPECT_EQ(czytaj_wyroznik(t.s), "HEART");
  EXPECT_EQ(nazwa_pelna_rady(t.s, "diet.HLP"), "..\\ADVICES\\HEART\\diet.HLP");
  EXPECT_EQ(nazwa_pelna_grafiki(t.s, "lung"),
            (Strings{"..\\GRAPHICS\\HEART\\lung", "..\\GRAPHICS\\HEART\\lung.bmp"}));
  EXPECT_EQ(nazwa_pelna_melodii(t.s, "x.wav"),
            (Strings{"..\\SOUNDS\\HEART\\x.wav", "..\\SOUNDS\\HEART\\x.wav.wav"}));
}

TEST(SideFilePaths, WithoutARecordedNameComeFromTheAdviceBaseFileName) {
  TestSession t;
  EXPECT_EQ(czytaj_wyroznik(t.s), std::nullopt);
  EXPECT_EQ(nazwa_pelna_rady(t.s, "diet.HLP"), std::nullopt);
  EXPECT_EQ(nazwa_pelna_grafiki(t.s, "lung"), Strings{});
  t.s.store.nazwa_ra.add({"ADHEART.AUB"});
  EXPECT_EQ(czytaj_wyroznik(t.s), "HEART");
  EXPECT_EQ(nazwa_pelna_melodii(t.s, "beat"), Strings{"..\\SOUNDS\\HEART\\beat.wav"});
  t.s.store.nazwa_ra.clear();
  t.s.store.nazwa_ra.add({"A"});  // too short to hold a name
  EXPECT_EQ(czytaj_wyroznik(t.s), std::nullopt);
}

// A knowledge base written on Windows: its side-file names and the directories of the paths
// differ in letter case from the files on disk.
TEST(SideFiles, AreFoundWhateverTheLetterCaseOnDisk) {
  qorm::testing::TempDir dir;
  dir.write("bases/RUCAR.AUB", "");
  dir.write("Advices/car/Battery.hlp", "advice");
  dir.write("graphics/Car/battery.BMP", "picture");
  dir.write("Sounds/CAR/horn.wav", "sound");
  qorm::testing::InDirectory in(dir.path() / "bases");
  TestSession t;
  t.s.store.wyroznik.add({"CAR"});
  EXPECT_EQ(first_existing({*nazwa_pelna_rady(t.s, "BATTERY.HLP")}),
            "..\\ADVICES\\CAR\\BATTERY.HLP");
  EXPECT_EQ(first_existing(nazwa_pelna_grafiki(t.s, "Battery")), "..\\GRAPHICS\\CAR\\Battery.bmp");
  EXPECT_EQ(first_existing(nazwa_pelna_melodii(t.s, "HORN.WAV")), "..\\SOUNDS\\CAR\\HORN.WAV");
  EXPECT_EQ(first_existing(nazwa_pelna_melodii(t.s, "bell")), std::nullopt);
}

}  // namespace
}  // namespace qorm::store
