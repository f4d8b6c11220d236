// The report on the joint inconsistencies of models and rules: one block per stored record.
#include <algorithm>
#include <string>

#include "store/list_text.h"
#include "store/report.h"
#include "verification/diagnosis_text.h"
#include "verification/listed_findings.h"
#include "verification/model_reports.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// The title shared by every note in this report, including the "not jointly inconsistent" one.
constexpr const char* kTitle = "Diagnostic Report on joint model-rule inconsistencies";

// The list without the first occurrence of `own`, reversed.
facts::Ints further(facts::Ints list, int own) {
  const auto it = std::find(list.begin(), list.end(), own);
  if (it != list.end()) list.erase(it);
  std::reverse(list.begin(), list.end());
  return list;
}

void record(Session& s, const facts::modele_i_reguly_sprzeczne& r) {
  facts::Ints used = further(r.rules_used, r.rule_no);
  // Zeros are dropped after the record's own rule is taken out. For example, rules_used [0] with
  // rule 1 becomes [], so only the headline is written, plus the model chain if any models remain.
  used.erase(std::remove(used.begin(), used.end(), 0), used.end());
  const facts::Strings rules = lista_str_int(used);
  // Example: the record "4 1 [0] [3,2]" has no model 4 to remove, so reversing gives [2,3].
  const facts::Strings models = lista_str_int(further(r.model_chain, r.model_no));
  const std::string m = std::to_string(r.model_no);
  const std::string n = std::to_string(r.rule_no);
  store::piszcr(s);
  store::pisz(s, " Relational model  " + m + " is jointly inconsistent with rule " + n);
  store::piszcr(s);
  std::string note = " Relational model " + m + " is jointly inconsistent with rule " + n;
  // Three cases follow: only models remain, only rules, or both, with the rules written first and
  // the models after "and".
  if (rules.empty() && !models.empty()) {
    store::pisz(s, " via a chain of nested rules with numbers  ");
    store::pisz_liste_dla_raportu_i(s, models);
    note += "\n via a chain of nested rules with numbers  " + store::list_text(models);
  }
  if (!rules.empty()) {
    store::pisz(s, " via a chain of nested rules with numbers ");
    store::pisz_liste_dla_raportu_i(s, rules);
    note += "\n via a chain of nested rules with numbers " + store::list_text(rules);
  }
  if (!rules.empty() && !models.empty()) {
    store::pisz(s, " and via a chain of nested rules with numbers ");
    store::pisz_liste_dla_raportu_i(s, models);
    note += "\n and via a chain of nested rules with numbers " + store::list_text(models);
  }
  s.port.note(kTitle, note);
}

}  // namespace

bool pisz_sprzecznosc_mr(Session& s) {
  const facts::Str* model_base = s.store.nazwa_mo.first();
  const facts::Str* rule_base = s.store.nazwa_re.first();
  const bool named = model_base != nullptr && rule_base != nullptr;
  const std::string mn = model_base == nullptr ? "" : model_base->value;
  const std::string rn = rule_base == nullptr ? "" : rule_base->value;
  // When a base name is missing, an empty record list still reaches the listing and ends with
  // false below.
  if (named && s.verification.modele_i_reguly_sprzeczne.empty()) {
    s.port.pane_write(" Model Base:    " + mn + "\n and Rule Base: " + rn +
                      "\n are not jointly inconsistent.\n");
    s.port.note(kTitle, "Augmented Uncertain Model Base\n   " + mn +
                            "\nand Uncertain Rule Base\n   " + rn +
                            "\nare not jointly inconsistent.");
    return true;
  }
  store::kasowanie_tekst_raportu(s);
  if (named) {
    store::pisz(s, " Diagnostic report on joint model-rule inconsistencies between: ");
    store::piszcr(s);
    store::pisz(s, " Model Base:    " + mn);
    store::piszcr(s);
    store::pisz(s, " and rule base: " + rn);
    store::piszcr(s);
    s.port.note(kTitle,
                " Diagnostic report on joint model-rule inconsistencies between:"
                "\nAugmented Uncertain Model Base\n   " +
                    mn + "\nand Augmented Uncertain Rule Base\n   " + rn);
  }
  mark_partial_list(s, kJointModelTest);
  mark_listed_findings(s, kJointModelTest, kInconsistencies);
  // Each record is written only while listed.next() allows it.
  ListedFindings listed;
  s.verification.modele_i_reguly_sprzeczne.walk([&](const facts::modele_i_reguly_sprzeczne& r) {
    if (listed.next()) record(s, r);
  });
  // Without both base names the footer is skipped, the report is not shown, and the call returns
  // false.
  if (!named) return false;
  store::piszcr(s);
  store::pisz(s, " End of diagnostic report of joint model-rule inconsistencies between: ");
  store::piszcr(s);
  store::pisz(s, " Model Base  " + mn);
  store::piszcr(s);
  store::pisz(s, " Rule base " + rn + ".");
  store::piszcr(s);
  s.port.note(kTitle,
              "End of diagnostic report of joint model-rule inconsistencies between\nAugmented "
              "Uncertain Model Base\n    " +
                  mn + "\nand Augmented Uncertain Rule Base\n    " + rn + ".");
  return store::raport(s);
}

}  // namespace qorm::verification
