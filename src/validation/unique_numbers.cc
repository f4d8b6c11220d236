// The unique-number tests of the rule, model, constraint and advice bases.
#include "validation/unique_numbers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/rule_names.h"
#include "validation/unique_numbers_report.h"

namespace qorm::validation {
namespace {

// The first number of `numbers` for which `count` says it occurs at least twice.
template <class Count>
std::optional<int> first_with_two(const facts::Ints& numbers, Count count) {
  for (int n : numbers)
    if (count(n) > 1) return n;
  return std::nullopt;
}

// The numbers of a table of rules, models, constraints or attachments, in table order.
template <class Table>
facts::Ints numbers_of(Table& table) {
  facts::Ints numbers;
  numbers.reserve(table.size());
  table.walk([&](const auto& row) { numbers.push_back(row.no); });
  return numbers;
}

template <class Table>
void collect_model_numbers(Session& s, Table& table) {
  if (!table.empty()) s.validation.numery_modeli.add({numbers_of(table)});
}

// The steps that every test of the family shares, once its numbers are collected.
bool test_numbers(Session& s, const char* kind, const facts::Ints& numbers) {
  s.validation.testowanie.add({kind});
  if (wszystkie_rozne(s, numbers)) return true;
  s.validation.rozne_numery.add({kind});
  return false;
}

}  // namespace

// Numbers are mostly 1 to the length of the list, so they are counted in an array over their
// range; numbers spread wider are sorted instead.
std::optional<int> first_repeated(const facts::Ints& numbers) {
  if (numbers.empty()) return std::nullopt;
  const std::int64_t low = *std::min_element(numbers.begin(), numbers.end());
  const std::int64_t high = *std::max_element(numbers.begin(), numbers.end());
  if (high - low < 4 * static_cast<std::int64_t>(numbers.size()) + 64) {
    std::vector<std::uint8_t> counts(static_cast<std::size_t>(high - low + 1));
    const auto count_of = [&](int n) -> std::uint8_t& {
      return counts[static_cast<std::size_t>(n - low)];
    };
    for (int n : numbers)
      if (count_of(n) < 2) ++count_of(n);
    return first_with_two(numbers, count_of);
  }
  facts::Ints sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  return first_with_two(numbers, [&](int n) {
    const auto [from, to] = std::equal_range(sorted.begin(), sorted.end(), n);
    return to - from;
  });
}

bool wszystkie_rozne(Session& s, const facts::Ints& numbers) {
  const std::optional<int> repeated = first_repeated(numbers);
  if (!repeated) return true;
  const facts::Str* kind = s.validation.testowanie.first();
  if (kind != nullptr && write_duplicate_report(s, kind->value, *repeated))
    kasowanie_testowania_numerow(s);
  return false;
}

bool testuj_numery_regul(Session& s) {
  kasowanie_testowania_numerow(s);
  // The numbers as the rules were numbered: the checks after this one read the same index.
  return test_numbers(s, kRuleBaseKind, store::rule_names(s)->rule_no);
}

bool testuj_numery_modeli(Session& s) {
  kasowanie_testowania_numerow(s);
  numery_modeli_elementarnych(s);
  numery_modeli_rozwinietych(s);
  numery_modeli_liniowych(s);
  numery_modeli_wielomianowych(s);
  facts::Ints numbers;
  s.validation.numery_modeli.walk([&](const numery_modeli& record) {
    numbers.insert(numbers.end(), record.numbers.begin(), record.numbers.end());
  });
  return test_numbers(s, kModelBaseKind, numbers);
}

bool testuj_numery_ograniczen_dokladnych(Session& s) {
  kasowanie_testowania_numerow(s);
  return test_numbers(s, kConstraintBaseKind, numbers_of(s.store.constraint));
}

bool testuj_numery_ograniczen_niepewnych(Session& s) {
  kasowanie_testowania_numerow(s);
  return test_numbers(s, kUncertainConstraintBaseKind, numbers_of(s.store.constraint_u));
}

bool testuj_numery_rad(Session& s) {
  kasowanie_testowania_numerow(s);
  return test_numbers(s, kAdviceBaseKind, numbers_of(s.store.advice));
}

void numery_modeli_elementarnych(Session& s) { collect_model_numbers(s, s.store.model_b); }
void numery_modeli_rozwinietych(Session& s) { collect_model_numbers(s, s.store.model_e); }
void numery_modeli_liniowych(Session& s) { collect_model_numbers(s, s.store.model_lin); }
void numery_modeli_wielomianowych(Session& s) { collect_model_numbers(s, s.store.model_poly); }

bool numbers_repeated(const Session& s) { return !s.validation.rozne_numery.empty(); }

void kasowanie_testowania_numerow(Session& s) { s.validation.testowanie.clear(); }
void kasowanie_rozne_numery(Session& s) { s.validation.rozne_numery.clear(); }
void kasowanie_numery_modeli(Session& s) { s.validation.numery_modeli.clear(); }

void clear_repeated_numbers_of(Session& s, const char* kind) {
  s.validation.rozne_numery.remove_all([&](const facts::Str& mark) { return mark.value == kind; });
}

}  // namespace qorm::validation
