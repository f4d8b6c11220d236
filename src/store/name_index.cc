// NameIndex: the store's key chains, each holding one number, told apart by the names they number.
#include "store/name_index.h"

#include <functional>

namespace qorm::store {
std::size_t NameIndex::hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

void NameIndex::reserve(std::size_t names) {
  numbers_.reserve(names);
  names_.reserve(names);
}

std::uint32_t NameIndex::find(std::string_view name, std::size_t hash) const {
  const KeyChains::Chain* chain = numbers_.find(hash, is_name(name));
  return chain == nullptr ? kNone : static_cast<std::uint32_t>(chain->first);
}

std::uint32_t NameIndex::insert(std::string_view name, std::uint32_t number, std::size_t hash) {
  const auto [chain, fresh] = numbers_.find_or_start(hash, is_name(name), number);
  if (!fresh) return static_cast<std::uint32_t>(chain->first);
  if (number >= names_.size()) names_.resize(number + 1);
  names_[number] = name;
  ++size_;
  return number;
}

void NameIndex::prefetch_view(std::size_t hash) const {
  const KeyChains::Id number = numbers_.likely_first(hash);
  if (number != KeyChains::kNone && static_cast<std::size_t>(number) < names_.size())
    __builtin_prefetch(&names_[static_cast<std::size_t>(number)]);
}

void NameIndex::prefetch_text(std::size_t hash) const {
  const KeyChains::Id number = numbers_.likely_first(hash);
  if (number != KeyChains::kNone && static_cast<std::size_t>(number) < names_.size())
    __builtin_prefetch(names_[static_cast<std::size_t>(number)].data());
}

void NameIndex::erase(std::string_view name) {
  KeyChains::Chain* chain = numbers_.find(hash(name), is_name(name));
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
