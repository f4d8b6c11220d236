// The refusals of the same-result check at exact-constraint loading: the two reports and the
// unloading of the bases.
#include "analysis/same_result_reports.h"

#include <string>

#include "analysis/clearing.h"
#include "store/constraint_bases.h"
#include "store/fact_file.h"
#include "store/model_base.h"
#include "store/rule_base.h"

namespace qorm::analysis {

// The entries of each base are cleared together with its names. The full names of the model and
// constraint bases are cleared directly here, beside the calls.
void unload_refused_bases(Session& s) {
  store::kasowanie_dregula(s);
  store::kasowanie_fakt(s);
  store::kasowanie_dysjunkt(s);
  store::kasowanie_nazwy_re(s);
  store::unload_model_base(s);
  store::kasowanie_m_fakt(s);
  store::kasowanie_modele_ekskluzywne(s);
  s.store.nazwa_mo_pelna.clear();
  store::kasowanie_dogranicz(s);
  store::kasowanie_nazwy_og(s);
  s.store.nazwa_og_pelna.clear();
  kasowanie_regula_do_testowania(s);
  kasowanie_regula_do_generowania_prawdy(s);
}

// The pane and the note carry the same conditions in slightly different layouts. Unloading
// follows, so both reports are written while the bases still exist.
void report_missing_rules(Session& s, const facts::Strings& rest) {
  const std::string conditions = *store::value_text(rest);
  s.port.pane_write(
      "No rules for the following go-ahead conditions \nof models with the same results:\n\n" +
      conditions +
      "\n\nThe model and constraint bases may not be used for chaining. \nEnter the proper base "
      "editing option and correct one or all bases.\n");
  s.port.note("Attention!",
              "No rules for the following go-ahead conditions  of models with the same "
              "results:\n" +
                  conditions +
                  "\nThe model and constraint bases may not be used for chaining.\nEnter the "
                  "proper base editing option and correct one or all bases.");
  unload_refused_bases(s);
}

// Nothing is unloaded here, so the user can add constraints to the still-loaded base and load
// again.
void report_untestable_rules(Session& s, const facts::Strings& list) {
  const std::string conditions = *store::value_text(list);
  const std::string text =
      "The rules that conclude the go-ahead conditions " + conditions +
      "\nof models with the same result cannot be tested for mutual exclusion: \nthe exact "
      "constraint base holds no constraint, and their askable conditions \nstand in no "
      "exclusive_models list of the model base.\nEnter 'Constraint Base', choose option "
      "'Constraint Base Editing' \nand add the constraints that exclude those conditions, or "
      "correct the model base.";
  s.port.pane_write("\n" + text + "\n");
  s.port.note("Attention!", text);
}

// wykluczenie holding "NO" means the test found the conclusions not exclusive. Any other state
// passes and drops the stored list, ready for the next search.
bool pisz_wnioski_dla_testu_modeli(Session& s) {
  if (!store::holds(s.analysis.wykluczenie, "NO")) {
    kasowanie_lista_war_stos_modeli_o_tych_samych_wynikach(s);
    return true;
  }
  // The pane gets one heading, but every tested rule gets its own heading note followed by a note
  // with its record.
  s.port.pane_write(
      "\nConclusions of the following rules, which serve as go-ahead conditions\nfor models with "
      "the same result, are not mutually exclusive: \n\n");
  for (const RegulaDoTestowania& r : s.analysis.regula_do_testowania.rows()) {
    s.port.note("Attention!",
                "\nConclusions of the following rules, which serve as go-ahead conditions for "
                "models with the same result, are not mutually exclusive: ");
    // There is one record per row, so a rule tested for two conditions is listed twice.
    const std::string record =
        "Numer regu\xB3y:  " + std::to_string(r.no) + "    Wniosek:  " + r.conclusion;
    s.port.pane_write(record + "\n");
    s.port.note("Conclusions of the following rules are not mutually exclusive:", record);
  }
  s.port.pane_write(
      "\nThe loaded rule, model and constraint bases may not be used \nfor chaining. \nEnter the "
      "proper base editing option and correct one or all of them.\n");
  s.port.note("Attention!",
              "The loaded rule, model and constraint bases may not be used for chaining.\nEnter "
              "the proper base editing option and correct one or all of them.");
  // Unloading clears regula_do_testowania, so it must come after the loop that reports its rows.
  unload_refused_bases(s);
  return false;
}

}  // namespace qorm::analysis
