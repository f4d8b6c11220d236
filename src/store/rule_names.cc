// RuleNames: one walk over the rule table numbers every name it meets.
#include "store/rule_names.h"

#include <algorithm>

namespace qorm::store {
namespace {

class Builder {
 public:
  explicit Builder(RuleNames& x) : x_(x) {}

  // The number of `name`; a name met for the first time is copied once.
  std::uint32_t number(std::string_view name) {
    const std::uint32_t found = x_.numbers.find(name);
    if (found != RuleNames::kNone) return found;
    return add(copy(name));
  }

  // The number of a part of a name already copied: a view into that copy is enough.
  std::uint32_t number_of_part(std::string_view part) {
    const std::uint32_t found = x_.numbers.find(part);
    return found != RuleNames::kNone ? found : add(part);
  }

 private:
  std::uint32_t add(std::string_view kept) {
    const auto n = static_cast<std::uint32_t>(x_.numbers.size());
    x_.numbers.insert(kept, n);
    return n;
  }

  std::string_view copy(std::string_view name) { return x_.texts.keep(name); }

  RuleNames& x_;
};

std::shared_ptr<RuleNames> build(Session& s) {
  auto x = std::make_shared<RuleNames>();
  x->built_from = s.store.rule.changes();
  const std::size_t rules = s.store.rule.size();
  x->rule_no.reserve(rules);
  x->conclusion.reserve(rules);
  x->condition_start.reserve(rules + 1);
  // Pages reserved but never written cost nothing; a few conditions a rule is the rule.
  x->conditions.reserve(4 * rules);
  // Rule bases name about one thing for every two rules; growing past that costs a rehash or two.
  x->numbers.reserve(rules / 2);
  Builder b(*x);
  x->condition_start.push_back(0);
  s.store.rule.walk([&](const facts::rule& r) {
    x->rule_no.push_back(r.no);
    x->conclusion.push_back(b.number(r.conclusion));
    for (const std::string& c : r.conditions) x->conditions.push_back(b.number(c));
    x->condition_start.push_back(static_cast<std::uint32_t>(x->conditions.size()));
  });
  x->without_n.assign(x->names(), RuleNames::kNone);
  for (const std::uint32_t c : x->conditions) {
    if (x->without_n[c] != RuleNames::kNone) continue;
    const std::string_view name = x->name(c);
    x->without_n[c] = !name.empty() && name.front() == 'n' ? b.number_of_part(name.substr(1)) : c;
  }
  x->without_n.resize(x->names(), RuleNames::kNone);
  return x;
}

}  // namespace

std::shared_ptr<const RuleNames> rule_names(Session& s) {
  std::shared_ptr<const RuleNames>& kept = s.store.rule_names;
  if (!kept || kept->built_from != s.store.rule.changes()) kept = build(s);
  return kept;
}

}  // namespace qorm::store
