// NameIndex: linear probing, and removal by moving later entries back into the gap.
#include "store/name_index.h"

#include <functional>
#include <utility>

namespace qorm::store {

std::uint32_t NameIndex::hash_of(std::string_view name) {
  const std::size_t h = std::hash<std::string_view>{}(name);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::size_t NameIndex::position(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Entry& e = entries_[i];
    if (e.number == kNone || (e.hash == hash && names_[e.number] == name)) return i;
  }
}

void NameIndex::reserve(std::size_t names) {
  std::size_t capacity = 16;
  while (capacity * 7 < names * 10) capacity *= 2;
  if (capacity > entries_.size()) grow_to(capacity);
  names_.reserve(names);
}

void NameIndex::grow_to(std::size_t capacity) {
  std::vector<Entry> old = std::exchange(entries_, std::vector<Entry>(capacity));
  const std::size_t mask = capacity - 1;
  for (const Entry& e : old) {
    if (e.number == kNone) continue;
    std::size_t i = e.hash & mask;
    while (entries_[i].number != kNone) i = (i + 1) & mask;
    entries_[i] = e;
  }
}

std::uint32_t NameIndex::find(std::string_view name) const {
  if (entries_.empty()) return kNone;
  return entries_[position(name, hash_of(name))].number;
}

std::uint32_t NameIndex::insert(std::string_view name, std::uint32_t number) {
  if ((size_ + 1) * 10 > entries_.size() * 7) reserve(2 * (size_ + 1));
  const std::uint32_t hash = hash_of(name);
  Entry& e = entries_[position(name, hash)];
  if (e.number != kNone) return e.number;
  e = Entry{number, hash};
  if (number >= names_.size()) names_.resize(number + 1);
  names_[number] = name;
  ++size_;
  return number;
}

void NameIndex::erase(std::string_view name) {
  if (entries_.empty()) return;
  const std::size_t mask = entries_.size() - 1;
  std::size_t gap = position(name, hash_of(name));
  if (entries_[gap].number == kNone) return;
  // Every later entry of the run that would be found through the gap moves into it.
  for (std::size_t i = (gap + 1) & mask; entries_[i].number != kNone; i = (i + 1) & mask) {
    const std::size_t home = entries_[i].hash & mask;
    const bool reachable_past_gap = gap <= i ? (home <= gap || home > i) : (home <= gap && home > i);
    if (reachable_past_gap) {
      entries_[gap] = entries_[i];
      gap = i;
    }
  }
  entries_[gap] = Entry{};
  --size_;
}

void NameIndex::clear() {
  entries_.clear();
  names_.clear();
  size_ = 0;
}

}  // namespace qorm::store
