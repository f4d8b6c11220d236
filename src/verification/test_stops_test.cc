// The message of a test stopped before its end, and the mark of its partial list.
#include "verification/test_stops.h"

#include <gtest/gtest.h>

#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

TEST(TestStops, TheMessageNamesTheCauseAndWhereToRunTheTestAgain) {
  // One cancel without a partial list and one memory stop with it, so each cause and each value of
  // `partial` is checked once.
  const struct {
    Stop why;
    bool partial;
    const char* cause;
  } cases[] = {
      {Stop::kCancelled, false, "pane|  It has been cancelled.\n"},
      {Stop::kMemory, true,
       "pane|  It has been stopped because what it holds would soon fill the memory of this "
       "computer.\n"},
  };
  for (const auto& c : cases) {
    // Each case builds its own empty session, so the stop that report_unfinished records in one
    // case cannot show up in the next case's stopped_early check.
    RuleBaseSession t({});
    report_unfinished(t.s, kRedundancyTest, "RUtest.AUB", c.why, c.partial);
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find("pane|  The test for redundancies of rule base RUtest.AUB has not been "
                        "completed; its result is unknown.\n" +
                        std::string(c.cause) +
                        "pane|  The base may be consulted as after declining the test; the test "
                        "can be run again from 'Uncertain Rule Base /Rule Base loading' or "
                        "'Uncertain Rule Base /Diagnosing redundancies'.\n"),
              std::string::npos)
        << seen;
    // The sentence about a partial list must appear exactly when `partial` is set: present in the
    // memory case, absent in the cancel case.
    EXPECT_EQ(seen.find("as a partial list") != std::string::npos, c.partial) << seen;
    EXPECT_TRUE(stopped_early(t.s, kRedundancyTest));
    mark_partial_list(t.s, kRedundancyTest);
    // The search still finds the earlier report text, so the partial-list line is expected to be
    // added to what was already written.
    EXPECT_NE(t.transcript().find("Partial list: The test for redundancies has not been"),
              std::string::npos);
    // After forget_stop, mark_partial_list is expected to write nothing; the empty transcript
    // expected below holds only if each transcript() call returns just what came since the
    // previous call.
    forget_stop(t.s, kRedundancyTest);
    mark_partial_list(t.s, kRedundancyTest);
    EXPECT_EQ(t.transcript(), "");
  }
}

}  // namespace
}  // namespace qorm::verification
