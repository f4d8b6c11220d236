// The internal-inconsistency report: the stored findings, rules inconsistent by themselves first.
#include <string>

#include "store/list_text.h"
#include "store/lists.h"
#include "store/report.h"
#include "verification/diagnosis_text.h"
#include "verification/listed_findings.h"
#include "verification/reports.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// The title shared by every note this report shows, the verdict-only note included.
constexpr const char* kTitle = "Information on inconsistency";

// The lines that open the block of a record: the rule flattened.
void flattened_lines(Session& s, const facts::sprzecznosc_1w& f) {
  // Writes the record's rule to the report text as rule_flattened(no, conclusion, followed by its
  // conditions through the report list writer and a closing parenthesis.
  const std::string r = std::to_string(f.no);
  store::pisz(s, " The result of flattening rule " + r + " is: ");
  store::piszcr(s);
  store::pisz(s, "   rule_flattened(" + r + ", " + f.conclusion + ", " + "[");
  store::pisz_liste_dla_raportu_s(s, f.conditions);
  store::pisz(s, ")");
  store::piszcr(s);
}

// Builds the note's counterpart of flattened_lines, ending in a blank line so the verdict sentence
// that callers append stands apart.
std::string flattened_note(const facts::sprzecznosc_1w& f) {
  const std::string r = std::to_string(f.no);
  return "The result of flattening rule " + r + " is:\n\nrule_flattened(" + r + ", " +
         f.conclusion + ", " + store::list_text(f.conditions) + ")\n\n";
}

// For a record whose used list is empty: the rule contradicts itself through its own flattened
// conditions, with no other rule involved.
void by_itself(Session& s, const facts::sprzecznosc_1w& f, const std::string& type) {
  const std::string r = std::to_string(f.no);
  flattened_lines(s, f);
  store::pisz(s, " Rule  " + r + " is internally " + type + " self-inconsistent. ");
  store::piszcr(s);
  store::piszcr(s);
  s.port.note(kTitle,
              flattened_note(f) + "Rule " + r + " is internally " + type + " self-inconsistent.");
}

// For a record whose used list is not empty: the contradiction appeared only after other rules
// were substituted during flattening, and those rule numbers are listed.
void through_rules(Session& s, const facts::sprzecznosc_1w& f, const std::string& type) {
  const std::string r = std::to_string(f.no);
  flattened_lines(s, f);
  store::pisz(s, " The flattening has been done using rules: ");
  store::pisz_liste_dla_raportu_i(s, lista_str_int(f.used));
  store::pisz(s, " Rule " + r + "  is internally undirectly " + type + "-inconsistent. ");
  store::piszcr(s);
  store::piszcr(s);
  // The shared text buffer is cleared before start_tekst and tworz_string1 fill it, so text from
  // an earlier record cannot carry over into this note.
  s.verification.tekst.clear();
  start_tekst(s);
  store::tworz_string1(s.verification.tekst, lista_str_int(f.used));
  s.port.note(kTitle, flattened_note(f) + "The flattening has been done using rules: " + tekst(s) +
                          "\nRule " + r + " is internally undirectly " + type + "-inconsistent.");
}

}  // namespace

// Returns true after the single "not inconsistent" note, and false when no rule-base name is
// stored. Otherwise it returns the result of store::raport.
bool pisz_sprzecznosc_1w(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  const std::string type = kInconsistencyType;
  // A test stopped before its end records no verdict, but its findings so far are reported.
  const bool found = s.verification.sprzecznosc_1_w.contains([](const facts::Str& f) {
    return f.value == "YES";
  }) || (stopped_early(s, kInternalTest) && !s.verification.sprzecznosc_1w.empty());
  // The short verdict needs a rule-base name. Without one, even an empty finding list goes through
  // the full listing below.
  if (loaded != nullptr && !found) {
    s.port.note(kTitle, "Augmented Uncertain Rule Base\n   " + loaded->value +
                            "\nis not internally " + type + "-inconsistent.");
    return true;
  }
  // Empties the report text so this listing starts from a blank page.
  store::kasowanie_tekst_raportu(s);
  if (loaded != nullptr) {
    store::pisz(s, " Diagnostic report on internal inconsistencies of rule base: ");
    store::piszcr(s);
    store::pisz(s, " " + loaded->value);
    store::piszcr(s);
    store::piszcr(s);
    s.port.note(kTitle,
                "Diagnostic report on internal inconsistencies of \nAugmented Uncertain "
                "Rule Base\n" +
                    loaded->value);
  }
  mark_partial_list(s, kInternalTest);
  mark_listed_findings(s, kInternalTest, kInconsistencies);
  store::pisz(s, " Internal inconsistencies of type  " + type + " are detected");
  store::piszcr(s);
  store::pisz(s, " by flattening rules:");
  store::piszcr(s);
  store::piszcr(s);
  s.port.note(kTitle,
              "Internal inconsistencies of type " + type + " are detected by flattening rules:");
  // One ListedFindings object serves both walks, so its count runs across both. The first walk
  // lists rules that contradict themselves, the second those that do so through other rules. For
  // example, records A (no used rules), B (used [3]) and C (no used rules) are listed as A, C, B.
  ListedFindings listed;
  s.verification.sprzecznosc_1w.walk([&](const facts::sprzecznosc_1w& f) {
    if (f.used.empty() && listed.next()) by_itself(s, f, type);
  });
  s.verification.sprzecznosc_1w.walk([&](const facts::sprzecznosc_1w& f) {
    if (!f.used.empty() && listed.next()) through_rules(s, f, type);
  });
  // Without a rule-base name the footer is skipped and the report is never shown.
  if (loaded == nullptr) return false;
  const std::string name = loaded->value;
  store::pisz(s, " End of diagnostic report on internal inconsistencies of Rule Base: ");
  store::piszcr(s);
  store::pisz(s, " " + name + ".");
  s.port.note(kTitle,
              "End of diagnostic report on internal inconsistencies of \nAugmented "
              "Uncertain Rule Base\n" +
                  name + ".");
  return store::raport(s);
}

}  // namespace qorm::verification
