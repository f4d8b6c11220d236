// The messages of a rule that cannot be flattened and of a test stopped before its end.
#include "verification/test_stops.h"

#include "store/report.h"

namespace qorm::verification {
namespace {

// Writes one line of the report: the text, then a line break.
void line(Session& s, const std::string& text) {
  store::pisz(s, text);
  store::piszcr(s);
}

// Only kCancelled gets the cancellation text; every other Stop value gets the memory text.
std::string cause(Stop why) {
  return why == Stop::kCancelled
             ? "It has been cancelled."
             : "It has been stopped because what it holds would soon fill the memory of this "
               "computer.";
}

}  // namespace

// Goes straight to the pane rather than through the report writers that `line` uses.
void report_unflattenable_rule(Session& s, int no) {
  s.port.pane_write(" Rule " + std::to_string(no) +
                    " cannot be flattened to the end: its conditions lead through rules back to"
                    " themselves (or a condition name begins with \"nn\"), so its flattening"
                    " stops here.\n"
                    " The test for external inconsistencies shows the rules to change.\n");
}

void report_unfinished(Session& s, const StoppableTest& test, const std::string& base_name,
                       Stop why, bool partial) {
  const std::string name = test.name;
  const std::string again = test.again;
  const std::string findings_at = test.findings_at;
  // With `shows_only` the sentence ends in a plain full stop. Otherwise it says the result is
  // unknown and the next sentence points to consulting the base as if the test had been declined.
  const std::string unknown = test.shows_only ? "." : "; its result is unknown.";
  const std::string again_from =
      test.shows_only ? "It can be run again from "
                      : "The base may be consulted as after declining the test; the test can be "
                        "run again from ";
  // The same message is written twice: once as report lines and once, reflowed, in the
  // "Attention!" note. A wording change must be made in both places.
  line(s, " " + name + " of " + test.base + " " + base_name + " has not been completed" + unknown);
  line(s, " " + cause(why));
  line(s, " " + again_from + again + ".");
  if (partial)
    line(s,
         " What it found before it stopped is listed, as a partial list, by " + findings_at + ".");
  store::piszcr(s);
  s.port.note("Attention!", name + " of " + test.base + "\n   " + base_name +
                                "\nhas not been completed" + unknown + "\n" + cause(why) + "\n" +
                                again_from + "\n   " + again + "." +
                                (partial ? "\nWhat it found before it stopped is listed, as a "
                                           "partial list, by\n   " +
                                               findings_at + "."
                                         : ""));
  // The name is added only when it is not already there, so stopped_test holds each test name at
  // most once.
  if (!stopped_early(s, test)) s.verification.stopped_test.add({name});
}

bool stopped_early(const Session& s, const StoppableTest& test) {
  return s.verification.stopped_test.contains(
      [&](const facts::Str& f) { return f.value == test.name; });
}

void forget_stop(Session& s, const StoppableTest& test) {
  // Removes every entry with this name, so the later checks in stopped_early see the test as not
  // stopped.
  s.verification.stopped_test.remove_all([&](const facts::Str& f) { return f.value == test.name; });
}

void mark_partial_list(Session& s, const StoppableTest& test) {
  // The partial-list line is printed only for a test recorded in stopped_test.
  if (!stopped_early(s, test)) return;
  line(s, " Partial list: " + std::string(test.name) +
              " has not been completed, so there may be more than are listed here.");
  store::piszcr(s);
}

}  // namespace qorm::verification
