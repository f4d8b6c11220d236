// The advice viewers on the scripted backend: what they list, show, leave in `dane` and say.
#include "dialogs/advice_viewers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::dialogs {
namespace {

// The example's knowledge base "toy": its bases in BASES, the current directory, and its advice
// texts in ADVICES/toy beside it.
struct AdviceBase {
  // `dir` is declared before `here`, so its files exist when `bases()` runs, and the current
  // directory changes to BASES only after that.
  explicit AdviceBase(const std::string& answers) : here(bases()), t(answers) {}

  std::filesystem::path bases() {
    dir.write("ADVICES/toy/Battery.txt", "Charge the battery.\r\nOr replace it.\r\n");
    dir.write("ADVICES/toy/fuel.txt", "Fill up.\n");
    dir.write("ADVICES/toy/starter.txt", "Tap the starter.\n");
    // Made a directory so that reading it fails with "Is a directory".
    std::filesystem::create_directories(dir.path() / "ADVICES/toy/folder.txt");
    std::filesystem::create_directories(dir.path() / "BASES");
    return dir.path() / "BASES";
  }
  // Loads the advice base ADtoy.AUB with an entry for each file, in this order.
  void load(std::initializer_list<const char*> files) {
    // `wyroznik` "toy" names the ADVICES subdirectory the files are looked up in; the entries are
    // numbered from 1 in the order given.
    t.s.store.nazwa_ra.add({"ADtoy.AUB"});
    t.s.store.wyroznik.add({"toy"});
    int no = 0;
    for (const char* file : files) t.s.store.advice.add({++no, file});
  }

  testing::TempDir dir;
  testing::InDirectory here;
  testing::TestSession<Session> t;
};

// Uppercase "Battery.txt" comes before the lowercase names, and a file given twice is listed once.
const std::string kListed =
    "dialog| Advice file inspection | Advice base: ADtoy.AUB\\nPick advice file for "
    "inspection\\nBattery.txt\\nfuel.txt\\nstarter.txt";

TEST(AdviceFileInspection, ListsEachFileOnceSortedAndShowsThePickedTextUnderItsHeading) {
  // "pick 1" takes Battery.txt, the first name of the sorted list, so picks count from 1.
  AdviceBase b("pick 1\n");
  b.load({"starter.txt", "fuel.txt", "Battery.txt", "fuel.txt", "starter.txt"});
  dlg_obejrzenie_pliku_tekstowego_rady_Create(b.t.s);
  EXPECT_EQ(b.t.transcript(),
            kListed +
                " -> pick 1\n"
                "dialog| Advice file inspection | Expert advice:\\nCharge the battery.\\nOr "
                "replace it.\\n -> ok\n");
  EXPECT_TRUE(b.t.s.dialogs.dane_rada.empty());
  EXPECT_TRUE(b.t.script.done());
}

TEST(AdviceFileInspection, OkWithNothingSelectedOrTheFrameClosesWithoutShowingAnything) {
  // "button 1" is OK with nothing selected and "cancel" closes the frame; in both cases the
  // transcript ends at the listing.
  for (const char* answer : {"button 1", "cancel"}) {
    AdviceBase b(std::string(answer) + "\n");
    b.load({"fuel.txt", "starter.txt", "Battery.txt"});
    dlg_obejrzenie_pliku_tekstowego_rady_Create(b.t.s);
    EXPECT_EQ(b.t.transcript(), kListed + " -> " + answer + "\n") << answer;
    EXPECT_TRUE(b.t.s.dialogs.dane_rada.empty()) << answer;
  }
}

TEST(AdviceFileInspection, AnUnreadableFileIsExplainedAndTheDialogStaysForAnotherChoice) {
  // gone.txt is never written. Either name sorts before starter.txt, so pick 1 hits the unreadable
  // file and pick 2 reads starter.txt.
  const struct {
    const char* file;
    const char* why;
  } cases[] = {{"gone.txt", "No such file or directory"}, {"folder.txt", "Is a directory"}};
  for (const auto& c : cases) {
    AdviceBase b("pick 1\npick 2\n");
    b.load({"starter.txt", c.file});
    dlg_obejrzenie_pliku_tekstowego_rady_Create(b.t.s);
    const std::string listed =
        "dialog| Advice file inspection | Advice base: ADtoy.AUB\\nPick "
        "advice file for inspection\\n" +
        std::string(c.file) + "\\nstarter.txt";
    // The path is shown relative to BASES with backslashes, and the listing appears again after
    // the note.
    EXPECT_EQ(b.t.transcript(),
              listed + " -> pick 1\n" +
                  "note| Attention error! | The advice file ..\\ADVICES\\toy\\" + c.file +
                  " can not be read: " + c.why +
                  ".\\nPick another advice file, or put the file into the advice subdirectory "
                  "of the knowledge base.\n" +
                  listed + " -> pick 2\n" +
                  "dialog| Advice file inspection | Expert advice:\\nTap the starter.\\n -> ok\n")
        << c.file;
    EXPECT_TRUE(b.t.s.dialogs.dane_rada.empty());
  }
}

TEST(AdviceFileInspection, WithoutAnAdviceBaseTheDialogIsEmptyAndOkClosesIt) {
  // Nothing is loaded, so the note asking for an advice base comes before the dialog, with an
  // empty base name and no files.
  AdviceBase b("button 1\n");
  dlg_obejrzenie_pliku_tekstowego_rady_Create(b.t.s);
  EXPECT_EQ(b.t.transcript(),
            "note| Attention! | Please load an advice base!\n"
            "dialog| Advice file inspection | Advice base: \\nPick advice file for inspection -> "
            "button 1\n");
}

TEST(AdviceFileInspection, APickOutsideTheListDoesNotFit) {
  // Only one file is listed, so "pick 2" cannot match and the scripted backend throws.
  AdviceBase b("pick 2\n");
  b.load({"fuel.txt"});
  EXPECT_THROW(dlg_obejrzenie_pliku_tekstowego_rady_Create(b.t.s), ui::ScriptMismatch);
}

TEST(AdviceReading, ShowsTheFirstTextAndRemovesEveryOneWhenItCloses) {
  testing::TestSession<Session> t;
  // Two texts are given, but only the first is shown; closing the dialog removes both.
  t.s.dialogs.dane_rada.add({"first"});
  t.s.dialogs.dane_rada.add({"second"});
  dlg_czytanie_rady_Create(t.s);
  EXPECT_EQ(t.transcript(), "dialog| Advice file inspection | Expert advice:\\nfirst -> ok\n");
  EXPECT_TRUE(t.s.dialogs.dane_rada.empty());
}

TEST(AdviceReading, WithoutATextBothFieldsStayEmpty) {
  testing::TestSession<Session> t;
  dlg_czytanie_rady_Create(t.s);
  // With no text, heading and text are both empty, which leaves two spaces after the caption.
  EXPECT_EQ(t.transcript(), "dialog| Advice file inspection |  -> ok\n");
}

}  // namespace
}  // namespace qorm::dialogs
