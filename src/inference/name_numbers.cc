// Small numbers for names, in the order the names are first seen.
#include "inference/name_numbers.h"

#include <algorithm>
#include <utility>

#include "store/lists.h"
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

namespace {

bool starts_with_n(std::string_view name) { return !name.empty() && name.front() == 'n'; }

}  // namespace

NameId NameNumbers::negation(NameId number) {
  if (number < negations_.size() && negations_[number] != kNoName) return negations_[number];
  const std::string text(name(number));
  const std::string negated = store::negacja(text);
  const NameId other = id(negated);
  if (negations_.size() < size()) negations_.resize(size(), kNoName);
  negations_[number] = other;
  if (!starts_with_n(text) || !starts_with_n(negated)) negations_[other] = number;
  return other;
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
  negations_.clear();
  if (rule_names_ == nullptr) return;
  // The rule names already pair every condition written with a leading "n" with the name
  // without it, its negation: those negations need no look-up.
  const std::vector<std::uint32_t>& without_n = rule_names_->without_n;
  negations_.assign(rule_names_->names(), kNoName);
  for (NameId n = 0; n < without_n.size(); ++n) {
    const NameId plain = without_n[n];
    if (plain == store::RuleNames::kNone || plain == n) continue;
    negations_[n] = plain;
    // A condition whose name stands for itself has no leading "n"; any other name is read.
    if (without_n[plain] == plain || !starts_with_n(rule_names_->name(plain)))
      negations_[plain] = n;
  }
}

}  // namespace qorm::inference
