// ConditionNames: the condition names that the analysis tables hold, each stored once as a number.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/bases.h"
#include "verification/rule_index.h"

namespace qorm::analysis {

// A condition name as a number of the session's ConditionNames.
using ConditionId = int;

// One flattening's conditions. Shared, since the same list stands in both tables of the rules
// under test: a chain of N rules has flattenings of N²/2 names in all.
using ConditionIds = std::shared_ptr<const std::vector<ConditionId>>;

// Names are only ever added, so that the rows of any earlier run keep their meaning.
class ConditionNames {
 public:
  ConditionId id(const std::string& text);
  // The number of `text`, or -1 when no list has held it.
  ConditionId find(const std::string& text) const;
  const std::string& text(ConditionId id) const { return texts_[static_cast<std::size_t>(id)]; }
  std::size_t size() const { return texts_.size(); }

  ConditionIds ids(const facts::Strings& texts);
  facts::Strings texts(const ConditionIds& ids) const;

 private:
  std::vector<std::string> texts_;
  std::unordered_map<std::string, ConditionId> ids_;
};

// The numbers of the names of one rule index, each looked up once: a flattening's names come as
// the index's numbers. Borrows both; the index must not be rebuilt while this lives.
class NamesOfIndex {
 public:
  NamesOfIndex(ConditionNames& names, const verification::RuleIndex& index);
  ConditionIds ids(const std::vector<verification::NameId>& flat);

 private:
  ConditionNames& names_;
  const verification::RuleIndex& index_;
  std::vector<ConditionId> of_index_;  // by the index's number; -1 until looked up
};

}  // namespace qorm::analysis
