/*
 * Tests of the picture and sound offers made for a conclusion. The fixture writes a base file and
 * its side files into a temporary directory and runs from the base's own directory. Each session
 * holds three rules and one model for conclusion k. The tests drive wyswietl_grafike and
 * przesluchaj_melodie with scripted answers, then compare the transcript of questions and viewers,
 * and the path left in dane_graf.
 */
#include "inference/attachments.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inference/test_session.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"

namespace qorm::inference {
namespace {

// A knowledge base "kb" whose bases' directory is the current one, with its side-file directories
// beside it: pictures a.bmp and b (written without extension in the base), sound s.wav.
class Attachments : public ::testing::Test {
 protected:
  // dir_ is declared before bases_, so it already exists when this initializer writes into it.
  // bases_ makes the base's directory current, which is why every shown path starts with ..\\.
  Attachments() : bases_(dir_.write("BASES/RUkb.AUB", "").parent_path()) {
    dir_.write("GRAPHICS/kb/a.bmp", "BM");
    dir_.write("GRAPHICS/kb/b", "BM");
    // The explicit length of 12 keeps the embedded zero bytes, which converting the bare literal
    // would cut off.
    dir_.write("SOUNDS/kb/s.wav", std::string("RIFF\4\0\0\0WAVE", 12));
  }

  // A session with the rules and attachments of `k`, answering `answers`.
  std::unique_ptr<TestSession> session(const std::string& answers) {
    auto t = std::make_unique<TestSession>(answers);
    t->s.store.wyroznik.add({"kb"});
    t->s.store.rule.add({1, "k", {"x"}, 1, "0.5"});
    // Rule 2 carries 0 where the others carry 1. The picture tests never offer its attachment, but
    // the sound test still does.
    t->s.store.rule.add({2, "k", {"y"}, 0, "0.5"});
    t->s.store.rule.add({3, "k", {"z"}, 1, "0.5"});
    // Model 9 also concludes k. Its pictures come after the rules' pictures, as the missing-file
    // test shows.
    t->s.store.model_b.add({9, "No condition", "k", "t", ">", "3", 1, "cf"});
    return t;
  }

 private:
  testing::TempDir dir_;
  testing::InDirectory bases_;
};

// Matched exactly, including the doubled blank before "see".
constexpr const char* kSee = "ask| Choose: | Do you wish to  see the graphics? -> ";

// The picture viewer drawing `path`, closed by "&End".
std::string shown(const std::string& path) {
  return "picture| dialog | " + path + " | 600x325\ndialog| Graphics file inspection | " + path +
         " -> ok\n";
}

TEST_F(Attachments, NoAnswerAsksAboutTheNextPicture) {
  auto t = session("no\nyes\n");
  t->s.store.graphics.add({1, "a"});
  t->s.store.graphics.add({2, "b"});  // rule 2 shows no explanations: never offered
  t->s.store.graphics.add({3, "b"});
  wyswietl_grafike(t->s, "k", 0.0);
  EXPECT_EQ(t->transcript(),
            std::string(kSee) + "no\n" + kSee + "yes\n" + shown("..\\GRAPHICS\\kb\\b"));
  ASSERT_EQ(t->s.dialogs.dane_graf.size(), 1u);
  EXPECT_EQ(t->s.dialogs.dane_graf.first()->value, "..\\GRAPHICS\\kb\\b");
}

TEST_F(Attachments, APictureFoundWithItsExtensionIsAskedOnce) {
  auto t = session("yes\n");
  t->s.store.graphics.add({1, "a"});
  t->s.store.graphics.add({3, "b"});
  wyswietl_grafike(t->s, "k", 0.7);
  EXPECT_EQ(t->transcript(), std::string(kSee) + "yes\n" + shown("..\\GRAPHICS\\kb\\a.bmp"));
}

TEST_F(Attachments, AMissingFileIsPassedOverAndTheModelComesNext) {
  auto t = session("yes\nyes\n");
  t->s.dialogs.dane_graf.add({"old"});
  t->s.store.ngraphics.add({1, "missing"});
  t->s.store.ngraphics.add({9, "a"});
  t->s.store.graphics.add({9, "b"});
  // A negative CF takes pictures from ngraphics, so the model's graphics row b is never offered.
  // Rule 1's missing file is answered yes yet shows nothing, and the model's question follows.
  wyswietl_grafike(t->s, "k", -0.1);
  EXPECT_EQ(t->transcript(),
            std::string(kSee) + "yes\n" + kSee + "yes\n" + shown("..\\GRAPHICS\\kb\\a.bmp"));
}

TEST_F(Attachments, DeclinedPicturesLeaveNoPath) {
  auto t = session("no\n");
  // The stale path must be gone afterwards, even though no picture is shown.
  t->s.dialogs.dane_graf.add({"old"});
  t->s.store.graphics.add({1, "a"});
  wyswietl_grafike(t->s, "k", 1.0);
  EXPECT_TRUE(t->s.dialogs.dane_graf.empty());
  // With no attachments stored, neither function asks anything.
  auto u = session("");
  wyswietl_grafike(u->s, "k", 1.0);
  przesluchaj_melodie(u->s, "k", 1.0);
  EXPECT_EQ(u->transcript(), "");
}

TEST_F(Attachments, SoundsOfEveryRuleWhateverItsSemaphore) {
  auto t = session("yes\n");
  t->s.store.sounds.add({2, "s"});
  // Rule 2, which is never offered for pictures, still has its sound offered.
  przesluchaj_melodie(t->s, "k", 0.0);
  EXPECT_EQ(t->transcript(),
            "ask| Choose: | Do you wish to listen to the sound? -> yes\n"
            "sound| ..\\SOUNDS\\kb\\s.wav\n");
}

TEST_F(Attachments, TheModelsSoundOfANegativeConclusionIsAMelody) {
  auto t = session("no\nno\n");
  t->s.store.nsounds.add({9, "s"});
  t->s.store.sounds.add({9, "s"});
  // The negative call offers the nsounds row under the melody question, and the positive call
  // offers the sounds row under the sound question.
  przesluchaj_melodie(t->s, "k", -0.5);
  przesluchaj_melodie(t->s, "k", 0.5);
  EXPECT_EQ(t->transcript(),
            "ask| Choose: | Do you wish to  listen to the melody? -> no\n"
            "ask| Choose: | Do you wish to listen to the sound? -> no\n");
}

}  // namespace
}  // namespace qorm::inference
