// The condition test of a rule: each condition evaluated as a goal, left to right.
#include "backward/rule_conditions.h"

#include "backward/goal_evaluation.h"
#include "inference/combination.h"

namespace qorm::backward {

// Gives each distinct condition list a small number, so that rows of `cf_warunkow` hold that
// number instead of a copy of the list.
std::size_t condition_list(Session& s, const facts::Strings& conditions) {
  std::string text;
  // Each name is prefixed by its length: {"A","B"} gives "1:A1:B", while {"1:A"} gives "3:1:A", so
  // different lists never share a text.
  for (const std::string& c : conditions) text += std::to_string(c.size()) + ":" + c;
  auto& lists = s.backward.condition_lists;
  // try_emplace keeps an existing number. A new text gets the count of lists seen so far, so the
  // numbers run 0, 1, 2, ...
  return lists.try_emplace(std::move(text), lists.size()).first->second;
}

std::optional<double> testowanie_listy_warunkow(Session& s, const facts::Strings& conditions,
                                                const facts::Strings& remaining) {
  const std::size_t key = condition_list(s, conditions);
  inference::Reals cfs;
  for (const std::string& condition : remaining) {
    const std::optional<double> cf = ocena_hipotezy_cd(s, condition);
    if (!cf) return std::nullopt;
    // Rows go under the whole list, but the minimum uses only `cfs`, so rows left by an earlier
    // test of the same list do not lower it.
    s.backward.cf_warunkow.add({key, *cf});
    cfs.push_back(*cf);
  }
  // For an empty `remaining` there is no minimum, and the function fails.
  return inference::minimum(cfs);
}

void remove_condition_cfs(Session& s, const facts::Strings& conditions) {
  // The predicate accepts every row, so all rows under the list's number are dropped. An unseen
  // list is given a number first.
  s.backward.cf_warunkow.remove_all_with(condition_list(s, conditions),
                                         [](const facts::cf_warunkow&) { return true; });
}

std::optional<std::string> sprawdz_obecnosc(Session& s, int rule_no, const std::string& conclusion,
                                            const facts::Strings& conditions) {
  std::optional<std::string> cf;
  s.store.rule.contains_with(conclusion, [&](const facts::rule& r) {
    // A rule matches only when both its number and its exact condition list agree. Once cf is set,
    // the callback reports the match.
    if (r.no == rule_no && r.conditions == conditions) cf = r.cf;
    return cf.has_value();
  });
  return cf;
}

}  // namespace qorm::backward
