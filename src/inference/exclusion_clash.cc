// The test that two members of one exact constraint are not both declared true.
#include "inference/exclusion_clash.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "inference/explanation_output.h"
#include "store/real_reading.h"

namespace qorm::inference {
namespace {

// The texts by which the two clash tests differ.
struct ClashTexts {
  const char* declared;  // the end of the fourth line
  // This field and the next two are the last three pane lines, written after an empty line.
  const char* impossible;
  const char* option;
  const char* remove;
  // The note's title. Its body is the first four lines joined by line ends, followed by the three
  // note_ texts with no separator between them, as the transcript shows.
  const char* title;
  const char* note_impossible;
  const char* note_option;
  const char* note_remove;
};

// Used by testuj_wykluczajace for the facts of the rule base.
constexpr ClashTexts kRuleBase{
    " haved been declared in the rule base as facts.",
    "Chaining is not possible! To correct the rule base, enter the option:",
    "      'Rule Base/Rule Base Editing' ",
    "and remove the superflous fact.",
    "Rule base error! ",
    "Chaining is not possible! To correct the rule base, enter the option:",
    "\n     'Uncertain Rule Base/Rule Base Editing'",
    "and remove the superflous fact.",
};

// Used by testuj_m_wykluczajace for m_facts.
constexpr ClashTexts kModelBase{
    " haved been declared in the model base as m_facts.",
    "Chaining is not possible! To correct the model base, enter the option:",
    "      'Uncertain Model Base/Model Base Editing' ",
    "and remove the superflous m_fact.",
    "Model base error!",
    "Chaining cannot be done! To correct the rule base, enter the option:",
    "\n     'Uncertain Model Base/Model Base Editing'",
    "and remove the superflous fact.",
};

// The number of the constraint and the member found declared alongside n.
struct Clash {
  int constraint = 0;
  std::string other;
};

// The first exact constraint holding n with another member declared with the text t, and in it
// the first such member.
template <class Declared>
std::optional<Clash> find_clash(Session& s, FactTable<Declared>& declared, const std::string& n,
                                const std::string& t) {
  std::optional<Clash> clash;
  // walk_until stops at the first constraint for which the callback returns true, so no later
  // constraint is examined.
  s.store.constraint.walk_until([&](const facts::constraint& c) {
    // A constraint without n is skipped, and n itself is skipped among the members, so a
    // constraint listing n twice makes no clash.
    if (std::find(c.conditions.begin(), c.conditions.end(), n) == c.conditions.end()) return false;
    for (const std::string& y : c.conditions) {
      if (y == n) continue;
      // The CF texts are compared as strings, so a fact at "1.0" does not clash with one at "1".
      if (declared.contains([&](const Declared& f) { return f.name == y && f.cf == t; })) {
        clash = Clash{c.no, y};
        return true;
      }
    }
    return false;
  });
  return clash;
}

// Reports the clash; the model base's report reaches the message window alone.
void report_clash(Session& s, const ClashTexts& texts, const std::string& n, const Clash& clash,
                  bool to_report) {
  const std::string number = std::to_string(clash.constraint);
  // Eight lines: the fourth ends with the declared text and the fifth is empty.
  const std::vector<std::string> lines{"Two mutually exclusive conditions:",
                                       "     " + n,
                                       "     " + clash.other,
                                       "from constraint " + number + texts.declared,
                                       "",
                                       texts.impossible,
                                       texts.option,
                                       texts.remove};
  for (const std::string& line : lines) {
    // The rule base's lines go through write_line, which reaches both the report and the pane; the
    // model base's lines go to the pane only.
    if (to_report)
      inference::write_line(s, {line});
    else
      s.port.pane_write(line + "\n");
  }
  s.port.note(texts.title, std::string("Two mutually exclusive conditions:") + "\n    " + n +
                               "\n    " + clash.other + "\nfrom constraint " + number +
                               texts.declared + texts.note_impossible + texts.note_option +
                               texts.note_remove);
}

template <class Declared>
bool test_clash(Session& s, FactTable<Declared>& declared, const ClashTexts& texts,
                const std::string& n, const std::string& t, bool to_report) {
  // Only a t that reads as 1 is searched; any other text, such as 0.5, goes straight to the flag
  // check.
  if (store::reads_as(t, 1)) {
    if (const std::optional<Clash> clash = find_clash(s, declared, n, t)) {
      // One YES record is added for each clash found, and none is removed here.
      s.inference.blad_wykluczajacych.add({"YES"});
      report_clash(s, texts, n, *clash, to_report);
      return false;
    }
  }
  // Once any clash has been recorded, every later test fails, even with no clash of its own and
  // with no output.
  return !s.inference.blad_wykluczajacych.contains(
      [](const facts::Str& f) { return f.value == "YES"; });
}

}  // namespace

bool testuj_wykluczajace(Session& s, const std::string& n, const std::string& t) {
  return test_clash(s, s.store.fact, kRuleBase, n, t, true);
}

bool testuj_m_wykluczajace(Session& s, const std::string& n, const std::string& t) {
  return test_clash(s, s.store.m_fact, kModelBase, n, t, false);
}

}  // namespace qorm::inference
