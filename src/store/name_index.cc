// NameIndex: the store's key chains, each holding one number, told apart by the names they number.
#include "store/name_index.h"

#include <functional>

namespace qorm::store {
namespace {

std::size_t hash_of(std::string_view name) { return std::hash<std::string_view>{}(name); }

}  // namespace

void NameIndex::reserve(std::size_t names) {
  numbers_.reserve(names);
  names_.reserve(names);
}

std::uint32_t NameIndex::find(std::string_view name) const {
  const KeyChains::Chain* chain = numbers_.find(hash_of(name), is_name(name));
  return chain == nullptr ? kNone : static_cast<std::uint32_t>(chain->first);
}

std::uint32_t NameIndex::insert(std::string_view name, std::uint32_t number) {
  const auto [chain, fresh] = numbers_.find_or_start(hash_of(name), is_name(name), number);
  if (!fresh) return static_cast<std::uint32_t>(chain->first);
  if (number >= names_.size()) names_.resize(number + 1);
  names_[number] = name;
  ++size_;
  return number;
}

void NameIndex::erase(std::string_view name) {
  KeyChains::Chain* chain = numbers_.find(hash_of(name), is_name(name));
  if (chain == nullptr) return;
  numbers_.erase(chain);
  --size_;
}

void NameIndex::clear() {
  numbers_.clear();
  names_.clear();
  size_ = 0;
}

}  // namespace qorm::store
