/*
 * Checks the two final relational explanations against scripted test sessions. With semaphore 1 a
 * model must produce the exact report window and step dialog. With semaphore 0 it succeeds
 * silently, and every other mismatch fails without any output. The last test covers the
 * close-program question that the step dialog asks at its end.
 */
#include "explanation/relational_final.h"

#include <gtest/gtest.h>

#include "explanation/test_session.h"
#include "ui/errors.h"

namespace qorm::explanation {
namespace {

TEST(RelationalFinalExplanation, StatesTheConclusionWithItsCf) {
  struct Case {
    bool extended;
    double cf;
    Dialog dialog;
  };
  // The negative CF keeps its sign in the text. The extended case checks its own wording and
  // spacing against the basic one.
  const Case cases[] = {
      {false,
       0.75,
       {"Basic relational model explanation",
        {"From the basic relational model 12", "follows:  ", "  rain(0.75)"}}},
      {false,
       -0.6,
       {"Basic relational model explanation",
        {"From the basic relational model 12", "follows:  ", "  rain(-0.6)"}}},
      {true,
       0.75,
       {"Extended relational model explanation",
        {"From the extended relational model  12", "follows: ", "  rain(0.75)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog.lines[0]);
    TestSession t;
    // Both tables hold a model 12 in every case, so each call has to pick its own table to pass.
    t.s.store.model_b.add({12, "No condition", "rain", "p", "<", "1000", 1, "cf_rain"});
    t.s.store.model_e.add({12, "No condition", "rain", "<,<", {"a", "b", "c"}, 1, "cf_rain"});
    const bool ok = c.extended ? wyjasnienie_model_relacyjny_r(t.s, 12, "rain", c.cf)
                               : wyjasnienie_model_relacyjny(t.s, 12, "rain", c.cf);
    ASSERT_TRUE(ok);
    // The written conclusion is the dialog's third line with its two leading spaces replaced by
    // four, so "  rain(0.75)" becomes "    rain(0.75)". The empty entry after it is part of the
    // expected window.
    const Lines window = {"It follows:  ", "    " + c.dialog.lines[2].substr(2), ""};
    t.expect_written_and_shown(window, c.dialog);
  }
}

TEST(RelationalFinalExplanation, SilentOrFailingWithoutOutput) {
  struct Case {
    const char* what;
    int no;
    std::string conclusion;
    int semaphore;
    bool extended_table;
    bool ok;
  };
  // Only semaphore 0 succeeds. Semaphore 2, another number, the negated conclusion "nrain" and a
  // model found only in model_e all fail, and none of them writes or shows anything.
  const Case cases[] = {
      {"semaphore 0", 12, "rain", 0, false, true},
      {"semaphore 2", 12, "rain", 2, false, false},
      {"another number", 13, "rain", 1, false, false},
      {"the negated conclusion", 12, "nrain", 1, false, false},
      {"a model of the other kind", 12, "rain", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    if (c.extended_table)
      t.s.store.model_e.add({12, "No condition", "rain", "<,<", {"a", "b", "c"}, c.semaphore, "k"});
    else
      t.s.store.model_b.add({12, "No condition", "rain", "p", "<", "1000", c.semaphore, "k"});
    EXPECT_EQ(wyjasnienie_model_relacyjny(t.s, c.no, c.conclusion, 0.5), c.ok);
    EXPECT_TRUE(t.pane().empty());
    EXPECT_TRUE(t.dialogs().empty());
  }
  // The reverse check: the extended explanation ignores a matching basic model.
  TestSession t;
  t.s.store.model_b.add({12, "No condition", "rain", "p", "<", "1000", 1, "k"});
  EXPECT_FALSE(wyjasnienie_model_relacyjny_r(t.s, 12, "rain", 0.5));
  EXPECT_TRUE(t.pane().empty());
}

TEST(RelationalFinalExplanation, EndOfTheStepDialog) {
  // The session scripted as "end no" declines closing, so the call returns true and the question
  // is the last event. Under "end yes" the step dialog throws ui::EndProgram out of the
  // explanation.
  TestSession no("end no");
  no.s.store.model_b.add({12, "No condition", "rain", "p", "<", "1000", 1, "k"});
  EXPECT_TRUE(wyjasnienie_model_relacyjny(no.s, 12, "rain", 0.5));
  EXPECT_EQ(no.events().back(), "ask| Attention! | Do you really wish to close the program? -> no");

  TestSession yes("end yes");
  yes.s.store.model_b.add({12, "No condition", "rain", "p", "<", "1000", 1, "k"});
  EXPECT_THROW(wyjasnienie_model_relacyjny(yes.s, 12, "rain", 0.5), ui::EndProgram);
}

}  // namespace
}  // namespace qorm::explanation
