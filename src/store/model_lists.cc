// The model-derived lists and the askable arguments, with the test of known arguments.
#include "store/model_lists.h"

#include <algorithm>

#include "store/askable_conditions.h"
#include "store/derived_list.h"
#include "store/list_text.h"
#include "store/lists.h"
#include "store/model_base.h"
#include "store/model_views.h"
#include "store/numeric_names.h"

namespace qorm::store {

namespace {

// Runs a view to its end, reduces the answers to one of each, and stores them with store_list in
// place of the list before.
void store_view(FactTable<facts::StrList>& table, bool (*view)(Session&, const NameVisitor&),
                Session& s) {
  store_list(table, redukuj(all_answers(view, s)));
}

// Any name whose first character is 'n' counts, so "nitrogen" is dropped just as "nwet" is.
bool is_negated(const std::string& name) { return !name.empty() && name.front() == 'n'; }

void append(facts::Strings& to, const facts::Strings& names) {
  to.insert(to.end(), names.begin(), names.end());
}

// The names one model kind uses, in the order gathered, reduced to possible variables: repeats,
// numeric constants, "No condition" and negated names removed.
facts::Strings variables_of(const facts::Strings& gathered) {
  // Repeats are removed before the filter, so the last occurrence of each name decides where it
  // stands.
  facts::Strings names = redukuj(gathered);
  std::erase_if(names, [](const std::string& n) {
    return is_numeric_constant(n) || n == "No condition" || is_negated(n);
  });
  return names;
}

// The variables and the results of every model, kind after kind.
struct ModelNames {
  facts::Strings variables;
  facts::Strings results;
};

// Each kind gathers its names field by field over all its models and is reduced on its own, so a
// name used by two kinds can stand twice in variables. Operations are not checked, so a relational
// basic model's Arg1 and Arg2 count as variables and its conclusion counts as a result.
ModelNames model_names(Tables& t) {
  ModelNames all;
  facts::Strings used;
  t.model_b.walk([&](const facts::model_b& m) { used.push_back(m.arg1); });
  t.model_b.walk([&](const facts::model_b& m) { used.push_back(m.arg2); });
  t.model_b.walk([&](const facts::model_b& m) { used.push_back(m.go_ahead); });
  t.model_b.walk([&](const facts::model_b& m) { all.results.push_back(m.result); });
  append(all.variables, variables_of(used));

  // Without the clear, the names of the earlier kinds would be gathered again along with this
  // kind's.
  used.clear();
  t.model_e.walk([&](const facts::model_e& m) { used.push_back(m.go_ahead); });
  t.model_e.walk([&](const facts::model_e& m) { append(used, m.args); });
  t.model_e.walk([&](const facts::model_e& m) { all.results.push_back(m.result); });
  append(all.variables, variables_of(used));

  used.clear();
  t.model_lin.walk([&](const facts::model_lin& m) { used.push_back(m.go_ahead); });
  t.model_lin.walk([&](const facts::model_lin& m) { append(used, m.coefficients); });
  t.model_lin.walk([&](const facts::model_lin& m) { append(used, m.variables); });
  t.model_lin.walk([&](const facts::model_lin& m) { all.results.push_back(m.result); });
  append(all.variables, variables_of(used));

  used.clear();
  t.model_poly.walk([&](const facts::model_poly& m) { used.push_back(m.go_ahead); });
  t.model_poly.walk([&](const facts::model_poly& m) { used.push_back(m.variable); });
  t.model_poly.walk([&](const facts::model_poly& m) { append(used, m.coefficients); });
  t.model_poly.walk([&](const facts::model_poly& m) { all.results.push_back(m.result); });
  append(all.variables, variables_of(used));
  return all;
}

}  // namespace

void wyznacz_i_pamietaj_argumenty_modeli(Session& s) {
  store_view(s.store.lista_argumentow_modeli, model_argumenty, s);
}
void wyznacz_i_pamietaj_wnioski_modeli(Session& s) {
  // The model conclusions must be stored before redukuj_warunki_dopytywalne runs, because it
  // subtracts them.
  store_view(s.store.lista_wnioskow_modeli, model_relacyjny, s);
}
void wyznacz_i_pamietaj_warunki_stosowania_modeli(Session& s) {
  store_view(s.store.lista_warunkow_stosowania, model_wszelaki, s);
}
void wyznacz_i_pamietaj_wyniki_modeli(Session& s) {
  store_view(s.store.lista_wynikow_modeli, model_arytmetyczny, s);
}

bool redukuj_warunki_dopytywalne(Session& s) {
  const facts::StrList* askable = s.store.lista_warunkow_dopytywalnych.first();
  // Fails, storing nothing, until the rule base's askable conditions have been stored.
  if (askable == nullptr) return false;
  facts::Strings shown = askable->items;
  // Without a stored list of model conclusions the display list is the askable conditions
  // unchanged; with one, {"cold", "damp", "hot"} less {"hot"} gives {"cold", "damp"}.
  if (const facts::StrList* concluded = s.store.lista_wnioskow_modeli.first())
    shown = roznica_zbiorow(shown, concluded->items);
  store_list(s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania, std::move(shown));
  return true;
}

bool wyznacz_dopytywalne_zmienne(Session& s) {
  if (s.store.nazwa_re.empty()) return false;
  // Only reads, so working out the names before the check below leaves nothing changed when it
  // fails.
  const ModelNames names = model_names(s.store);
  const facts::StrList* rule_conclusions = s.store.lista_wnioskow_regul.first();
  if (rule_conclusions == nullptr) return false;
  // Variables less results, then less rule conclusions. "force", used as one model's Arg1 and
  // another's result, goes here; a rule conclusion "dead" among extended arguments goes on the
  // next line.
  facts::Strings arguments = roznica_zbiorow(redukuj(names.variables), redukuj(names.results));
  arguments = roznica_zbiorow(arguments, rule_conclusions->items);
  std::erase_if(arguments, is_negated);
  store_list(s.store.lista_argumentow_dopytywalnych, sortuj(arguments));
  return true;
}

bool wyznacz_warunki_i_argumenty_dopytywalne(Session& s) {
  const facts::StrList* arguments = s.store.lista_argumentow_dopytywalnych.first();
  const facts::StrList* shown = s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.first();
  // If either list is missing, this fails and leaves the joint list as it was.
  if (arguments == nullptr || shown == nullptr) return false;
  // The lists are joined, reduced and sorted, so a name such as "damp" that is both an askable
  // argument and a display condition stands once.
  store_list(s.store.lista_warunkow_i_argumentow_dopytywalnych,
             sortuj(redukuj(dolacz(arguments->items, shown->items))));
  return true;
}

bool testowanie_dopytywalnosci_argumentow(Session& s) {
  if (s.store.nazwa_mo.empty()) return true;
  facts::Strings known;
  // Every declaration is gathered, repeats included, so a name declared twice is reported twice.
  s.store.argument_known.walk([&](const facts::argument_known& a) { known.push_back(a.name); });
  const facts::StrList* askable = s.store.lista_argumentow_dopytywalnych.first();
  if (askable == nullptr) return true;
  // Known less askable keeps the known list's order and repeats. Known {"area", "pressure",
  // "nowhere", "pressure"} with "area" askable leaves {"pressure", "nowhere", "pressure"}.
  const facts::Strings faulty = roznica_zbiorow(known, askable->items);
  if (faulty.empty()) return true;

  s.port.pane_write("Non-askable arguments declared as 'known_arguments()'.\n");
  s.port.pane_write("The following arguments are non- askable: \n");
  pisz_liste(s, faulty);
  s.port.pane_write("Proceed to the option 'Model Base/'Model Base Editing',\n");
  s.port.pane_write("load the faulty base and remove the faults.");
  s.port.note("Non-askable arguments declared as 'known_arguments()",
              "The following non-askable arguments declared as 'known_arguments()'\n" +
                  list_text(faulty) +
                  "\nProceed to the option 'Model Base/'Model Base Editing',\n"
                  "load the faulty bases and remove the faults");
  // Unloading removes the models, their known arguments and the base name; the derived lists, the
  // rule base and m_fact stay.
  unload_model_base(s);
  return false;
}

}  // namespace qorm::store
