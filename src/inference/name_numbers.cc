// Small numbers for names, in the order the names are first seen.
#include "inference/name_numbers.h"

#include <algorithm>
#include <utility>

#include "store/rule_names.h"

namespace qorm::inference {

NameId NameNumbers::id(std::string_view name) {
  if (const NameId known = find(name); known != kNoName) return known;
  const auto own = static_cast<NameId>(own_.size());
  own_.insert(texts_.keep(name), own);
  return first_own_ + own;
}

NameId NameNumbers::find(std::string_view name) const {
  if (rule_index_ != nullptr)
    if (const NameId n = rule_index_->find(name); n != kNoName) return n;
  const NameId own = own_.find(name);
  return own == kNoName ? kNoName : first_own_ + own;
}

void NameNumbers::clear() { clear(nullptr); }

void NameNumbers::clear(std::shared_ptr<const store::RuleNames> rule_names) {
  first_own_ = rule_names == nullptr ? 0 : static_cast<NameId>(rule_names->names());
  rule_names_ = std::move(rule_names);
  rule_index_ = rule_names_ == nullptr ? nullptr : &rule_names_->numbers;
  own_.clear();
  // A consultation adds to the rule names chiefly the negations of the conclusions it resolves.
  if (rule_names_ != nullptr) own_.reserve(rule_names_->rules() / 2);
  texts_.clear();
}

}  // namespace qorm::inference
