// The truth-assignment test over the flattened rules under test.
#include "analysis/truth_assignments.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace qorm::analysis {
namespace {

// Marks by condition number: the flattenings are long (a chain of N rules holds N²/2 names in
// all), so each condition is looked up by its number alone.
using Marks = std::vector<char>;

// The conditions that some exclusion list holds: an `exclusive_models` list or a constraint.
struct ExclusionLists {
  Marks listed;
  bool constraints_exist = false;
};

ExclusionLists exclusion_lists(Session& s) {
  const ConditionNames& names = s.analysis.names;
  ExclusionLists lists{.listed = Marks(names.size(), 0)};
  const auto mark = [&](const facts::Strings& conditions) {
    for (const std::string& c : conditions)
      if (const ConditionId id = names.find(c); id >= 0)
        lists.listed[static_cast<std::size_t>(id)] = 1;
  };
  s.store.exclusive_models.walk([&](const facts::exclusive_models& e) { mark(e.conditions); });
  s.store.constraint.walk([&](const facts::constraint& c) {
    mark(c.conditions);
    lists.constraints_exist = true;
  });
  return lists;
}

// The flag of the running option and the counts of holding rules that refute its exclusion.
struct Criterion {
  FactTable<facts::Str>* flag = nullptr;
  bool (*refutes)(std::size_t count) = nullptr;
};

Criterion criterion_of_option(Session& s) {
  const Opcja* option = s.analysis.opcja.first();
  if (option == nullptr) return {};
  const auto not_one = [](std::size_t count) { return count != 1; };
  switch (option->test) {
    case 1:
      return {&s.analysis.wykluczenie_do_jednego, not_one};
    case 2:
      return {&s.analysis.wykluczenie_do_zadnego, not_one};
    case 3:
      return {&s.analysis.wykluczenie, [](std::size_t count) { return count >= 2; }};
    default:
      return {};
  }
}

// The rules under test by number: a number holds when the conditions of any of its facts hold,
// and then counts once for each of its facts.
struct Numbered {
  std::vector<const std::vector<ConditionId>*> alternatives;
  std::size_t facts = 0;
};

std::vector<Numbered> by_number(const std::vector<RegulaDoTestowania>& rules) {
  std::vector<Numbered> numbered;
  std::unordered_map<int, std::size_t> position;
  for (const RegulaDoTestowania& r : rules) {
    const auto [it, added] = position.try_emplace(r.no, numbered.size());
    if (added) numbered.emplace_back();
    Numbered& n = numbered[it->second];
    n.alternatives.push_back(r.conditions.get());
    ++n.facts;
  }
  return numbered;
}

bool all_hold(const std::vector<ConditionId>& conditions, const Marks& truth) {
  return std::all_of(conditions.begin(), conditions.end(),
                     [&](ConditionId c) { return truth[static_cast<std::size_t>(c)] != 0; });
}

// How many facts hold under `truth`, counted only as far as 2: the criteria tell 0, 1 and more.
std::size_t holding(const std::vector<Numbered>& numbered, const Marks& truth) {
  std::size_t count = 0;
  for (const Numbered& n : numbered) {
    if (std::any_of(n.alternatives.begin(), n.alternatives.end(),
                    [&](const std::vector<ConditionId>* c) { return all_hold(*c, truth); }))
      count += n.facts;
    if (count >= 2) break;
  }
  return count;
}

}  // namespace

std::vector<ConditionIds> wyznacz_reguly_wszystkie(const Session& s) {
  return s.analysis.regula_do_generowania_prawdy.rows();
}

bool testuj(Session& s, const std::vector<ConditionIds>& assignments) {
  const ExclusionLists lists = exclusion_lists(s);
  const Criterion criterion = criterion_of_option(s);
  const std::vector<RegulaDoTestowania> rules = s.analysis.regula_do_testowania.rows();
  const std::vector<Numbered> numbered = by_number(rules);
  Marks truth(s.analysis.names.size(), 0);
  for (const ConditionIds& assignment : assignments) {
    bool list_chosen = false;
    for (ConditionId condition : *assignment) {
      if (lists.listed[static_cast<std::size_t>(condition)] != 0)
        list_chosen = true;
      else if (!lists.constraints_exist)
        return false;
    }
    if (criterion.flag == nullptr || !criterion.flag->empty()) continue;
    std::size_t count = rules.size();
    if (list_chosen) {
      for (ConditionId c : *assignment) truth[static_cast<std::size_t>(c)] = 1;
      count = holding(numbered, truth);
      for (ConditionId c : *assignment) truth[static_cast<std::size_t>(c)] = 0;
    }
    if (criterion.refutes(count)) criterion.flag->add({"NO"});
  }
  return true;
}

}  // namespace qorm::analysis
