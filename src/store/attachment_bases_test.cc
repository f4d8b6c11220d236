// Tests of the action entries of the advice, graphics and sound bases.
#include "store/attachment_bases.h"

#include <gtest/gtest.h>

#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using facts::Strings;
using TestSession = qorm::testing::TestSession<Session>;

// The advice inspection reads the file at nazwa_ra_pelna before it looks for nazwa_ra, so without
// a short name the file is still read, yet the call returns nothing and writes nothing to the
// port; once the name is added, the same call gives the text and one title line.
TEST(AdviceBase, InspectionReadsTheFileThenSetsTheTitle) {
  qorm::testing::TempDir dir;
  TestSession t;
  Tables& st = t.s.store;
  st.advice.add({1, "battery.hlp"});
  st.nazwa_ra_pelna.add({dir.write("ADCAR.AUB", "advice(1,\"battery.hlp\")\r\n").string()});
  EXPECT_FALSE(dzialanie_w_bazie_rad(t.s, kBaseFileText));  // read, but no name to title it with
  EXPECT_EQ(t.transcript(), "");
  st.nazwa_ra.add({"ADCAR.AUB"});
  const auto result = dzialanie_w_bazie_rad(t.s, kBaseFileText);
  ASSERT_TRUE(result);
  // The stored file ends in "\r\n", and base_file_text drops every carriage return, so only "\n"
  // is left.
  EXPECT_EQ(result->text, "advice(1,\"battery.hlp\")\n");
  EXPECT_EQ(t.transcript(), "title| Inspection of Advice Base: ADCAR.AUB\n");
}

// Graphics and sounds keep the full path in nazwa_gr and nazwa_me, and the title takes only its
// file-name part, so a temporary path ending in GRCAR.AUB is titled GRCAR.AUB.
TEST(GraphicsAndSoundBases, InspectionTitlesWithTheFileNameOfTheFullPath) {
  qorm::testing::TempDir dir;
  TestSession t;
  Tables& st = t.s.store;
  st.graphics.add({1, "a"});
  st.nazwa_gr.add({dir.write("GRCAR.AUB", "graphics(1,\"a\")\n").string()});
  st.sounds.add({1, "a"});
  st.nazwa_me.add({dir.write("SOCAR.AUB", "sounds(1,\"a\")\n").string()});
  ASSERT_TRUE(dzialanie_w_bazie_grafiki(t.s, kBaseFileText));
  ASSERT_TRUE(dzialanie_w_bazie_melodii(t.s, kBaseFileText));
  EXPECT_EQ(t.transcript(),
            "title| Inspecting graphics file GRCAR.AUB\n"
            "title| Sound Base loading SOCAR.AUB\n");
}

// Each base lacks a different piece: advice has a path but no entries, graphics has a name but
// only ngraphics entries (which inspection does not count), and sound has neither; each writes its
// pane line and its note.
TEST(AttachmentBases, SayWhenThereIsNothingToInspect) {
  TestSession t;
  Tables& st = t.s.store;
  st.nazwa_ra_pelna.add({"/kb/ADCAR.AUB"});
  st.nazwa_gr.add({"/kb/GRCAR.AUB"});
  st.ngraphics.add({1, "only_negated"});  // no `graphics` entry
  EXPECT_FALSE(dzialanie_w_bazie_rad(t.s, kBaseFileText));
  EXPECT_FALSE(dzialanie_w_bazie_grafiki(t.s, kBaseFileText));
  EXPECT_FALSE(dzialanie_w_bazie_melodii(t.s, kBaseFileText));
  EXPECT_EQ(t.transcript(),
            "pane|  No Advice Base for inspection.\n"
            "note| Attention! | No Advice Base for inspection!\n"
            "pane|  No graphics file for inspection!\n"
            "note| Attention! | No graphics file for inspection!\n"
            "pane|  No Sound Base for inspection\n"
            "note| Attention! | No Sound Base for inspection\n");
}

