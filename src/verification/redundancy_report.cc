// The rule-redundancy report: each stored pair of redundant rules once, with both flattenings.
#include <set>
#include <string>
#include <utility>

#include "store/list_text.h"
#include "store/lists.h"
#include "store/report.h"
#include "verification/diagnosis_text.h"
#include "verification/redundancy.h"
#include "verification/reports.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// Heading for the notes about single pairs and for the closing note; the opening note gets its own
// heading naming the base.
constexpr const char* kTitle = "Diagnosing rule redundancies";

// Whether the table holds a fact whose value is exactly "YES"; the report reads `jest_nadmiar`
// this way to decide whether anything was found.
bool holds_yes(const FactTable<facts::Str>& table) {
  return table.contains([](const facts::Str& f) { return f.value == "YES"; });
}

void flattened_lines(Session& s, int no, const std::string& conclusion,
                     const facts::Strings& flat) {
  const std::string n = std::to_string(no);
  store::pisz(s, " The result of flattening rule " + n + "  is: ");
  store::piszcr(s);
  store::pisz(s, "   rule_flattened(" + n + ", " + conclusion + ", " + "[");
  store::pisz_liste_dla_raportu_s(s, flat);
  store::pisz(s, ")");
  store::piszcr(s);
}

// The rules used as the note shows them, assembled in the text accumulator.
std::string used_text(Session& s, const facts::Ints& used) {
  // The text accumulator is shared, so it is emptied first; otherwise the second call in `section`
  // would carry the first rule's list in front of its own.
  s.verification.tekst.clear();
  start_tekst(s);
  store::tworz_string1(s.verification.tekst, lista_str_int(used));
  return tekst(s);
}

void section(Session& s, const facts::para_splaszczona_n1& p, const std::string& type) {
  const std::string s1 = std::to_string(p.first_no);
  const std::string s2 = std::to_string(p.second_no);
  flattened_lines(s, p.first_no, p.conclusion, p.first_conditions);
  store::pisz(s, " Flattening has been done using rules:");
  store::pisz_liste_dla_raportu_i(s, lista_str_int(p.first_used));
  flattened_lines(s, p.second_no, p.conclusion, p.second_conditions);
  store::pisz(s, " Flattening has been done using rules:  ");
  store::pisz_liste_dla_raportu_i(s, lista_str_int(p.second_used));
  store::pisz(s, " Rules " + s1 + " and " + s2 + " are " + type + " " + " redundant.");
  store::piszcr(s);
  // Each call rebuilds the shared accumulator, so `a1` must be copied out before `a2` is built.
  const std::string a1 = used_text(s, p.first_used);
  const std::string a2 = used_text(s, p.second_used);
  s.port.note(kTitle, "The result of flattening rule " + s1 + " is:\n\nrule_flattened(" + s1 +
                          ", " + p.conclusion + ", " + store::list_text(p.first_conditions) +
                          ")\n\nFlattening has been done using rules: " + a1 +
                          "\n\n\nThe result of flattening rule " + s2 + " is:\n\nrule_flattened(" +
                          s2 + ", " + p.conclusion + ", " + store::list_text(p.second_conditions) +
                          ")\n\nFlattening has been done using rules: " + a2 + "\n\nRules " + s1 +
                          " i " + s2 + " are  " + type + " redundant.");
}

using Pair = std::pair<int, int>;

// The first record of each stored rule pair, once each; the pairs printed.
std::set<Pair> sections(Session& s) {
  std::set<Pair> printed;
  // One pair of rules may have several records, one per pair of flattenings that hit. Only the
  // first record of a pair that is still stored in `reguly_nadmiarowe_n1` is printed. For example,
  // five records for rules 1 and 2 give a single section.
  s.verification.para_splaszczona_n1.walk([&](const facts::para_splaszczona_n1& p) {
    const Pair pair{p.first_no, p.second_no};
    if (printed.contains(pair) ||
        !s.verification.reguly_nadmiarowe_n1.contains([&](const facts::reguly_nadmiarowe_n1& r) {
          return r.first_no == pair.first && r.second_no == pair.second;
        }))
      return;
    section(s, p, kRedundancyType);
    printed.insert(pair);
  });
  return printed;
}

}  // namespace

