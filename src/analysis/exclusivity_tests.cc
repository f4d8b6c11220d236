// The exclusivity tests: the choice of conclusions, the rules under test, the test and verdict.
#include "analysis/exclusivity_tests.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "analysis/clearing.h"
#include "analysis/exclusivity_verdicts.h"
#include "analysis/first_flattening.h"
#include "analysis/truth_assignments.h"
#include "dialogs/pick_dialogs.h"
#include "store/lists.h"
#include "store/number_syntax.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::analysis {
namespace {

std::string explanation(int argument, bool exact_constraints) {
  if (argument == kExclusionToOne && exact_constraints)
    return "An 'exclusive to one' test will be performed for selected conclusion.  "
           "\nThis test discovers whether always one and only one conclusion is true. ";
  if (argument == kExclusionToOne)
    return "An 'exclusive to one' test will be performed for selected conclusion. "
           "\nThis test discovers whether always one and only one conclusion is true.";
  if (argument == kExclusionToNone)
    return "An 'exclusive to one' test will be performed for selected conclusion."
           "\nThis test discovers whether always one and only one conclusion is true.";
  return "A 'non-exclusive' test will be performed for selected conclusion. "
         "\nThis test discovers whether more than one of the  conclusion may be true.";
}

// `tworz_numer_wniosek`: one item per rule, in table order: its number, two blanks, its
// conclusion.
facts::Strings tworz_numer_wniosek(Session& s) {
  facts::Strings items;
  s.store.rule.walk(
      [&](const facts::rule& r) { items.push_back(std::to_string(r.no) + "  " + r.conclusion); });
  return items;
}

// `lista_wybranych_faktow`: the items at the chosen 0-based positions, in order.
std::optional<facts::Strings> lista_wybranych_faktow(const facts::Strings& items,
                                                     const facts::Ints& positions) {
  facts::Strings chosen;
  for (int p : positions) {
    std::optional<std::string> item = store::wybierz_element_z_listy(p + 1, items);
    if (!item) return std::nullopt;
    chosen.push_back(std::move(*item));
  }
  return chosen;
}

// `wyznacz_reguly`: for each chosen item, the first rule with its leading number becomes a rule
// under test with its first flattening. False when an item leads to no rule or to a rule with no
// flattening, or when flattening spent the budget (which is then reported). A picked rule whose
// flattening cannot end (its conditions lead back to it, the external test declined) is named in
// the message window and the run ends without a verdict, as for any rule without a flattening.
bool wyznacz_reguly(Session& s, const facts::Strings& chosen) {
  struct FirstRule {
    std::size_t position;
    std::string conclusion;
  };
  std::unordered_map<int, FirstRule> first_rule;
  std::size_t position = 0;
  s.store.rule.walk([&](const facts::rule& r) {
    first_rule.try_emplace(r.no, FirstRule{position, r.conclusion});
    ++position;
  });
  verification::WorkBudget budget(s.port, verification::kExclusivityTest.name);
  FirstFlatteningRun run(s);
  for (const std::string& item : chosen) {
    const std::optional<int> no = store::integer_from_text(item.substr(0, item.find(' ')));
    const auto rule = no ? first_rule.find(*no) : first_rule.end();
    if (rule == first_rule.end()) return false;
    FirstFlattening first = first_flattening(s, rule->second.position, budget, run);
    if (first.end == verification::FlatteningEnd::kOverBudget) {
      budget.close();
      const facts::Str* rule_base = s.store.nazwa_re.first();
      verification::report_unfinished(s, verification::kExclusivityTest,
                                      rule_base == nullptr ? "" : rule_base->value, budget.stop(),
                                      false);
    }
    if (!first.conditions) return false;
    s.analysis.regula_do_testowania.add({*no, rule->second.conclusion, *first.conditions});
    s.analysis.regula_do_generowania_prawdy.add(std::move(*first.conditions));
  }
  return true;
}

// `czesc_wspolna`: the run common to the three commands; false when it ends without a verdict.
bool czesc_wspolna(Session& s) {
  kasowanie_regula_do_generowania_prawdy(s);
  kasowanie_regula_do_testowania(s);
  kasowanie_wykluczenie(s);
  kasowanie_wykluczenie_do_jednego(s);
  kasowanie_wykluczenie_do_zadnego(s);
  const facts::Strings items = tworz_numer_wniosek(s);
  s.dialogs.dane_str.clear();
  s.dialogs.dane_lista_str.clear();
  s.dialogs.tytul.clear();
  s.dialogs.dane_int.clear();
  s.dialogs.dane_lista_int.clear();
  s.dialogs.dane_str.add({"Pick conclusions tested for exclusivity!"});
  s.dialogs.dane_lista_str.add({items});
  s.dialogs.tytul.add({"Pick conclusions tested for exclusivity"});
  dialogs::dlg_wybierz_liste_faktow_Create(s);
  const facts::IntList* picked = s.dialogs.dane_lista_int.first();
  if (picked == nullptr) return false;
  const std::optional<facts::Strings> chosen = lista_wybranych_faktow(items, picked->items);
  if (!chosen || !wyznacz_reguly(s, *chosen) || !testuj(s, wyznacz_reguly_wszystkie(s)))
    return false;
  pisz_wnioski(s);
  return true;
}

}  // namespace

bool analiza_bazy_wiedzy(Session& s, int argument) {
  if (argument < kExclusionToOne || argument > kNonExclusion) return false;
  const bool exact_constraints = !s.store.nazwa_og.empty();
  if (!exact_constraints && s.store.nazwa_mo.empty()) {
    s.port.note("Attention!",
                "To run an 'exclusive to one' test, the constraint base and/or model base"
                "\ncorresponding to the loaded rule base  has to be loaded. "
                "\nLoad the necessary constraint and/or model base");
    return false;
  }
  if (s.store.nazwa_re.empty()) return false;
  const int option = argument - 1;
  s.analysis.opcja.add({option});
  if (argument == kExclusionToOne)
    s.port.pane_write(
        " An 'exclusive to one' test will be performed for selected conclusion. \n"
        " This test discovers whether always one and only one conclusion is true. \n");
  s.port.note("Attention!", explanation(argument, exact_constraints));
  const bool verdict = czesc_wspolna(s);
  s.analysis.opcja.remove_all([&](const Opcja& o) { return o.test == option; });
  return verdict;
}

}  // namespace qorm::analysis
