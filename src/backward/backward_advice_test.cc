// Tests of the advice offer at the end of a backward consultation.
#include "backward/backward_advice.h"

#include <gtest/gtest.h>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::backward {
namespace {

constexpr const char* kAsk = "ask| Choose: | Do you wish to be advised? -> ";

// Knowledge base "kb" in BASES/, its advice files beside it: rule 1 and rule 3 conclude h, rule 2
// concludes g, relational model 9 concludes m. Only "there.hlp" exists.
class Advice : public ::testing::Test {
 protected:
  Advice() : bases_(dir_.write("BASES/RUkb.AUB", "").parent_path()) {
    dir_.write("ADVICES/kb/there.hlp", "Check the battery.\nThen the starter.\n");
    t.s.store.wyroznik.add({"kb"});
    t.s.store.rule.add({1, "h", {"x"}, 0, "0.5"});
    t.s.store.rule.add({2, "g", {"x"}, 1, "0.5"});
    t.s.store.rule.add({3, "h", {"y"}, 1, "-0.5"});
    t.s.store.model_b.add({9, "No condition", "m", "t", ">", "3", 1, "cf"});
  }
  void answer(const std::string& answers) { t.script = ui::Script::parse(answers); }

  testing::TempDir dir_;
  testing::InDirectory bases_;
  testing::TestSession<Session> t;
};

TEST_F(Advice, NothingToOfferAsksNothing) {
  t.s.store.advice.add({2, "there.hlp"});
  udziel_rady_wstecz(t.s, "h");
  udziel_rady_wstecz(t.s, "m");
  udziel_rady_wstecz(t.s, "unknown");
  EXPECT_EQ(t.transcript(), "");
  EXPECT_EQ(t.report(), "");
}

TEST_F(Advice, EveryRefusedRuleAdviceIsAskedThenNoOnce) {
  t.s.store.advice.add({3, "there.hlp"});
  t.s.store.advice.add({1, "there.hlp"});
  t.s.store.advice.add({1, "missing.hlp"});
  t.s.store.advice.add({9, "there.hlp"});  // the model's advice is not offered beside the rules'
  answer("no\nyes\nno\n");                 // yes to a missing file counts as refused
  udziel_rady_wstecz(t.s, "h");
  EXPECT_EQ(t.transcript(), "pane| Do you wish to be advised?  \n" + std::string(kAsk) + "no\n" +
                                "pane| Do you wish to be advised?  \n" + kAsk + "yes\n" +
                                "pane| Do you wish to be advised?  \n" + kAsk + "no\n" +
                                "pane|     NO\n");
  EXPECT_EQ(t.report(), "");
}

TEST_F(Advice, RefusedModelAdviceEndsWithTwoLineEnds) {
  t.s.store.advice.add({9, "there.hlp"});
  answer("no\n");
  udziel_rady_wstecz(t.s, "m");
  t.s.port.pane_write("next");
  EXPECT_EQ(t.transcript(), std::string("pane| Do you wish to be advised?  \n") + kAsk + "no\n" +
                                "pane|     NO\n" + "pane| \n" + "pane| next\n");
}

TEST_F(Advice, AnAcceptedAdviceIsReadWholeAndEndsTheOffer) {
  t.s.store.advice.add({1, "missing.hlp"});
  t.s.store.advice.add({3, "There.HLP"});  // found whatever the letter case on disk
  t.s.store.advice.add({3, "there.hlp"});
  t.s.dialogs.dane_rada.add({"stale"});
  answer("yes\nyes\n");
  udziel_rady_wstecz(t.s, "h");
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find(std::string(kAsk) + "yes\ndialog| Advice file inspection | Expert advice:\\n"
                                          "Check the battery.\\nThen the starter.\\n -> ok\n"),
            std::string::npos)
      << seen;
  EXPECT_EQ(seen.find("NO"), std::string::npos) << seen;
  EXPECT_TRUE(t.script.done());
  EXPECT_TRUE(t.s.dialogs.dane_rada.empty());  // the viewer took it
}

// An advice "file" that exists but cannot be read (here a directory) is passed over like a
// missing one.
TEST_F(Advice, AnUnreadableAdviceCountsAsMissing) {
  dir_.write("ADVICES/kb/folder.hlp/inside", "");
  t.s.store.advice.add({1, "folder.hlp"});
  t.s.store.advice.add({3, "there.hlp"});
  answer("yes\nyes\n");
  udziel_rady_wstecz(t.s, "h");
  const std::string seen = t.transcript();
  EXPECT_EQ(seen.find("NO"), std::string::npos) << seen;
  EXPECT_TRUE(t.script.done());
}

}  // namespace
}  // namespace qorm::backward
