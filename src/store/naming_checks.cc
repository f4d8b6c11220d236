// Same names for different things in the rule base and the model base: found, reported, unloaded.
#include "store/naming_checks.h"

#include <optional>

#include "store/askable_conditions.h"
#include "store/list_text.h"
#include "store/lists.h"
#include "store/model_base.h"
#include "store/rule_base.h"
#include "store/set_operations.h"
#include "ui/ids.h"

namespace qorm::store {
namespace {

std::optional<facts::Strings> list_of(const FactTable<facts::StrList>& table) {
  const facts::StrList* first = table.first();
  if (first == nullptr) return std::nullopt;
  return first->items;
}

std::string name_of(const FactTable<facts::Str>& table) {
  const facts::Str* first = table.first();
  return first == nullptr ? std::string() : first->value;
}

// Both bases go, and chaining with them.
void unload_both_bases(Session& s) {
  kasowanie_dmodel(s);
  kasowanie_dmodel_r(s);
  kasowanie_dmodel_liniowy(s);
  kasowanie_dmodel_wielomianowy(s);
  kasowanie_argument_znany(s);
  kasowanie_fakt(s);
  kasowanie_nazwy_mo(s);
  kasowanie_dregula(s);
  kasowanie_nazwy_re(s);
}

void grey_chaining(Session& s) {
  s.port.set_menu_enabled(ui::menu::kForwardChaining, false);
  s.port.set_menu_enabled(ui::menu::kBackwardChaining, false);
}

// The texts by which the two kinds of clash differ; the rest of their reports is shared.
struct ClashTexts {
  const char* models_line;  // message window, before the model-base name
  const char* explanation;  // message window, before the list
  const char* proceed;      // message window, after the list
  const char* bases;        // message window, the bases to edit
  const char* note_title;
  const char* note_models;   // note, before the model-base name
  const char* note_list;     // note, before the list
  const char* note_proceed;  // note, after "Chaining has been suppresssed. "
};

constexpr ClashTexts kSameConclusions{
    "Faulty model base ",
    "Rules and relational models have identically named conclusions:\n\n",
    " Proceed to the options:\n",
    " 'Uncertain Rule Base' or 'Uncertain Model Base'\n",
    "Error: same conclusions in rule- and model base",
    "\nand model base\n   ",
    "'.\nRules and relational models have identically named conclusions.\nThey are in the list:\n  "
    " ",
    "\n Proceed to the options: 'Uncertain Rule Base' or 'Uncertain Model Base',"};

constexpr ClashTexts kSameNames{
    "and/or model base ",
    "Rules and relational models have conditions/conclusions\n\nnamed like arguments/results.\n"
    "They are the following:\n\n",
    " Proceed to the 'Main Menu' options:\n",
    " 'Uncertain Rule Bases' or 'Uncertain Model Base '\n",
    "Error: same name for different string variables",
    "\nand/or model base\n   ",
    "'.\nRules and/or models have conditions/conclusions\nnamed like arguments/results. They are "
    "in the list:\n   ",
    "\nProceed to the options 'Uncertain Rule Base' or 'Uncertain Model Base',"};

void report_clash(Session& s, const ClashTexts& texts, const facts::Strings& clash) {
  const std::string rules = name_of(s.store.nazwa_re);
  const std::string models = name_of(s.store.nazwa_mo);
  s.port.pane_write("Faulty rule base     " + rules + "\n");
  s.port.pane_write(texts.models_line + models + "\n");
  s.port.pane_write("\n");
  s.port.pane_write(texts.explanation);
  pisz_liste(s, clash);
  s.port.pane_write("\n");
  s.port.pane_write(texts.proceed);
  s.port.pane_write("\n");
  s.port.pane_write(texts.bases);
  s.port.pane_write(" enter the options 'Rule Base Editing' or 'Model Base Editing'\n");
  s.port.pane_write(" load the faulty bases and remove the faults\n");
  s.port.note(texts.note_title,
              "Faulty rule base\n   " + rules + texts.note_models + models + texts.note_list +
                  list_text(clash) + "\nChaining has been suppresssed. " + texts.note_proceed +
                  "\nenter the options 'Rule Base Editing' or 'Model Base Editing' "
                  "\nload the faulty bases and remove the faults.");
}

// Check 1: rule conclusions that relational models also conclude. True when it found a clash.
bool same_conclusions(Session& s) {
  const auto rule_conclusions = list_of(s.store.lista_wnioskow_regul);
  const auto model_conclusions = list_of(s.store.lista_wnioskow_modeli);
  if (!rule_conclusions || !model_conclusions) return false;
  const facts::Strings clash = iloczyn_zbiorow(*rule_conclusions, *model_conclusions);
  if (clash.empty()) return false;
  report_clash(s, kSameConclusions, clash);
  unload_both_bases(s);
  s.store.lista_wnioskow_regul.clear();
  s.store.lista_wnioskow_modeli.clear();
  grey_chaining(s);
  return true;
}

// Check 2: numeric names that are also logical names. True when it found a clash.
bool same_names(Session& s) {
  const auto rule_conclusions = list_of(s.store.lista_wnioskow_regul);
  const auto model_conclusions = list_of(s.store.lista_wnioskow_modeli);
  const auto rule_conditions = list_of(s.store.lista_warunkow);
  const auto go_ahead = list_of(s.store.lista_warunkow_stosowania);
  if (!rule_conclusions || !model_conclusions || !rule_conditions || !go_ahead) return false;
  const facts::Strings logical = suma_zbiorow(
      suma_zbiorow(suma_zbiorow(*rule_conclusions, *model_conclusions), *rule_conditions),
      *go_ahead);
  const auto arguments = list_of(s.store.lista_argumentow_modeli);
  const auto results = list_of(s.store.lista_wynikow_modeli);
  if (!arguments || !results) return false;
  const facts::Strings clash = iloczyn_zbiorow(suma_zbiorow(*arguments, *results), logical);
  if (clash.empty()) return false;
  report_clash(s, kSameNames, clash);
  unload_both_bases(s);
  s.store.lista_argumentow_modeli.clear();
  s.store.lista_wynikow_modeli.clear();
  s.store.lista_warunkow.clear();
  s.store.lista_wnioskow_regul.clear();
  s.store.lista_wnioskow_modeli.clear();
  grey_chaining(s);
  return true;
}

}  // namespace

bool wnioski_modeli_a_wnioski_regul(Session& s) { return !same_conclusions(s) && !same_names(s); }

}  // namespace qorm::store
