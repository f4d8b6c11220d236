// Tests of the side-file checks in a temporary knowledge-base directory.
#include "validation/side_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// A knowledge base "car" in <temp>/BASES, the current directory while the test runs, with the
// side-file directories beside it.
class SideFilesTest : public ::testing::Test {
 protected:
  // Saves the current directory, then makes <temp>/BASES current, so that the checks' relative
  // paths starting at .. resolve inside the temporary directory.
  SideFilesTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::create_directories(dir_.path() / "BASES");
    std::filesystem::current_path(dir_.path() / "BASES");
    // Each base gets its name record and one or two entries, so the tests can see which of them
    // the checks remove.
    t_.s.store.wyroznik.add({"car"});
    t_.s.store.nazwa_ra.add({"ADcar.AUB"});
    t_.s.store.advice.add({1, "battery"});
    t_.s.store.nazwa_gr.add({"/kb/BASES/GRcar.AUB"});
    t_.s.store.graphics.add({1, "battery.bmp"});
    t_.s.store.ngraphics.add({1, "fine.bmp"});
    t_.s.store.nazwa_me.add({"/kb/BASES/SOcar.AUB"});
    t_.s.store.sounds.add({1, "horn.wav"});
    t_.s.store.nsounds.add({1, "quiet.wav"});
  }
  // The destructor body runs before the members are destroyed, so the old directory is current
  // again before dir_ goes.
  ~SideFilesTest() override { std::filesystem::current_path(previous_); }

  testing::TempDir dir_;
  std::filesystem::path previous_;
  TestSession t_;
};

TEST_F(SideFilesTest, AMissingSubdirectoryRefusesTheBaseWithItsMessage) {
  const struct {
    const char* what;
    std::function<bool(Session&)> check;
    const char* transcript;
  } cases[] = {
      {"advice", sa_pliki_rad,
       "pane| No subdirectory with advice Text Files for\n"
       "pane| Knowledge Base car.\n"
       "pane| \n"
       "pane| Therefore the advice base can not be loaded.\n"
       "note| Attention error! | No subdirectory with advice Text Files for Knowledge Base "
       "car.\\nTherefore the advice base can not be loaded.\n"},
      {"graphics", sa_pliki_grafiki,
       "pane| No directory with Graphics Files for\n"
       "pane| Knowledge Base car.\n"
       "pane| \n"
       "pane| Therefore the Graphics Base can not be loaded.\n"
       "note| Attention error! | No directory with Graphics Files for Knowledge Base "
       "car.\\nTherefore the Graphics Base can not be loaded.\n"},
      {"sound", sa_pliki_melodii,
       "pane| No directory with Sound Files for\n"
       "pane| Knowledge Base car.\n"
       "pane| \n"
       "pane| Therefore the Sound Base can not be loaded.\n"
       "note| Attention error! | No directory with Sound Files for Knowledge Base "
       "car.\\nTherefore the Sound Base can not be loaded.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No side-file directory has been created, so every check fails; each case expects only its
    // own messages from the one fixture session.
    EXPECT_FALSE(c.check(t_.s));
    EXPECT_EQ(t_.transcript(), c.transcript);
  }
  // The checks write nothing to the report text.
  EXPECT_EQ(t_.report(), "");
  const store::Tables& st = t_.s.store;
  // Every entry table is emptied, ngraphics and nsounds included, while the three name records
  // stay.
  EXPECT_TRUE(st.advice.empty() && st.graphics.empty() && st.ngraphics.empty() &&
              st.sounds.empty() && st.nsounds.empty());
  EXPECT_FALSE(st.nazwa_ra.empty() || st.nazwa_gr.empty() || st.nazwa_me.empty());
  // The checks only look: nothing was created beside the bases.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(SideFilesTest, OneFileOfTheKindIsEnoughWhateverTheLetterCase) {
  // One file of the right extension for each base, in directories named in three letter cases.
  dir_.write("ADVICES/car/anything.HLP", "");
  dir_.write("graphics/CAR/other.bmp", "");
  dir_.write("Sounds/Car/x.Wav", "");
  EXPECT_TRUE(sa_pliki_rad(t_.s));
  EXPECT_TRUE(sa_pliki_grafiki(t_.s));
  EXPECT_TRUE(sa_pliki_melodii(t_.s));
  EXPECT_EQ(t_.transcript(), "");
  // On success the entries stay in place.
  EXPECT_EQ(t_.s.store.advice.size(), 1u);
  EXPECT_EQ(t_.s.store.graphics.size(), 1u);
  EXPECT_EQ(t_.s.store.sounds.size(), 1u);
}

TEST_F(SideFilesTest, FilesOfAnotherKindDoNotCount) {
  dir_.write("ADVICES/car/readme.txt", "");
  // readme.txt has the wrong extension, and nested.HLP is a directory whose file lies one level
  // too deep, so the mask matches nothing.
  dir_.write("ADVICES/car/nested.HLP/inside.HLP", "");  // a directory is no file
  EXPECT_FALSE(sa_pliki_rad(t_.s));
  EXPECT_NE(t_.transcript().find("No subdirectory with advice Text Files for"), std::string::npos);
  EXPECT_TRUE(t_.s.store.advice.empty());
}

TEST_F(SideFilesTest, WithoutWyroznikTheAdviceBaseNamesTheKnowledgeBase) {
  dir_.write("ADVICES/car/a.HLP", "");
  // With wyroznik empty, the advice name record ADcar.AUB is expected to supply car: the advice
  // check finds a.HLP under it, and the graphics message names it.
  t_.s.store.wyroznik.clear();
  EXPECT_TRUE(sa_pliki_rad(t_.s));
  EXPECT_FALSE(sa_pliki_grafiki(t_.s));  // ..\GRAPHICS\car holds no picture
  EXPECT_NE(t_.transcript().find("Knowledge Base car."), std::string::npos);
}

TEST_F(SideFilesTest, WithoutAnyKnowledgeBaseNameTheChecksFailSilently) {
  // Clearing wyroznik and the advice name record leaves no knowledge-base name, although the
  // graphics and sound name records remain.
  t_.s.store.wyroznik.clear();
  t_.s.store.nazwa_ra.clear();
  EXPECT_FALSE(sa_pliki_rad(t_.s));
  EXPECT_FALSE(sa_pliki_grafiki(t_.s));
  EXPECT_FALSE(sa_pliki_melodii(t_.s));
  EXPECT_EQ(t_.transcript(), "");
  // A silent failure removes nothing.
  EXPECT_EQ(t_.s.store.advice.size(), 1u);
  EXPECT_EQ(t_.s.store.graphics.size(), 1u);
  EXPECT_EQ(t_.s.store.sounds.size(), 1u);
}

}  // namespace
}  // namespace qorm::validation
