// NameIndex: a small number found by a name, without a node or a copy per name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "store/key_chains.h"

namespace qorm::store {

// A table of numbers, small and dense (slots, name numbers), each found by its
// name. It holds views, not texts: the owner keeps each text alive and unchanged while its name is
// in the index. The tables derived from a large rule base look a name up at every occurrence, so
// one probe into a small array is what they can afford.
class NameIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Room for `names` names without growing.
  void reserve(std::size_t names);

  // The number of `name`, or kNone.
  std::uint32_t find(std::string_view name) const;

  // The number of each of `names`, or kNone, as find() gives them, into `numbers` (as many).
  // In a large index a look-up waits on memory three times in turn (the entry, the name's view,
  // its text); here the look-ups of the whole batch wait together at each step.
  void find_each(std::span<const std::string_view> names, std::span<std::uint32_t> numbers) const;

  // Gives `name` the number `number` unless it has one already; returns the number it has then.
  std::uint32_t insert(std::string_view name, std::uint32_t number);
  // The same, for a name that goes into the index as the view `keep(name)` returns, kept only
  // when the name is new: one look-up whether the name is there or not.
  template <class Keep>
  std::uint32_t insert(std::string_view name, std::uint32_t number, Keep&& keep);

  void erase(std::string_view name);
  // The name given `number`, as long as it is in the index.
  std::string_view name(std::uint32_t number) const { return names_[number]; }
  void clear();
  std::size_t size() const { return size_; }

  // The hash the index files `name` under.
  static std::size_t hash_of(std::string_view name);

 private:
  // Records that `name` has the new number `number`.
  void name_number(std::string_view name, std::uint32_t number);

  // Whether the chain whose row is `number` is that of `name`.
  auto is_name(std::string_view name) const {
    return [this, name](KeyChains::Id number) { return names_[number] == name; };
  }

  // A name's chain holds the name's number as its only row.
  KeyChains numbers_;
  std::vector<std::string_view> names_;  // by number
  std::size_t size_ = 0;
};

template <class Keep>
std::uint32_t NameIndex::insert(std::string_view name, std::uint32_t number, Keep&& keep) {
  const auto [chain, fresh] = numbers_.find_or_start(hash_of(name), is_name(name), number);
  if (!fresh) return static_cast<std::uint32_t>(chain->first);
  name_number(keep(name), number);
  return number;
}

}  // namespace qorm::store