// redukuj keeps each name at its last occurrence, so the advice files a, b, a come out as b, a;
// ngraphics entries are not listed, and the text is the file-name part of the stored name.
TEST(AttachmentBases, ListTheirFilesWithoutRepeatsInTheOrderOfLastOccurrence) {
  TestSession t;
  Tables& st = t.s.store;
  st.nazwa_ra.add({"ADCAR.AUB"});
  st.advice.add({1, "a"});
  st.advice.add({2, "b"});
  st.advice.add({3, "a"});
  st.nazwa_gr.add({"/kb/BASES/GRCAR.AUB"});
  st.graphics.add({1, "battery"});
  st.ngraphics.add({1, "fine"});
  const auto advice = dzialanie_w_bazie_rad(t.s, kAdviceFileList);
  ASSERT_TRUE(advice);
  EXPECT_EQ(advice->list, (Strings{"b", "a"}));
  EXPECT_EQ(advice->text, "ADCAR.AUB");
  const auto pictures = dzialanie_w_bazie_grafiki(t.s, kPictureFileList);
  ASSERT_TRUE(pictures);
  EXPECT_EQ(pictures->list, Strings{"battery"});
  EXPECT_EQ(pictures->text, "GRCAR.AUB");
  EXPECT_EQ(t.transcript(), "");
}

// A named base with no entries still gives a result, with an empty list and text; the pane line
// quotes the stored name as it is, while the note quotes only its file-name part.
TEST(AttachmentBases, ListNothingForABaseWithoutEntries) {
  TestSession t;
  Tables& st = t.s.store;
  st.nazwa_ra.add({"ADCAR.AUB"});
  st.nazwa_gr.add({"/kb/BASES/GRCAR.AUB"});
  st.ngraphics.add({1, "fine"});
  st.nazwa_me.add({"/kb/BASES/SOCAR.AUB"});
  for (const auto& result : {dzialanie_w_bazie_rad(t.s, kAdviceFileList),
                             dzialanie_w_bazie_grafiki(t.s, kPictureFileList),
                             dzialanie_w_bazie_melodii(t.s, kSoundFileList)}) {
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->list.empty());
    EXPECT_EQ(result->text, "");
  }
  EXPECT_EQ(t.transcript(),
            "pane| No Text File for Advice Base ADCAR.AUB.\n"
            "note| Attention! | No Text File for Advice Base  ADCAR.AUB.\n"
            "pane| No graphics file for inspection from /kb/BASES/GRCAR.AUB.\n"
            "note| Attention! | No graphics file for inspection from  GRCAR.AUB.\n"
            "pane| No Sound Files for /kb/BASES/SOCAR.AUB.\n"
            "note| Attention! | No Sound Files for SOCAR.AUB.\n");
}

// Without a loaded base, the advice list fails while graphics and sound return an empty result;
// each of the three only leaves a note.
TEST(AttachmentBases, FileListsWithoutABase) {
  TestSession t;
  EXPECT_FALSE(dzialanie_w_bazie_rad(t.s, kAdviceFileList));
  EXPECT_EQ(t.transcript(), "note| Attention! | Please load an advice base!\n");
  for (const auto& result : {dzialanie_w_bazie_grafiki(t.s, kPictureFileList),
                             dzialanie_w_bazie_melodii(t.s, kSoundFileList)}) {
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->list.empty());
    EXPECT_EQ(result->text, "");
  }
  EXPECT_EQ(t.transcript(),
            "note| Attention! | Please load a graphics base!\n"
            "note| Attention! | Load a  Sound Base!\n");
}

// The list option is 5 for advice but 2 for the other two, so 2 fails for advice and 5 fails for
// graphics and sound, with no output.
TEST(AttachmentBases, OtherOptionsFailAtOnce) {
  TestSession t;
  for (int option : {0, 2, 3, 4, 6}) EXPECT_FALSE(dzialanie_w_bazie_rad(t.s, option)) << option;
  for (int option : {0, 3, 5}) {
    EXPECT_FALSE(dzialanie_w_bazie_grafiki(t.s, option)) << option;
    EXPECT_FALSE(dzialanie_w_bazie_melodii(t.s, option)) << option;
  }
  EXPECT_EQ(t.transcript(), "");
}

// Clearing the entries takes the negated tables too but leaves the base names, which have their
// own clearing functions.
TEST(AttachmentBases, ClearingTakesTheNegatedEntriesToo) {
  TestSession t;
  Tables& st = t.s.store;
  st.graphics.add({1, "a"});
  st.ngraphics.add({1, "b"});
  st.sounds.add({1, "a"});
  st.nsounds.add({1, "b"});
  st.nazwa_gr.add({"g"});
  st.nazwa_me.add({"m"});
  kasowanie_dgrafika(t.s);
  kasowanie_dmelodie(t.s);
  EXPECT_TRUE(st.graphics.empty() && st.ngraphics.empty() && st.sounds.empty() &&
              st.nsounds.empty());
  EXPECT_FALSE(st.nazwa_gr.empty() || st.nazwa_me.empty());
}

}  // namespace
}  // namespace qorm::store
