// The candidate hypotheses of a backward consultation.
#include "backward/hypothesis_candidates.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "store/lists.h"
#include "store/model_lists.h"

namespace qorm::backward {
namespace {

using From = HypothesisOffer::From;

const facts::Strings* recorded(const FactTable<facts::StrList>& table) {
  const facts::StrList* list = table.first();
  return list == nullptr ? nullptr : &list->items;
}

const facts::Strings* offered_names(const Session& s) {
  const HypothesisOffer& o = s.backward.offer;
  return o.from == From::kComputed ? &o.computed : recorded(s.store.lista_wnioskow_regul);
}

// `positions` of `names` in the order of the names. std::string compares its bytes as unsigned
// char, which is the order wanted; equal names are identical, so which of them comes first
// cannot be seen.
std::vector<std::uint32_t> sorted(const facts::Strings& names,
                                  std::vector<std::uint32_t> positions) {
  std::sort(positions.begin(), positions.end(),
            [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
  return positions;
}

std::vector<std::uint32_t> all_positions(std::size_t n) {
  std::vector<std::uint32_t> positions(n);
  std::iota(positions.begin(), positions.end(), std::uint32_t{0});
  return positions;
}

// Without a model base: the recorded conclusions, for a narrow-sense hypothesis less the recorded
// conditions (stripped of their leading "n"). The order is kept while the rule table, from which
// both lists are derived, is unchanged.
bool offer_recorded(Session& s, bool narrow) {
  const facts::Strings* conclusions = recorded(s.store.lista_wnioskow_regul);
  const facts::Strings* conditions = recorded(s.store.lista_warunkow);
  if (conclusions == nullptr || (narrow && conditions == nullptr)) return false;
  HypothesisOffer& o = s.backward.offer;
  const std::uint64_t rule_changes = s.store.rule.changes();
  const std::size_t condition_count = narrow ? conditions->size() : 0;
  if (o.kept && o.narrow == narrow && o.rule_changes == rule_changes &&
      o.conclusions == conclusions->size() && o.conditions == condition_count)
    return true;
  std::vector<std::uint32_t> positions;
  if (narrow) {
    const std::unordered_set<std::string_view> drop(conditions->begin(), conditions->end());
    for (std::uint32_t i = 0; i < conclusions->size(); ++i)
      if (drop.count((*conclusions)[i]) == 0) positions.push_back(i);
  } else {
    positions = all_positions(conclusions->size());
  }
  o = HypothesisOffer{.from = From::kRecordedConclusions,
                      .computed = {},
                      .order = sorted(*conclusions, std::move(positions)),
                      .kept = true,
                      .narrow = narrow,
                      .rule_changes = rule_changes,
                      .conclusions = conclusions->size(),
                      .conditions = condition_count};
  return true;
}

// With a model base the conditions are subtracted as written, so that a conclusion which rules
// use only negated stays a candidate. The model conclusions are computed and recorded anew.
bool offer_computed(Session& s, bool narrow) {
  std::optional<facts::Strings> names = wyznacz_liste_wnioskow_regul_i_modeli(s);
  if (!names) return false;
  if (narrow) names = store::roznica_zbiorow(*names, wyznacz_liste_warunkow(s));
  std::vector<std::uint32_t> order = sorted(*names, all_positions(names->size()));
  s.backward.offer = HypothesisOffer{
      .from = From::kComputed, .computed = std::move(*names), .order = std::move(order)};
  return true;
}

}  // namespace

facts::Strings wyznacz_liste_warunkow(Session& s) {
  std::vector<facts::Strings> lists;
  s.store.rule.walk([&](const facts::rule& r) { lists.push_back(r.conditions); });
  return store::redukuj(store::usuniecie_list_wewnetrznych(lists));
}

std::optional<facts::Strings> wyznacz_liste_wnioskow_regul_i_modeli(Session& s) {
  const facts::Strings* rule_conclusions = recorded(s.store.lista_wnioskow_regul);
  if (rule_conclusions == nullptr) return std::nullopt;
  store::wyznacz_i_pamietaj_wnioski_modeli(s);
  return store::dolacz(*rule_conclusions, *recorded(s.store.lista_wnioskow_modeli));
}

std::optional<facts::Strings> candidate_hypotheses(Session& s, bool narrow) {
  const bool model_base = !s.store.nazwa_mo.empty();
  if (!(model_base ? offer_computed(s, narrow) : offer_recorded(s, narrow))) {
    s.backward.offer = {};
    return std::nullopt;
  }
  const facts::Strings& names = *offered_names(s);
  facts::Strings texts;
  texts.reserve(s.backward.offer.order.size());
  for (const std::uint32_t i : s.backward.offer.order) texts.push_back(names[i]);
  return texts;
}

std::optional<std::string> offered_hypothesis(const Session& s, int position) {
  const std::vector<std::uint32_t>& order = s.backward.offer.order;
  const facts::Strings* names = offered_names(s);
  if (names == nullptr || position < 1 || static_cast<std::size_t>(position) > order.size())
    return std::nullopt;
  const std::uint32_t i = order[static_cast<std::size_t>(position) - 1];
  if (i >= names->size()) return std::nullopt;
  return (*names)[i];
}

}  // namespace qorm::backward
