// The rule groups of a loaded rule base: the pending rules of each conclusion.
#include "store/rule_groups.h"

#include <cstdint>
#include <vector>

#include "store/rule_names.h"

namespace qorm::store {
namespace {

BuiltFrom sources(const Session& s) {
  return {.rules = s.store.rule.changes(), .declarations = s.store.disjunctive_rule.changes()};
}

// Passes over the numbered rules, so that a large rule base is grouped in linear time.
void build(Session& s, PendingLists& table, bool disjunctive) {
  if (table.put_back(sources(s))) return;
  const bool fresh = table.empty();
  const std::shared_ptr<const RuleNames> index = rule_names(s);
  const RuleNames& x = *index;
  // Only rows added to a table holding nothing, not even removed rows, can be marked as built;
  // their conclusions are then found by their numbers in the rule names too.
  if (fresh) {
    table.clear();
    table.number_by(index);
  }
  // Per name: whether it is declared disjunctive.
  std::vector<bool> declared(x.names());
  s.store.disjunctive_rule.walk([&](const facts::disjunctive_rule& d) {
    if (const std::uint32_t k = x.find(d.conclusion); k != RuleNames::kNone) declared[k] = true;
  });
  constexpr std::uint32_t kUnseen = RuleNames::kNone;
  constexpr std::uint32_t kListed = RuleNames::kNone - 1;
  // First the group of each conclusion, in order of its first rule, and its size; then the rules.
  std::vector<std::uint32_t> group(x.names(), kUnseen);
  std::vector<std::uint32_t> first_rule;
  std::vector<std::uint32_t> sizes;
  for (std::size_t r = 0; r < x.rules(); ++r) {
    const std::uint32_t k = x.conclusion[r];
    if (declared[k] != disjunctive || group[k] == kListed) continue;
    if (group[k] == kUnseen) {
      if (!fresh && table.first_with(x.name(k)) != nullptr) {
        group[k] = kListed;
        continue;
      }
      group[k] = static_cast<std::uint32_t>(sizes.size());
      first_rule.push_back(static_cast<std::uint32_t>(r));
      sizes.push_back(0);
    }
    ++sizes[group[k]];
  }
  std::vector<facts::Ints> numbers(sizes.size());
  for (std::size_t g = 0; g < sizes.size(); ++g) numbers[g].reserve(sizes[g]);
  for (std::size_t r = 0; r < x.rules(); ++r) {
    const std::uint32_t g = group[x.conclusion[r]];
    if (g < sizes.size()) numbers[g].push_back(x.rule_no[r]);
  }
  const bool numbered = table.numbered_by() == &x;
  if (!numbered) table.reserve(table.size() + sizes.size());
  for (std::size_t g = 0; g < sizes.size(); ++g) {
    const std::uint32_t k = x.conclusion[first_rule[g]];
    facts::pending_list row{.conclusion = std::string(x.name(k)),
                            .rule_numbers = std::move(numbers[g])};
    if (numbered)
      table.add(std::move(row), k);
    else
      table.add(std::move(row));
  }
  if (fresh) table.mark_as_built(sources(s));
}

// The index depends on the rule table alone: every consultation's start asks for it again, and it
// is rebuilt only when the rules have changed since.
void index_rules_by_condition(Session& s) {
  std::shared_ptr<const RuleNames> index = rule_names(s);
  if (s.store.rules_by_condition && s.store.rules_by_condition->index == index) return;
  auto by_condition = std::make_shared<RulesByCondition>();
  const RuleNames& x = *index;
  // Counted first, then each rule written at the next free place of each of its conditions.
  std::vector<std::uint32_t>& start = by_condition->start;
  start.assign(x.names() + 1, 0);
  for (const std::uint32_t c : x.conditions) ++start[c + 1];
  for (std::size_t n = 0; n < x.names(); ++n) start[n + 1] += start[n];
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  by_condition->rules.resize(x.conditions.size());
  for (std::size_t r = 0; r < x.rules(); ++r)
    for (const std::uint32_t c : x.conditions_of(r)) by_condition->rules[next[c]++] = x.rule_no[r];
  by_condition->index = std::move(index);
  s.store.rules_by_condition = std::move(by_condition);
}

}  // namespace

void tworz_listy_numerow_regul_kumulatywnych(Session& s) {
  build(s, s.store.lista_numerow_regul_kumulatywnych, false);
  index_rules_by_condition(s);
}

void tworz_listy_numerow_regul_dysjunktywnych(Session& s) {
  build(s, s.store.lista_numerow_regul_dysjunktywnych, true);
}

std::span<const int> rules_with_condition(const Session& s, const std::string& condition) {
  const RulesByCondition* by_condition = s.store.rules_by_condition.get();
  if (by_condition == nullptr) return {};
  const std::uint32_t c = by_condition->index->find(condition);
  if (c == RuleNames::kNone) return {};
  const std::vector<int>& rules = by_condition->rules;
  return {rules.data() + by_condition->start[c], rules.data() + by_condition->start[c + 1]};
}

void kasowanie_lista_numerow_regul_kumulatywnych(Session& s) {
  s.store.lista_numerow_regul_kumulatywnych.set_aside();
}
void kasowanie_lista_numerow_regul_dysjunktywnych(Session& s) {
  s.store.lista_numerow_regul_dysjunktywnych.set_aside();
}

}  // namespace qorm::store
