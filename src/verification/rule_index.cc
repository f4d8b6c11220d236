// Building the rule index: names interned, rules by conclusion, the alternatives of each name.
#include "verification/rule_index.h"

#include "store/lists.h"

namespace qorm::verification {
namespace {

NameId intern(RuleIndex& index, const std::string& text) {
  const auto [it, added] = index.ids.try_emplace(text, static_cast<NameId>(index.names.size()));
  if (added) {
    index.names.emplace_back();
    index.names.back().text = text;
    index.names.back().self = it->second;
  }
  return it->second;
}

bool begins_with_n(const std::string& text) { return !text.empty() && text.front() == 'n'; }

// Every name a rule holds, then the negation and the rest after a leading "n" of every name,
// until nothing new comes: flattening and the searches move only among these.
void intern_names(RuleIndex& index, RuleTable& rules) {
  rules.walk([&](const facts::rule& r) {
    intern(index, r.conclusion);
    for (const std::string& c : r.conditions) intern(index, c);
  });
  for (std::size_t i = 0; i < index.names.size(); ++i) {
    const std::string text = index.names[i].text;
    const NameId negation = intern(index, store::negacja(text));
    index.names[i].negation = negation;
    if (begins_with_n(text)) index.names[i].rest = intern(index, text.substr(1));
  }
  for (NameInfo& n : index.names) {
    NameId key = n.self;
    while (index.name(key).rest >= 0) key = index.name(key).rest;
    n.key = key;
  }
}

void index_rules(RuleIndex& index, RuleTable& rules) {
  std::unordered_map<int, int> classes;
  rules.walk([&](const facts::rule& r) {
    IndexedRule rule;
    rule.no = r.no;
    rule.conclusion = index.find(r.conclusion);
    for (const std::string& c : r.conditions) rule.conditions.push_back(index.find(c));
    for (auto c = rule.conditions.rbegin(); c != rule.conditions.rend(); ++c)
      rule.negated_conditions.push_back(index.name(*c).negation);
    if (r.no != 0) {
      const auto [it, added] = classes.try_emplace(r.no, index.rule_classes);
      if (added) ++index.rule_classes;
      rule.rule_class = it->second;
    }
    index.names[static_cast<std::size_t>(rule.conclusion)].rules.push_back(
        static_cast<int>(index.rules.size()));
    index.rules.push_back(std::move(rule));
  });
}

// `dopytywalny_t`: how many times the name is askable, itself or, after a leading "n", its rest.
int askable_answers(const RuleIndex& index, NameId id) {
  const NameInfo& n = index.name(id);
  return n.askable + (n.rest >= 0 ? index.name(n.rest).askable : 0);
}

// A name that begins with "n" is always read as the negation of its rest, so it is expanded
// through the rules of the rest, one negated condition at a time.
void add_alternatives(RuleIndex& index, NameInfo& n) {
  if (n.rest >= 0) {
    for (int position : index.name(n.rest).rules) {
      const IndexedRule& r = index.rules[static_cast<std::size_t>(position)];
      for (const NameId& negated : r.negated_conditions)
        n.alternatives.push_back({r.no, &negated, 1, r.rule_class});
    }
  } else {
    for (int position : n.rules) {
      const IndexedRule& r = index.rules[static_cast<std::size_t>(position)];
      n.alternatives.push_back({r.no, r.conditions.data(), r.conditions.size(), r.rule_class});
    }
  }
  for (int k = askable_answers(index, n.self); k > 0; --k)
    n.alternatives.push_back({0, &n.self, 1, 0});
  n.askable_at_end = n.rest >= 0 ? askable_answers(index, n.rest) > 0 : n.askable > 0;
}

}  // namespace

void build_rule_index(RuleIndex& index, RuleTable& rules, FactTable<facts::Str>& dopytywalny) {
  index.clear();
  intern_names(index, rules);
  index_rules(index, rules);
  dopytywalny.walk([&](const facts::Str& a) {
    const NameId id = index.find(a.value);
    if (id >= 0) ++index.names[static_cast<std::size_t>(id)].askable;
  });
  for (NameInfo& n : index.names) add_alternatives(index, n);
  index.replacements = replacement_graph(index);
  index.components = strongly_connected(index.replacements);
  for (const NameInfo& n : index.names) {
    std::uint8_t kind = 0;
    if (index.components.on_cycle(n.self)) kind |= kOnCycle;
    if (n.askable_at_end) kind |= kAskableAtEnd;
    if (n.askable_at_end && n.alternatives.size() == 1 && n.stays_itself(n.alternatives[0]))
      kind |= kOnlyStays;
    if (n.alternatives.empty()) kind |= kWithoutAlternative;
    index.kinds.push_back(kind);
  }
  index.built = true;
  index.rule_facts = rules.size();
  index.askable_facts = dopytywalny.size();
}

std::vector<std::vector<int>> replacement_graph(const RuleIndex& index) {
  std::vector<std::vector<int>> edges(index.names.size());
  for (const NameInfo& n : index.names)
    for (const Alternative& a : n.alternatives)
      if (!(n.askable_at_end && n.stays_itself(a)))
        for (std::size_t k = 0; k < a.size; ++k)
          edges[static_cast<std::size_t>(n.self)].push_back(a.expansion[k]);
  return edges;
}

bool index_is_current(const RuleIndex& index, const RuleTable& rules,
                      const FactTable<facts::Str>& dopytywalny) {
  return index.built && index.rule_facts == rules.size() &&
         index.askable_facts == dopytywalny.size();
}

}  // namespace qorm::verification
