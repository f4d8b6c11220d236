// RuleIndex: the rule base as flattening and the verification searches see it, names interned.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/bases.h"
#include "store/fact_table.h"
#include "store/tables.h"
#include "verification/components.h"
#include "verification/name_marks.h"

namespace qorm::verification {

// What a run of splaszcz holds (splaszcz.cc).
struct FlatteningRunState;

// A condition or conclusion name as a small integer, valid within one index.
using NameId = int;

// One alternative of a condition in flattening: the rule number (0 for a condition kept because
// it is askable) and the names the condition is replaced by.
struct Alternative {
  int number = 0;
  const NameId* expansion = nullptr;
  std::size_t size = 0;
  int rule_class = 0;  // `number` as a dense class: 0 for 0, equal numbers share a class
};

struct NameInfo {
  std::string text;
  NameId self = 0;
  NameId negation = 0;  // the name without its leading "n", or "n" followed by it
  NameId rest = -1;     // the name without its leading "n"; -1 when it does not begin with one
  NameId key = 0;       // the name without all its leading "n"s: equal for a name and its negation
  int askable = 0;      // how many `dopytywalny` facts hold the name
  bool askable_at_end = false;            // whether flattening may stop at this name
  std::vector<int> rules;                 // positions of the rules that conclude the name, in order
  std::vector<Alternative> alternatives;  // in the order flattening tries them

  // Whether `a` is the alternative by which an askable name stays what it is.
  bool stays_itself(const Alternative& a) const {
    return a.number == 0 && a.size == 1 && a.expansion[0] == self;
  }
};

// What a run of flattening asks of a name again and again, kept in one byte a name
// (RuleIndex::kinds) so that long runs read little memory.
enum NameKind : std::uint8_t {
  kAskableAtEnd = 1,        // NameInfo::askable_at_end
  kOnlyStays = 2,           // askable at the end, its one alternative to stay what it is
  kWithoutAlternative = 4,  // no alternative: a list that holds it cannot be expanded
  kOnCycle = 8,             // it may come back in a later pass (replacement_graph has a cycle
                            // through it): a list without such a name never repeats one before
};

struct IndexedRule {
  int no = 0;
  NameId conclusion = 0;
  std::vector<NameId> conditions;
  std::vector<NameId> negated_conditions;  // each condition negated, the last condition first
  int rule_class = 0;
};

// Built from the `rule` and `dopytywalny` tables as they stand; the pointers inside the
// alternatives point into the index itself, which therefore is never copied, only rebuilt.
struct RuleIndex {
  RuleIndex() = default;
  RuleIndex(const RuleIndex&) = delete;
  RuleIndex& operator=(const RuleIndex&) = delete;

  std::vector<NameInfo> names;
  std::vector<std::uint8_t> kinds;  // by name: its NameKind bits
  // The graph whose cycles are those of flattening (replacement_graph), and its components: the
  // one cycle analysis of the index, which every walk that flattens reads.
  std::vector<std::vector<int>> replacements;
  Components components;
  std::unordered_map<std::string, NameId> ids;
  std::vector<IndexedRule> rules;
  int rule_classes = 1;

  // The sizes of the two tables when the index was built: both only ever change all at once,
  // when a rule base is loaded or unloaded, so a size that differs tells of a change.
  bool built = false;
  std::size_t rule_facts = 0;
  std::size_t askable_facts = 0;

  // Sets of marks as large as the names and the rule classes, for the flattening runs under way
  // (they nest); kept with the index because they are sized by it.
  std::vector<std::unique_ptr<NameMarks>> spare_marks;
  // And what the runs of splaszcz hold, emptied by each: so runs made by the thousand allocate
  // nothing once it has grown.
  std::vector<std::shared_ptr<FlatteningRunState>> spare_runs;
  std::size_t marks_size() const {
    return std::max(names.size(), static_cast<std::size_t>(rule_classes));
  }

  void clear() {
    names.clear();
    kinds.clear();
    replacements.clear();
    components = {};
    ids.clear();
    rules.clear();
    rule_classes = 1;
    built = false;
    rule_facts = 0;
    askable_facts = 0;
    spare_marks.clear();
    spare_runs.clear();
  }

  // The id of `text`, or -1 when no rule names it.
  NameId find(const std::string& text) const {
    const auto it = ids.find(text);
    return it == ids.end() ? -1 : it->second;
  }
  const std::string& text(NameId id) const { return names[static_cast<std::size_t>(id)].text; }
  const NameInfo& name(NameId id) const { return names[static_cast<std::size_t>(id)]; }
  bool is(NameId id, NameKind kind) const {
    return (kinds[static_cast<std::size_t>(id)] & kind) != 0;
  }
};

// Calls `finish(id, info)` for `name` and for every name below it that `known(id)` does not hold
// yet, each after the names its alternatives replace it by (staying itself aside): depth first
// with a stack of its own, as chains run thousands deep. Below a rule whose runs all end, no name
// leads back to itself.
template <class Known, class Finish>
void finish_below_first(const RuleIndex& index, NameId name, Known known, Finish finish) {
  std::vector<std::pair<NameId, bool>> stack{{name, false}};
  while (!stack.empty()) {
    const auto [id, below_done] = stack.back();
    stack.pop_back();
    if (known(id)) continue;
    const NameInfo& info = index.name(id);
    if (below_done) {
      finish(id, info);
      continue;
    }
    stack.push_back({id, true});
    for (const Alternative& a : info.alternatives)
      if (!info.stays_itself(a))
        for (std::size_t k = 0; k < a.size; ++k)
          if (!known(a.expansion[k])) stack.push_back({a.expansion[k], false});
  }
}

// By name, the names its alternatives replace it by, but for the alternative by which an askable
// name stays what it is: the graph whose cycles are those of flattening.
std::vector<std::vector<int>> replacement_graph(const RuleIndex& index);

using RuleTable = decltype(store::Tables::rule);

// Rebuilds `index` from the rules and the askable conditions.
void build_rule_index(RuleIndex& index, RuleTable& rules, FactTable<facts::Str>& dopytywalny);

// Whether `index` was built from the tables as they stand now.
bool index_is_current(const RuleIndex& index, const RuleTable& rules,
                      const FactTable<facts::Str>& dopytywalny);

}  // namespace qorm::verification
