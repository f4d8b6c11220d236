// The rule base's clearing operations and action entry.
#include "store/rule_base.h"

#include "store/base_file_text.h"
#include "store/lists.h"

namespace qorm::store {

void kasowanie_fakt(Session& s) { s.store.fact.clear(); }
void kasowanie_dregula(Session& s) { s.store.rule.clear(); }
void kasowanie_dopytywalnych_dla_wyswietlania(Session& s) {
  s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.clear();
}
// Both name tables are emptied, so afterwards inspection (option 1) finds no path and no name, and
// option 2 finds no rule-base name.
void kasowanie_nazwy_re(Session& s) {
  s.store.nazwa_re.clear();
  s.store.nazwa_re_pelna.clear();
}
void kasowanie_listy_warunkow(Session& s) { s.store.lista_warunkow.clear(); }
void kasowanie_listy_wnioskow_regul(Session& s) { s.store.lista_wnioskow_regul.clear(); }
void kasowanie_listy_warunkow_i_argumentow_dopytywalnych(Session& s) {
  s.store.lista_warunkow_i_argumentow_dopytywalnych.clear();
}

namespace {

// Needs the full path and at least one rule before the file is read at all. The file is read
// before the short name is checked, so a read that throws ends the command even when no name is
// loaded. The title is set only once both names were found.
std::optional<ActionResult> inspect_rule_base(Session& s) {
  const facts::Str* path = s.store.nazwa_re_pelna.first();
  if (path == nullptr || s.store.rule.empty()) return std::nullopt;
  std::string text = base_file_text(path->value);
  const facts::Str* name = s.store.nazwa_re.first();
  if (name == nullptr) return std::nullopt;
  s.port.set_title("Inspection of Rule Base  " + name->value);
  return ActionResult{{""}, std::move(text)};
}

// With a model base, the askable conditions that no relational model concludes; when they have
// not been computed, the lines written stay and the rule base's own list follows.
std::optional<ActionResult> askables_with_models(Session& s) {
  const facts::Str* rules = s.store.nazwa_re.first();
  const facts::Str* models = s.store.nazwa_mo.first();
  if (rules == nullptr || models == nullptr) return std::nullopt;
  // Both heading lines go to the pane before the display list is looked up.
  s.port.pane_write("     Askable conditions for rule base   " + rules->value + "\n");
  s.port.pane_write("      while accounting for  model base " + models->value + "\n");
  const facts::StrList* shown = s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.first();
  // Returning nullopt here leaves those two lines written. The dispatcher then calls
  // askables_of_rules, which appends a third line.
  if (shown == nullptr) return std::nullopt;
  return ActionResult{shown->items,
                      "Askable conditions for rule base  while accounting for  model base"};
}

// Needs only the rule-base name, not the model base. Its caption carries that name, unlike the
// fixed caption of the model-base case.
std::optional<ActionResult> askables_of_rules(Session& s) {
  const facts::Str* rules = s.store.nazwa_re.first();
  if (rules == nullptr) return std::nullopt;
  s.port.pane_write("Askable conditions for rule base   " + rules->value + "\n");
  const facts::StrList* askable = s.store.lista_warunkow_dopytywalnych.first();
  if (askable == nullptr) return std::nullopt;
  return ActionResult{askable->items, "Askable conditions for rule base  " + rules->value};
}

// Leaves the fact and disjunctive_rule tables untouched, so declared facts and disjunctions
// outlive the recreated base.
void clear_created_rule_base(Session& s) {
  kasowanie_dopytywalny(s);
  kasowanie_dopytywalnych_dla_wyswietlania(s);
  kasowanie_dregula(s);
  kasowanie_nazwy_re(s);
  kasowanie_listy_warunkow(s);
  kasowanie_listy_warunkow_i_argumentow_dopytywalnych(s);
  kasowanie_listy_wnioskow_regul(s);
}

// Keeps nazwa_re_pelna and the condition lists, but drops the facts along with the rules and
// disjunctions.
void unload_deleted_rule_base(Session& s) {
  s.store.nazwa_re.clear();
  s.store.rule.clear();
  s.store.disjunctive_rule.clear();
  s.store.fact.clear();
}

}  // namespace

// Option 2 prefers the model-base view and falls back to the rule base's own list. Options 4 and 5
// always report success through unused_result.
std::optional<ActionResult> dzialanie_w_bazie_regul(Session& s, int option) {
  switch (option) {
    case 1:
      return inspect_rule_base(s);
    case 2:
      if (auto shown = askables_with_models(s)) return shown;
      return askables_of_rules(s);
    case 4:
      clear_created_rule_base(s);
      return unused_result();
    case 5:
      unload_deleted_rule_base(s);
      return unused_result();
    default:
      return std::nullopt;
  }
}

void kasowanie_dysjunkt(Session& s) { s.store.disjunctive_rule.clear(); }

}  // namespace qorm::store
