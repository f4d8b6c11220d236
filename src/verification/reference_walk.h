// The external-inconsistency walk as its rules read, on strings, by recursion and without any
// shortcut: the tests check the search against it.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "store/lists.h"
#include "verification/tables.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {

namespace reference_walk_detail {

inline bool begins_with_n(const std::string& s) { return !s.empty() && s[0] == 'n'; }

inline void walk(const std::vector<TestRule>& rules, std::size_t limit, int root,
                 const std::string& target, const facts::Strings& conditions,
                 const facts::Ints& chain, const facts::Strings& visited,
                 std::vector<facts::reguly_sprzeczne>& found) {
  for (const std::string& w : conditions) {
    if (found.size() >= limit) return;
    if (store::negacja(w, target)) found.push_back({root, chain.front(), chain});
    if (w == target) found.push_back({root, chain.front(), chain});
    const std::string name = begins_with_n(w) ? w.substr(1) : w;
    const std::string new_target = begins_with_n(w) ? store::negacja(target) : target;
    if (store::element<std::string>(name, visited)) continue;
    for (const TestRule& r : rules) {
      if (r.conclusion != name) continue;
      facts::Ints longer{r.no};
      longer.insert(longer.end(), chain.begin(), chain.end());
      facts::Strings seen{name};
      seen.insert(seen.end(), visited.begin(), visited.end());
      walk(rules, limit, root, new_target, r.conditions, longer, seen, found);
    }
  }
}

}  // namespace reference_walk_detail

// Every finding from every rule in table order, as the search would store them all, until
// `limit` of them are met.
inline std::vector<facts::reguly_sprzeczne> reference_findings(
    const std::vector<TestRule>& rules,
    std::size_t limit = std::numeric_limits<std::size_t>::max()) {
  std::vector<facts::reguly_sprzeczne> found;
  for (const TestRule& r : rules)
    reference_walk_detail::walk(rules, limit, r.no, r.conclusion, r.conditions, {r.no},
                                {r.conclusion}, found);
  return found;
}

// A finding as "root/rule/chain", the chain's numbers joined by commas.
inline std::string finding_text(const facts::reguly_sprzeczne& f) {
  std::string text = std::to_string(f.root) + "/" + std::to_string(f.rule) + "/";
  for (std::size_t i = 0; i < f.chain.size(); ++i)
    text += (i > 0 ? "," : "") + std::to_string(f.chain[i]);
  return text;
}

}  // namespace qorm::verification
