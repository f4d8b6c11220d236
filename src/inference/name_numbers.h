// NameNumbers: small numbers for names, given in the order the names are first seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "store/name_index.h"
#include "store/text_blocks.h"

namespace qorm::store {
struct RuleNames;
}  // namespace qorm::store

namespace qorm::inference {

// A name as a small number.
using NameId = std::uint32_t;
inline constexpr NameId kNoName = store::NameIndex::kNone;

// The names are kept once each, and found through the store's flat name index, so that
// numbering or finding a name costs one hash and usually one cache line, with no allocation per
// name beyond its text.
//
// Numbering may start from the names of the rule base as the load numbered them: name n of the
// rule base is then number n here, and only names the rule base does not know are numbered and
// copied again. A consultation of a large base so finds its rules' names already numbered.
class NameNumbers {
 public:
  // The number of a name, numbering it when it has none yet.
  NameId id(std::string_view name);
  // The number of a name, or kNoName when it has none.
  NameId find(std::string_view name) const;
  // The number of the negation of the name numbered `id` (store::negacja), numbering it when it
  // has none yet. A name's negation is looked up by its text once and kept, for the negation too
  // when its own negation is the name (not so for "nnx", whose negation "nx" has the negation "x").
  NameId negation(NameId id);
  // The name of a number; the view stays valid until clear().
  std::string_view name(NameId id) const {
    return id < first_own_ ? rule_index_->name(id) : own_.name(id - first_own_);
  }
  std::size_t size() const { return first_own_ + own_.size(); }
  // Forgets every name.
  void clear();
  // Forgets every name, then gives the names of `rule_names` their numbers there.
  void clear(std::shared_ptr<const store::RuleNames> rule_names);
  // The rule names numbering started from, or nullptr.
  const store::RuleNames* numbered_from() const { return rule_names_.get(); }

 private:
  std::shared_ptr<const store::RuleNames> rule_names_;
  const store::NameIndex* rule_index_ = nullptr;  // the numbers of rule_names_
  NameId first_own_ = 0;                          // the names of rule_names_ come first
  // The other names, numbered from 0 here, and their texts, packed in blocks that never move.
  store::NameIndex own_;
  store::TextBlocks texts_;
  // The number of each name's negation, or kNoName where not yet known.
  std::vector<NameId> negations_;
};

}  // namespace qorm::inference
