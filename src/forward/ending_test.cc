// The end of a forward consultation, and consultations started from the menu one after another.
#include "forward/ending.h"

#include <gtest/gtest.h>

#include "forward/test_session.h"

namespace qorm::forward {
namespace {

TEST(Ending, WithoutAKnowledgeBaseNameOnlyTheReportIsOffered) {
  TestSession t("no");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.transcript(),
            "pane|  Do you wish to save the report?  \n"
            "ask| Report of chaining/diagnosing | Do you wish to save the report? -> no\n");
}

TEST(Ending, TheSummaryThenAdviceDeclinedThenTheReport) {
  TestSession t("no\nno\nno");
  t.s.store.wyroznik.add({"car"});
  t.s.store.nazwa_ra.add({"ADCAR.AUB"});
  t.rule(1, "k", {}, "0.5");
  EXPECT_TRUE(t.run());
  // The group of k, with the listings of its two recordings at the low level of detail (two
  // line ends each); then the summary at the high level.
  EXPECT_EQ(t.transcript(),
            "pane| \n"
            "pane| From all cumulative rules (from a single rule) for \n"
            "pane|     k\n"
            "pane| follows:  \n"
            "pane|     k(0.5)\n"
            "pane| \n"
            "dialog| Final CF for conclusion of cumulative rules (of a single rule) | From all "
            "cumulative rules (from a single rule) for  \\n    k\\nfollows: \\n    k(0.5) -> ok\n"
            "pane| \n"
            "pane| \n"
            "pane| \n"
            "pane| \n"
            "note| Summary | Let's have a look at the forward chaining summary!\n"
            "pane| \n"
            "pane| No possibilities of further chaining!\n"
            "pane| \n"
            "pane| \n"
            "pane| Following facts have been determined:\n"
            "pane|     k(0.5)\n"
            "dialog| Following facts have been determined: |     k(0.5) -> ok\n"
            "pane| \n"
            "pane| Following values of arguments have been determined:\n"
            "pane| \n"
            "pane| \n"
            "pane| \n"
            "pane| This is all that may be inferred from the Knowledge Base car,\n"
            "pane| from declared facts and declared argument values.\n"
            "pane| \n"
            "note| End of forward chaining | This is all that may be inferred \\nfrom the "
            "Knowledge Base\\n   CAR,\\nfrom declared facts and declared argument values.\\n\\nEnd "
            "of forward chaining.\n"
            "pane| End of forward chaining\n"
            "pane| \n"
            "ask| Chaining summary | Save the chaining summary? -> no\n"
            "ask| You may be advised | Do youwish to be advised? -> no\n"
            "pane|  Do you wish to save the report?  \n"
            "ask| Report of chaining/diagnosing | Do you wish to save the report? -> no\n");
  // The summary leaves the level of detail high.
  EXPECT_EQ(t.s.dialogs.szczegolowosc.first()->value,
            "du\xBF"
            "a");
}

TEST(Ending, CancellingTheReportsFileDialogFailsTheConsultation) {
  TestSession t("yes\nfile");
  EXPECT_FALSE(t.run());
}

}  // namespace
}  // namespace qorm::forward
