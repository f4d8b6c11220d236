// The verdict blocks of the three exclusivity tests.
#include "analysis/exclusivity_verdicts.h"

#include <string>
#include <vector>

namespace qorm::analysis {
namespace {

// How a rule under test is written: the message-window line and the note text, each the pieces
// before the number and before the conclusion.
struct RecordForm {
  const char* line_number;
  const char* line_conclusion;
  const char* note_number;
  const char* note_conclusion;
};

constexpr RecordForm kFirst{
    "Rule number: ", "    Conclusion:   ", "Rule number:  ", "    Conclusion:   "};
constexpr RecordForm kSecond{
    "Rule number:  ", "    Conclusion:  ", "Rule number:  ", "    Conclusion: "};

struct Verdict {
  const char* header;
  const char* title;
  const RecordForm* form;
};

// F: the flag of the option is set; S: the rules share a condition; D: their lists differ in
// length.
struct Findings {
  bool flag;
  bool shared;
  bool lengths;
};

Verdict exclusion_to_one(const Findings& f) {
  if (!f.flag && !f.shared && !f.lengths)
    return {"\nThe following rules have conclusions exclusive to one:",
            "The following rules have conclusions exclusive to one:", &kFirst};
  return {"\nThe following rules have no conclusions exclusive to one:",
          "The following rules have no conclusions exclusive to one:", &kSecond};
}

Verdict exclusion_to_none(const Findings& f) {
  if (!f.flag && f.shared)
    return {"\nThe following rules have conclusions exclusive to none:",
            "The following rules have conclusions exclusive to none:", &kSecond};
  if (!f.flag && f.lengths)
    return {"\nThe following rules have  conclusions exclusive to none:",
            "The following rules have conclusions exclusive to none:", &kSecond};
  return {"\nThe following rules have no exclusive conclusions:",
          "The following rules have no exclusive conclusions:", &kSecond};
}

// Rules that share a condition and differ in length, with no assignment refuting the exclusion,
// get the verdict of the shared condition alone: it agrees with the truth-assignment test.
Verdict non_exclusion(const Findings& f) {
  if (f.flag)
    return {"\nThe following rules have no exclusive conclusions: ",
            "The following rules have no exclusive conclusions:", &kSecond};
  if (f.shared)
    return {"\nThe following rules have exclusive conclusions: ",
            "The following rules have exclusive conclusions:", &kSecond};
  if (f.lengths)
    return {"\nThe following rules have no exclusive conclusions: ",
            "The following rules have no exclusive conclusions:", &kSecond};
  return {"\nThe following rules have exclusive conclusions: ",
          "The following rules have  exclusive conclusions:", &kSecond};
}

}  // namespace

bool testowanie_obecnosci_wspolnych_warunkow(const Session& s) {
  const RegulaDoTestowania* first = s.analysis.regula_do_testowania.first();
  if (first == nullptr) return false;
  // The conditions of the first rule that every rule met so far holds too, and by condition the
  // last rule that held it: the lists can be long, so each is read once.
  std::vector<ConditionId> shared(*first->conditions);
  std::vector<int> last_holding(s.analysis.names.size(), -1);
  // The walk passes over the first rule and stops once no condition is left.
  int rule = 0;
  s.analysis.regula_do_testowania.first([&](const RegulaDoTestowania& r) {
    if (rule++ == 0) return false;
    for (ConditionId c : *r.conditions) last_holding[static_cast<std::size_t>(c)] = rule;
    std::erase_if(shared,
                  [&](ConditionId c) { return last_holding[static_cast<std::size_t>(c)] != rule; });
    return shared.empty();
  });
  return !shared.empty();
}

bool testowanie_roznej_liczby_warunkow(const Session& s) {
  const RegulaDoTestowania* first = s.analysis.regula_do_testowania.first();
  const auto other_length = [&](const RegulaDoTestowania& r) {
    return r.conditions->size() != first->conditions->size();
  };
  return first != nullptr && s.analysis.regula_do_testowania.contains(other_length);
}

void pisz_wnioski(Session& s) {
  const Opcja* option = s.analysis.opcja.first();
  if (option == nullptr) return;
  const auto set = [](const FactTable<facts::Str>& flag) { return store::holds(flag, "NO"); };
  const Findings findings{.flag = option->test == 1   ? set(s.analysis.wykluczenie_do_jednego)
                                  : option->test == 2 ? set(s.analysis.wykluczenie_do_zadnego)
                                                      : set(s.analysis.wykluczenie),
                          .shared = testowanie_obecnosci_wspolnych_warunkow(s),
                          .lengths = testowanie_roznej_liczby_warunkow(s)};
  const Verdict verdict = option->test == 1   ? exclusion_to_one(findings)
                          : option->test == 2 ? exclusion_to_none(findings)
                                              : non_exclusion(findings);
  s.port.pane_write(std::string(verdict.header) + "\n\n");
  const RecordForm& form = *verdict.form;
  s.analysis.regula_do_testowania.walk([&](const RegulaDoTestowania& r) {
    const std::string number = std::to_string(r.no);
    s.port.pane_write(form.line_number + number + form.line_conclusion + r.conclusion + "\n");
    s.port.note(verdict.title, form.note_number + number + form.note_conclusion + r.conclusion);
  });
}

}  // namespace qorm::analysis