// Prints the redundancy report, running the search first when no pair is stored. Returns false
// when no rule base is loaded or the report is not saved.
bool pisz_nadmiar_p(Session& s) {
  if (s.verification.reguly_nadmiarowe_n1.empty()) {
    const facts::Str* loaded = s.store.nazwa_re.first();
    // Clears any earlier stop of this test before a fresh budget is opened, so that only this
    // run's stop is reported.
    forget_stop(s, kRedundancyTest);
    WorkBudget budget(s.port, kRedundancyTest.name);
    const RedundancyLimits limits;
    const RedundancySearch search = wyznacz_nadmiar(s, budget, limits);
    budget.close();
    const std::string name = loaded == nullptr ? "" : loaded->value;
    // A search cut short by its budget is reported as unfinished, with a flag telling whether it
    // had already stored something. The limits are reported only for a search that ended.
    if (search.stopped) {
      report_unfinished(s, kRedundancyTest, name, budget.stop(), !search.none);
    } else {
      report_limits(s, search, limits);
      // Nothing was found, but some pairs were never settled, so the verdict is "unknown" rather
      // than "no redundant rules".
      if (search.none && search.unsettled > 0) {
        report_unknown(s, name);
        return loaded != nullptr;
      }
    }
  }
  // Read again because the search branch above is skipped when pairs were already stored.
  const facts::Str* loaded = s.store.nazwa_re.first();
  const std::string type = kRedundancyType;
  const bool found = holds_yes(s.verification.jest_nadmiar);
  if (found) {
    store::kasowanie_tekst_raportu(s);
    if (loaded != nullptr) {
      store::pisz(s, " Diagnostic report on rule redundancies for rule base:");
      store::piszcr(s);
      store::pisz(s, " " + loaded->value);
      store::piszcr(s);
      store::piszcr(s);
      store::pisz(s, " Redundancies of type " + type +
                         " are detected by flattening rules and comparing their list of "
                         "conditions.");
      store::piszcr(s);
      // Marks the list as partial when the test was recorded as stopped, which includes pairs the
      // limits left uncompared.
      mark_partial_list(s, kRedundancyTest);
      s.port.note("Diagnostic report on rule redundancies for rule base " + loaded->value,
                  "Redundancies of type " + type +
                      "\nare detected by flattening rules and comparing their list of "
                      "conditions.");
    }
  }
  // Sections are printed even when `jest_nadmiar` is not "YES"; the walk then prints nothing
  // unless stored pairs and records remain.
  const std::set<Pair> printed = sections(s);
  if (found && loaded != nullptr) {
    const std::string name = loaded->value;
    store::piszcr(s);
    store::pisz(s, " End of diagnostic report on rule redundancies of rule base: ");
    store::piszcr(s);
    store::pisz(s, " " + name + ".");
    s.port.note(kTitle,
                "End of diagnostic report on rule redundancies of \nAugmeneted Uncertain "
                "Rule Base\n" +
                    name + ".");
    // When saving fails, the stored pairs are kept, so a later call reports them again without
    // searching.
    if (!store::raport(s)) return false;
    // Once the report has been offered for saving, its pairs count as reported.
    s.verification.reguly_nadmiarowe_n1.remove_all([&](const facts::reguly_nadmiarowe_n1& r) {
      return printed.contains({r.first_no, r.second_no});
    });
    return true;
  }
  // Reached only when nothing was found; with no base loaded there is nothing to report.
  if (loaded == nullptr) return false;
  store::piszcr(s);
  store::piszcr(s);
  s.port.note(kTitle, " The rule base " + loaded->value + " has no redundant rules!");
  return true;
}

}  // namespace qorm::verification
