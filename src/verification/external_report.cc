// The external-inconsistency report: the stored findings, self, direct and indirect.
#include <string>

#include "store/report.h"
#include "verification/diagnosis_text.h"
#include "verification/listed_findings.h"
#include "verification/reports.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// Heads the note of each finding and of the list and its end.
constexpr const char* kTitle = "Diagnostic Report on external inconsistencies of rule base";

// The kind is read from the stored finding. A self finding has the root itself as its rule,
// whatever the chain. For example, root 1, rule 1, chain {1, 2, 1} counts as self. Root 1, rule 2,
// chain {2, 1} is direct. Root 1, rule 3, chain {3, 2, 1} is indirect.
bool is_self(const facts::reguly_sprzeczne& f) { return f.root == f.rule; }
bool is_direct(const facts::reguly_sprzeczne& f) { return !is_self(f) && f.chain.size() == 2; }
bool is_indirect(const facts::reguly_sprzeczne& f) { return !is_self(f) && f.chain.size() > 2; }

void self_finding(Session& s, const facts::reguly_sprzeczne& f, const std::string& type) {
  store::pisz(
      s, " Rule " + std::to_string(f.root) + " is externally " + type + "-self-inconsistent. ");
  store::piszcr(s);
  store::piszcr(s);
  s.port.note(kTitle,
              "Rule " + std::to_string(f.root) + " is externally  " + type + "-self-inconsistent.");
}

// Writes the sentence, then the chain through pisz_podstawienie, for example "2 ==> 1". The note
// names the two rules.
void direct_finding(Session& s, const facts::reguly_sprzeczne& f, const std::string& type) {
  const std::string n = std::to_string(f.root);
  const std::string m = std::to_string(f.rule);
  store::pisz(
      s, " Rule  " + n + " is externally directly " + type + "-inconsistent with rule " + m + ".");
  store::piszcr(s);
  store::pisz(s, " -inconsistent with rule  ");
  pisz_podstawienie(s, f.chain);
  store::piszcr(s);
  store::piszcr(s);
  s.port.note(kTitle, "Rule " + n + " is externally directly " + type +
                          "-inconsistent with rule  " + m +
                          ".\nThis can be demonstrated by introducing  " + m + " to " + n + ".");
}

// Besides the report lines, this builds the note's chain in the text accumulator.
void indirect_finding(Session& s, const facts::reguly_sprzeczne& f, const std::string& type) {
  const std::string n = std::to_string(f.root);
  const std::string m = std::to_string(f.rule);
  store::piszcr(s);
  store::piszcr(s);
  store::pisz(
      s, " Rule " + n + " is externally indirectly " + type + "-inconsistent with rule " + m + ".");
  store::piszcr(s);
  store::pisz(s, " This can be shown by introducing ");
  pisz_podstawienie(s, f.chain);
  store::piszcr(s);
  store::piszcr(s);
  start_tekst(s);
  // For {3, 2, 1}, zmien_na_stringa1 gives "3==>", "2==>" and "1==>", and start_tekst followed by
  // tworz_string assembles "3==>2==>1==>".
  tworz_string(s, zmien_na_stringa1(f.chain));
  std::string chain = tekst(s);
  // This gives "3==>2==>1". An indirect chain has more than two rules, so the text is never
  // shorter than three characters here.
  chain.resize(chain.size() - 3);  // the last "==>"
  s.port.note(kTitle, "Rule " + n + " is externally indirectly " + type +
                          "-inconsistent with rule " + m +
                          ".\nThis can be shown by introducing: " + chain + ".");
  // Dropping the text keeps the accumulator from holding one text per reported finding.
  s.verification.tekst.clear();
}

void findings(Session& s, ListedFindings& listed, bool (*kind)(const facts::reguly_sprzeczne&),
              void (*write)(Session&, const facts::reguly_sprzeczne&, const std::string&)) {
  // The findings are walked in their stored order. The same ListedFindings, shared by all three
  // passes, decides through next() which ones are written.
  s.verification.reguly_sprzeczne.walk([&](const facts::reguly_sprzeczne& f) {
    if (kind(f) && listed.next()) write(s, f, kInconsistencyType);
  });
}

}  // namespace

bool pisz_sprzecznosc_1z(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  const std::string type = kInconsistencyType;
  // With a base loaded and nothing found, only the short verdict is written and shown, and the
  // report text is not cleared.
  if (loaded != nullptr && s.verification.reguly_sprzeczne.empty()) {
    store::pisz(s, " Rule base " + loaded->value);
    store::piszcr(s);
    store::pisz(s, " is not externally " + type + "-inconsistent.");
    store::piszcr(s);
    s.port.note("Attention!", "Augmented Uncertain Rule Base\n   " + loaded->value +
                                  "\nis not externally " + type + "-inconsistent.");
    return true;
  }
  // The report text is cleared first, so the report holds only this diagnosis.
  store::kasowanie_tekst_raportu(s);
  if (loaded != nullptr) {
    store::pisz(s, " Diagnostic Report on external inconsistencies of rule base:");
    store::piszcr(s);
    store::pisz(s, " " + loaded->value);
    store::piszcr(s);
    store::piszcr(s);
    s.port.note("Diagnostic Report on external inconsistencies of Rule Base",
                "Diagnostic Report on external inconsistencies of Augmented Uncertain Rule "
                "Base\n" +
                    loaded->value);
  }
  mark_partial_list(s, kExternalTest);
  mark_listed_findings(s, kExternalTest, kInconsistencies);
  store::pisz(s, "  Following rules are externally " + type + "-inconsistent:");
  store::piszcr(s);
  store::piszcr(s);
  s.port.note(kTitle, "Following rules are externally " + type + "-inconsistent:");
  ListedFindings listed;
  // The three passes group the report by kind, self first, then direct, then indirect, whatever
  // order the search stored them in.
  findings(s, listed, is_self, self_finding);
  findings(s, listed, is_direct, direct_finding);
  findings(s, listed, is_indirect, indirect_finding);
  // Without a loaded base, the findings are still written, but the report is not closed or shown
  // and the call fails.
  if (loaded == nullptr) return false;
  const std::string name = loaded->value;
  store::piszcr(s);
  store::pisz(s, " End of diagnostic report on external inconsistencies of rule base: ");
  store::piszcr(s);
  store::pisz(s, " " + name + ".");
  s.port.note(kTitle,
              "End of diagnostic report on external inconsistencies of \nAugmented "
              "Uncertain Rule Base\n" +
                  name + ".");
  // Success then rests on store::raport.
  return store::raport(s);
}

}  // namespace qorm::verification
