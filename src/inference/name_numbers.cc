// Small numbers for names: a flat table probed in place.
#include "inference/name_numbers.h"

#include <functional>

namespace qorm::inference {
namespace {

std::uint32_t hash_of(std::string_view name) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}

}  // namespace

NameId NameNumbers::id(std::string_view name) {
  if (slots_.empty() || 2 * (names_.size() + 1) > slots_.size()) grow();
  const std::uint32_t hash = hash_of(name);
  Slot& slot = slots_[probe(name, hash)];
  if (slot.id == kNoName) {
    slot = Slot{.id = static_cast<NameId>(names_.size()), .hash = hash};
    names_.emplace_back(name);
  }
  return slot.id;
}

NameId NameNumbers::find(std::string_view name) const {
  if (slots_.empty()) return kNoName;
  return slots_[probe(name, hash_of(name))].id;
}

void NameNumbers::clear() {
  names_.clear();
  slots_.clear();
}

std::size_t NameNumbers::probe(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.id == kNoName || (slot.hash == hash && names_[slot.id] == name)) return i;
  }
}

void NameNumbers::grow() {
  std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.id == kNoName) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].id != kNoName) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace qorm::inference
