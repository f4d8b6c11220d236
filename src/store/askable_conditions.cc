// Askable conditions: conditions no rule concludes, and the declared facts that must be among them.
#include "store/askable_conditions.h"

#include "store/derived_list.h"
#include "store/fact_file.h"
#include "store/list_text.h"
#include "store/lists.h"
#include "store/report.h"
#include "store/rule_base.h"

namespace qorm::store {

facts::Strings usun_negacje(const facts::Strings& names) {
  facts::Strings out;
  out.reserve(names.size());
  for (const std::string& name : names)
    out.push_back(!name.empty() && name.front() == 'n' ? name.substr(1) : name);
  return out;
}

facts::Strings wyznacz_warunki_dopytywalne(Session& s) {
  facts::Strings conditions;
  facts::Strings conclusions;
  s.store.rule.walk([&](const facts::rule& r) {
    conditions.insert(conditions.end(), r.conditions.begin(), r.conditions.end());
    conclusions.push_back(r.conclusion);
  });
  facts::Strings all_conditions = redukuj(usun_negacje(conditions));
  facts::Strings all_conclusions = redukuj(conclusions);
  facts::Strings askable = usun("No condition", roznica_zbiorow(all_conditions, all_conclusions));
  store_list(s.store.lista_warunkow, std::move(all_conditions));
  store_list(s.store.lista_wnioskow_regul, std::move(all_conclusions));
  return askable;
}

bool testowanie_dopytywalnosci_faktow(Session& s) {
  facts::Strings declared;
  s.store.fact.walk([&](const facts::fact& f) { declared.push_back(f.name); });
  const facts::Strings faulty =
      roznica_zbiorow(usun_negacje(declared), wyznacz_warunki_dopytywalne(s));
  if (faulty.empty()) return true;

  s.port.pane_write("Faulty facts in rule base.\n");
  s.port.pane_write("Following declared facts are not askable conditions: \n");
  pisz_liste(s, faulty);
  s.port.pane_write(" Proceed to the 'Main Menu' options:\n");
  s.port.pane_write("\n");
  s.port.pane_write(" 'Rule Base Activities', enter the option 'Rule Base Editing'\n");
  s.port.pane_write(" load the faulty base and remove facts that are not askable conditions.");
  s.port.note("Faulty facts in rule base",
              "Faulty facts in rule base.\nFollowing declared facts are not askable "
              "conditions\n   " +
                  list_text(faulty) +
                  "\nProceed to the  option  'Exact Rule Base', enter  'Rule Base Editing',"
                  "\nload the faulty base and remove facts that are not askable conditions. ");
  kasowanie_fakt(s);
  kasowanie_dregula(s);
  kasowanie_nazwy_re(s);
  return false;
}

void pisz_liste(Session& s, const facts::Strings& names) {
  for (const std::string& name : names) {
    pisz(s, "   " + name);
    piszcr(s);
  }
}

}  // namespace qorm::store
