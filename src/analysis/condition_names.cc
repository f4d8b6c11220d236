// The condition names of the analysis tables as numbers.
#include "analysis/condition_names.h"

namespace qorm::analysis {

// try_emplace inserts only a new text, numbering it by the current count: the first name gets 0
// and the next 1, while a repeated text keeps its earlier number and adds nothing.
ConditionId ConditionNames::id(const std::string& text) {
  const auto [it, added] = ids_.try_emplace(text, static_cast<ConditionId>(texts_.size()));
  if (added) texts_.push_back(text);
  return it->second;
}

ConditionId ConditionNames::find(const std::string& text) const {
  const auto it = ids_.find(text);
  return it == ids_.end() ? -1 : it->second;
}

ConditionIds ConditionNames::ids(const facts::Strings& texts) {
  auto out = std::make_shared<std::vector<ConditionId>>();
  out->reserve(texts.size());
  for (const std::string& t : texts) out->push_back(id(t));
  return out;
}

facts::Strings ConditionNames::texts(const ConditionIds& ids) const {
  facts::Strings out;
  out.reserve(ids->size());
  for (ConditionId c : *ids) out.push_back(text(c));
  return out;
}

NamesOfIndex::NamesOfIndex(ConditionNames& names, const verification::RuleIndex& index)
    : names_(names), index_(index), of_index_(index.names.size(), -1) {}

ConditionIds NamesOfIndex::ids(const std::vector<verification::NameId>& flat) {
  auto out = std::make_shared<std::vector<ConditionId>>();
  out->reserve(flat.size());
  for (verification::NameId n : flat) {
    // n must be a number of this same index, below its names count. The first sight of n asks
    // ConditionNames and caches the result, so any later flattening with n reads only of_index_.
    ConditionId& id = of_index_[static_cast<std::size_t>(n)];
    if (id < 0) id = names_.id(index_.text(n));
    out->push_back(id);
  }
  return out;
}

}  // namespace qorm::analysis
