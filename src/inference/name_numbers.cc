// Small numbers for names, in the order the names are first seen.
#include "inference/name_numbers.h"

namespace qorm::inference {

NameId NameNumbers::id(std::string_view name) {
  if (const NameId known = index_.find(name); known != kNoName) return known;
  names_.emplace_back(name);
  return index_.insert(names_.back(), static_cast<NameId>(names_.size() - 1));
}

void NameNumbers::clear() {
  names_.clear();
  index_.clear();
}

}  // namespace qorm::inference
