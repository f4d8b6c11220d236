// The verdict blocks of the three exclusivity tests.
#include "analysis/exclusivity_verdicts.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>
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
  const std::vector<RegulaDoTestowania> rules = s.analysis.regula_do_testowania.rows();
  if (rules.empty()) return false;
  std::vector<std::unordered_set<std::string>> others;
  for (std::size_t i = 1; i < rules.size(); ++i)
    others.emplace_back(rules[i].conditions.begin(), rules[i].conditions.end());
  return std::any_of(rules[0].conditions.begin(), rules[0].conditions.end(),
                     [&](const std::string& c) {
                       return std::all_of(others.begin(), others.end(),
                                          [&](const auto& list) { return list.contains(c); });
                     });
}

bool testowanie_roznej_liczby_warunkow(const Session& s) {
  std::set<std::size_t> lengths;
  for (const RegulaDoTestowania& r : s.analysis.regula_do_testowania.rows())
    lengths.insert(r.conditions.size());
  return lengths.size() > 1;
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
  for (const RegulaDoTestowania& r : s.analysis.regula_do_testowania.rows()) {
    const std::string number = std::to_string(r.no);
    s.port.pane_write(form.line_number + number + form.line_conclusion + r.conclusion + "\n");
    s.port.note(verdict.title, form.note_number + number + form.note_conclusion + r.conclusion);
  }
}

}  // namespace qorm::analysis
