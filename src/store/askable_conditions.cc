// Askable conditions: conditions no rule concludes, and the declared facts that must be among them.
#include "store/askable_conditions.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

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

namespace {

// The names without repetitions, each where it occurs last, as `redukuj` gives them; views into
// the rules, which a large base has hundreds of thousands of, so that nothing is copied twice.
std::vector<std::string_view> last_occurrences(const std::vector<std::string_view>& names) {
  std::unordered_set<std::string_view> later;
  later.reserve(names.size());
  std::vector<std::string_view> reduced;
  for (auto it = names.rbegin(); it != names.rend(); ++it)
    if (later.insert(*it).second) reduced.push_back(*it);
  std::reverse(reduced.begin(), reduced.end());
  return reduced;
}

facts::Strings copies(const std::vector<std::string_view>& names) {
  return facts::Strings(names.begin(), names.end());
}

}  // namespace

facts::Strings wyznacz_warunki_dopytywalne(Session& s) {
  std::vector<std::string_view> conditions;
  std::vector<std::string_view> conclusions;
  s.store.rule.walk([&](const facts::rule& r) {
    for (const std::string& c : r.conditions)
      conditions.push_back(!c.empty() && c.front() == 'n' ? std::string_view(c).substr(1) : c);
    conclusions.push_back(r.conclusion);
  });
  const std::vector<std::string_view> all_conditions = last_occurrences(conditions);
  const std::vector<std::string_view> all_conclusions = last_occurrences(conclusions);
  const std::unordered_set<std::string_view> concluded(all_conclusions.begin(),
                                                       all_conclusions.end());
  facts::Strings askable;
  for (std::string_view c : all_conditions)
    if (concluded.count(c) == 0 && c != "No condition") askable.emplace_back(c);
  store_list(s.store.lista_warunkow, copies(all_conditions));
  store_list(s.store.lista_wnioskow_regul, copies(all_conclusions));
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
