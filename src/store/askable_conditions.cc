// Askable conditions: conditions no rule concludes, and the declared facts that must be among them.
#include "store/askable_conditions.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "store/derived_list.h"
#include "store/fact_file.h"
#include "store/list_text.h"
#include "store/lists.h"
#include "store/report.h"
#include "store/rule_base.h"
#include "store/rule_names.h"

namespace qorm::store {

facts::Strings usun_negacje(const facts::Strings& names) {
  facts::Strings out;
  out.reserve(names.size());
  for (const std::string& name : names)
    out.push_back(!name.empty() && name.front() == 'n' ? name.substr(1) : name);
  return out;
}

namespace {

using Numbers = std::vector<std::uint32_t>;

// The distinct numbers of `occurrences`, each where it occurs last, as `redukuj` gives them.
template <class Occurrences>
Numbers last_occurrences(std::size_t names, Occurrences&& occurrences_backwards) {
  std::vector<bool> seen(names);
  Numbers reduced;
  occurrences_backwards([&](std::uint32_t n) {
    if (!seen[n]) {
      seen[n] = true;
      reduced.push_back(n);
    }
  });
  std::reverse(reduced.begin(), reduced.end());
  return reduced;
}

facts::Strings texts(const RuleNames& x, const Numbers& numbers) {
  facts::Strings out;
  out.reserve(numbers.size());
  for (const std::uint32_t n : numbers) out.emplace_back(x.name(n));
  return out;
}

}  // namespace

facts::Strings wyznacz_warunki_dopytywalne(Session& s) {
  const std::shared_ptr<const RuleNames> index = rule_names(s);
  const RuleNames& x = *index;
  const Numbers all_conditions = last_occurrences(x.names(), [&](auto visit) {
    for (std::size_t r = x.rules(); r-- > 0;) {
      const auto conditions = x.conditions_of(r);
      for (auto c = conditions.rbegin(); c != conditions.rend(); ++c) visit(x.without_n[*c]);
    }
  });
  const Numbers all_conclusions = last_occurrences(x.names(), [&](auto visit) {
    for (auto k = x.conclusion.rbegin(); k != x.conclusion.rend(); ++k) visit(*k);
  });
  std::vector<bool> concluded(x.names());
  for (const std::uint32_t k : all_conclusions) concluded[k] = true;
  const std::uint32_t no_condition = x.find("No condition");
  facts::Strings askable;
  for (const std::uint32_t c : all_conditions)
    if (!concluded[c] && c != no_condition) askable.emplace_back(x.name(c));
  store_list(s.store.lista_warunkow, texts(x, all_conditions));
  store_list(s.store.lista_wnioskow_regul, texts(x, all_conclusions));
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
