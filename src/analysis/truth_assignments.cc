// The truth-assignment test over the flattened rules under test.
#include "analysis/truth_assignments.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace qorm::analysis {
namespace {

using Names = std::unordered_set<std::string>;

// The conditions that some exclusion list holds, by kind of list.
struct ExclusionLists {
  Names in_exclusive_models;
  Names in_constraints;
  bool constraints_exist = false;
};

ExclusionLists exclusion_lists(Session& s) {
  ExclusionLists lists;
  s.store.exclusive_models.walk([&](const facts::exclusive_models& e) {
    lists.in_exclusive_models.insert(e.conditions.begin(), e.conditions.end());
  });
  s.store.constraint.walk([&](const facts::constraint& c) {
    lists.in_constraints.insert(c.conditions.begin(), c.conditions.end());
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
  std::vector<const facts::Strings*> alternatives;
  std::size_t facts = 0;
};

std::vector<Numbered> by_number(const std::vector<RegulaDoTestowania>& rules) {
  std::vector<Numbered> numbered;
  std::unordered_map<int, std::size_t> position;
  for (const RegulaDoTestowania& r : rules) {
    const auto [it, added] = position.try_emplace(r.no, numbered.size());
    if (added) numbered.emplace_back();
    Numbered& n = numbered[it->second];
    n.alternatives.push_back(&r.conditions);
    ++n.facts;
  }
  return numbered;
}

bool all_hold(const facts::Strings& conditions, const Names& truth) {
  return std::all_of(conditions.begin(), conditions.end(),
                     [&](const std::string& c) { return truth.contains(c); });
}

// How many facts hold under `truth`, counted only as far as 2: the criteria tell 0, 1 and more.
std::size_t holding(const std::vector<Numbered>& numbered, const Names& truth) {
  std::size_t count = 0;
  for (const Numbered& n : numbered) {
    if (std::any_of(n.alternatives.begin(), n.alternatives.end(),
                    [&](const facts::Strings* c) { return all_hold(*c, truth); }))
      count += n.facts;
    if (count >= 2) break;
  }
  return count;
}

}  // namespace

std::vector<facts::Strings> wyznacz_reguly_wszystkie(const Session& s) {
  std::vector<facts::Strings> assignments;
  for (const facts::StrList& l : s.analysis.regula_do_generowania_prawdy.rows())
    assignments.push_back(l.items);
  return assignments;
}

bool testuj(Session& s, const std::vector<facts::Strings>& assignments) {
  const ExclusionLists lists = exclusion_lists(s);
  const Criterion criterion = criterion_of_option(s);
  const std::vector<RegulaDoTestowania> rules = s.analysis.regula_do_testowania.rows();
  const std::vector<Numbered> numbered = by_number(rules);
  for (const facts::Strings& assignment : assignments) {
    bool list_chosen = false;
    for (const std::string& condition : assignment) {
      if (lists.in_exclusive_models.contains(condition) || lists.in_constraints.contains(condition))
        list_chosen = true;
      else if (!lists.constraints_exist)
        return false;
    }
    if (criterion.flag == nullptr || !criterion.flag->empty()) continue;
    const std::size_t count =
        list_chosen ? holding(numbered, Names(assignment.begin(), assignment.end())) : rules.size();
    if (criterion.refutes(count)) criterion.flag->add({"NO"});
  }
  return true;
}

}  // namespace qorm::analysis
