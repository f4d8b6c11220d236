// What a verification test tells the user when it cannot go on as usual: a rule whose
// flattening does not end, and a test stopped before its end by the user's Cancel or by memory
// about to run out.
#pragma once

#include <string>

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// Names rule `no` in the message window as one that cannot be flattened; the caller goes on
// without it.
void report_unflattenable_rule(Session& s, int no);

// A test that may stop before its end, by the names the user knows: the test, the kind of base it
// tests, where it can be run again, and the diagnosing command that lists its findings (empty
// where the test lists them itself). A command that only shows flattenings gives no verdict, so
// its stop leaves nothing unknown.
struct StoppableTest {
  const char* name;
  const char* base;
  const char* again;
  const char* findings_at;
  bool shows_only = false;
};

inline constexpr StoppableTest kExternalTest{
    "The test for external inconsistencies", "rule base",
    "'Uncertain Rule Base /Rule Base loading'",
    "'Uncertain Rule Base /Diagnosing external inconsistencies'"};
inline constexpr StoppableTest kInternalTest{
    "The test for internal inconsistencies", "rule base",
    "'Uncertain Rule Base /Rule Base loading'",
    "'Uncertain Rule Base /Diagnosing interrnal inconsistencies'"};
inline constexpr StoppableTest kRedundancyTest{
    "The test for redundancies", "rule base",
    "'Uncertain Rule Base /Rule Base loading' or 'Uncertain Rule Base /Diagnosing redundancies'",
    "'Uncertain Rule Base /Diagnosing redundancies'"};
inline constexpr StoppableTest kModelTest{
    "The test for inconsistencies", "model base", "'Uncertain Model Base /Model Base loading'",
    "'Uncertain Model Base /Diagnosing Model Base inconsistencies'"};
inline constexpr StoppableTest kJointModelTest{
    "The test for joint inconsistencies with the rule base", "model base",
    "'Uncertain Model Base /Model Base loading'",
    "'Uncertain Model Base /Diagnosing joint Model- and Rule Base inconsistencies'"};
inline constexpr StoppableTest kSameResultTest{
    "The test of models with the same result", "model base",
    "'Exact Constraint Base /Constraint Base loading'", ""};
inline constexpr StoppableTest kExclusivityTest{"The exclusivity test", "rule base",
                                                "the same option of 'Knowledge Base Analysis'", ""};
inline constexpr StoppableTest kFlatteningAChosenRule{
    "Flattening a chosen rule", "rule base",
    "'Knowledge Base Analysis /Rule Base flattening /Flattening a chosen rule'", "", true};
inline constexpr StoppableTest kFlatteningAllRules{
    "Flattening all rules", "rule base",
    "'Knowledge Base Analysis /Rule Base flattening /Flattening all rules'", "", true};

// Tells, in the message window, the report text and a note, that `test` of the base `base_name`
// has not been completed and why, that the base may be consulted as after declining the test and
// where the test can be run again; with `partial`, that its findings so far are listed as a
// partial list. Records the test in `stopped_test`; the caller goes on as after a declined test.
void report_unfinished(Session& s, const StoppableTest& test, const std::string& base_name,
                       Stop why, bool partial);

// Forgets that `test` stopped before its end; a test calls it as it starts again.
void forget_stop(Session& s, const StoppableTest& test);

// Whether `test` stopped before its end since the rule base was loaded.
bool stopped_early(const Session& s, const StoppableTest& test);

// In a diagnostic report: the line that marks its findings as a partial list, when `test` stopped
// before its end.
void mark_partial_list(Session& s, const StoppableTest& test);

}  // namespace qorm::verification
