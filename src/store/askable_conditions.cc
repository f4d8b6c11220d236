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

// The lists of wyznacz_warunki_dopytywalne on numbers: the conditions ("n" removed) and the
// conclusions, each without repeats, and whether each name is an askable condition.
struct AskableNumbers {
  Numbers all_conditions;
  Numbers all_conclusions;
  std::vector<bool> askable;
};

AskableNumbers askable_numbers(const RuleNames& x) {
  AskableNumbers a;
  a.all_conditions = last_occurrences(x.names(), [&](auto visit) {
    for (std::size_t r = x.rules(); r-- > 0;) {
      const auto conditions = x.conditions_of(r);
      for (auto c = conditions.rbegin(); c != conditions.rend(); ++c) visit(x.without_n[*c]);
    }
  });
  a.all_conclusions = last_occurrences(x.names(), [&](auto visit) {
    for (auto k = x.conclusion.rbegin(); k != x.conclusion.rend(); ++k) visit(*k);
  });
  std::vector<bool> concluded(x.names());
  for (const std::uint32_t k : a.all_conclusions) concluded[k] = true;
  const std::uint32_t no_condition = x.find("No condition");
  a.askable.assign(x.names(), false);
  for (const std::uint32_t c : a.all_conditions)
    if (!concluded[c] && c != no_condition) a.askable[c] = true;
  return a;
}

// Stores the list of the texts of `numbers`, unless the table holds that very list already (a
// load works the lists out twice from the same rules).
void store_texts(FactTable<facts::StrList>& table, const RuleNames& x, const Numbers& numbers) {
  const facts::StrList* stored = table.first();
  if (stored != nullptr && table.size() == 1 &&
      std::equal(stored->items.begin(), stored->items.end(), numbers.begin(), numbers.end(),
                 [&](const std::string& text, std::uint32_t n) { return text == x.name(n); }))
    return;
  store_list(table, texts(x, numbers));
}

// The name of a declared fact as the askable test takes it: without a leading "n".
std::string_view without_n(std::string_view name) {
  return !name.empty() && name.front() == 'n' ? name.substr(1) : name;
}

void store_rule_lists(Session& s, const RuleNames& x, const AskableNumbers& a) {
  store_texts(s.store.lista_warunkow, x, a.all_conditions);
  store_texts(s.store.lista_wnioskow_regul, x, a.all_conclusions);
}

}  // namespace

facts::Strings wyznacz_warunki_dopytywalne(Session& s) {
  const std::shared_ptr<const RuleNames> index = rule_names(s);
  const RuleNames& x = *index;
  const AskableNumbers a = askable_numbers(x);
  facts::Strings askable;
  for (const std::uint32_t c : a.all_conditions)
    if (a.askable[c]) askable.emplace_back(x.name(c));
  store_rule_lists(s, x, a);
  return askable;
}

bool testowanie_dopytywalnosci_faktow(Session& s) {
  // As the declared facts without their "n" less the askable conditions, worked out on numbers;
  // the lists of the rules are stored again as wyznacz_warunki_dopytywalne stores them.
  const std::shared_ptr<const RuleNames> index = rule_names(s);
  const RuleNames& x = *index;
  const AskableNumbers a = askable_numbers(x);
  store_rule_lists(s, x, a);
  facts::Strings faulty;
  s.store.fact.walk([&](const facts::fact& f) {
    const std::string_view name = without_n(f.name);
    const std::uint32_t n = x.find(name);
    if (n == RuleNames::kNone || !a.askable[n]) faulty.emplace_back(name);
  });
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

DeclaredFactTest::DeclaredFactTest(Session& s)
    : index_(rule_names(s)), askable_(askable_numbers(*index_).askable) {}

bool DeclaredFactTest::named_by_rules(std::string_view name) const {
  return index_->find(name) != RuleNames::kNone;
}

bool DeclaredFactTest::not_askable(std::string_view name) const {
  if (without_n(name) == "No condition") return true;
  const std::uint32_t n = index_->find(without_n(name));
  return n != RuleNames::kNone && !askable_[n];
}

void pisz_liste(Session& s, const facts::Strings& names) {
  for (const std::string& name : names) {
    pisz(s, "   " + name);
    piszcr(s);
  }
}

}  // namespace qorm::store
