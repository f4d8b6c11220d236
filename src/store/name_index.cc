// NameIndex: the store's key chains, each holding one number, told apart by the names they number.
#include "store/name_index.h"

#include <algorithm>
#include <functional>

namespace qorm::store {

std::size_t NameIndex::hash_of(std::string_view name) {
  return std::hash<std::string_view>{}(name);
}

// Numbers may come out of order: with two names held, number 5 grows the table to six entries and
// leaves entries 2 to 4 as empty views. size_ counts names given, not entries.
void NameIndex::name_number(std::string_view name, std::uint32_t number) {
  if (number == names_.size()) {
    names_.push_back(name);
  } else {
    if (number > names_.size()) names_.resize(number + 1);
    names_[number] = name;
  }
  ++size_;
}

void NameIndex::reserve(std::size_t names) {
  numbers_.reserve(names);
  names_.reserve(names);
}

// A chain counts only when the view at its number equals name, so two names with one hash stay
// apart.
std::uint32_t NameIndex::find(std::string_view name) const {
  const KeyChains::Chain* chain = numbers_.find(hash_of(name), is_name(name));
  return chain == nullptr ? kNone : static_cast<std::uint32_t>(chain->first);
}

void NameIndex::find_each(std::span<const std::string_view> names,
                          std::span<std::uint32_t> numbers) const {
  constexpr std::size_t kBatch = 64;
  // There is one hash slot per name of a batch, so at most 64 names are handled per pass.
  std::size_t hashes[kBatch];
  for (std::size_t from = 0; from < names.size(); from += kBatch) {
    const std::size_t n = std::min(kBatch, names.size() - from);
    const std::string_view* const name = names.data() + from;
    std::uint32_t* const number = numbers.data() + from;
    for (std::size_t i = 0; i < n; ++i) {
      hashes[i] = hash_of(name[i]);
      // Every hash of the batch is computed and its entry hinted before any chain is read.
      numbers_.prefetch(hashes[i]);
    }
    // The first chain of the same hash is almost always the name's own: taken on trust here,
    // checked against the text below.
    for (std::size_t i = 0; i < n; ++i) {
      const KeyChains::Chain* chain = numbers_.find(hashes[i], [](KeyChains::Id) { return true; });
      number[i] = chain == nullptr ? kNone : static_cast<std::uint32_t>(chain->first);
      if (number[i] != kNone) __builtin_prefetch(&names_[number[i]]);
    }
    for (std::size_t i = 0; i < n; ++i)
      if (number[i] != kNone) __builtin_prefetch(names_[number[i]].data());
    for (std::size_t i = 0; i < n; ++i)
      if (number[i] != kNone && names_[number[i]] != name[i]) number[i] = find(name[i]);
  }
}

std::uint32_t NameIndex::insert(std::string_view name, std::uint32_t number) {
  // The name is kept as the caller's own view, so its text must outlive its place in the index.
  return insert(name, number, [](std::string_view kept) { return kept; });
}

void NameIndex::erase(std::string_view name) {
  KeyChains::Chain* chain = numbers_.find(hash_of(name), is_name(name));
  if (chain == nullptr) return;
  // Only the chain is removed; the view stays in names_ at its number, and size_ drops by one.
  numbers_.erase(chain);
  --size_;
}

void NameIndex::clear() {
  numbers_.clear();
  names_.clear();
  size_ = 0;
}

}  // namespace qorm::store
