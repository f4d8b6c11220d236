// NumberChains: the index of an indexed fact table whose key is a number, found by the number
// itself where the numbers are dense.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/key_chains.h"

namespace qorm {

// Rule and model numbers are the user's own: usually 1, 2, 3 ..., and rules fire roughly in
// number order. A hash scatters such numbers over the whole index, so that every add and look-up
// misses the cache; here the chain of a number from 0 up to the vector's size sits at that
// number's entry of a vector, eight bytes an entry, next to its neighbours. Numbers that are
// negative or far beyond the others (100, 200, ...; 1000000; -5) go to a hash, so that they cost
// no more room than any other key. The vector grows to take in numbers as the keys become dense
// enough, taking over the chains the hash held for them: a number is in exactly one of the two.
//
// `key_of(id)` gives the key of the row with that id; the index holds no keys.
template <class Number>
class NumberChains {
 public:
  using Id = KeyChains::Id;
  using Ends = KeyChains::Ends;
  static constexpr Id kNone = KeyChains::kNone;

  // The chain of `key`, or nullptr.
  template <class KeyOfId>
  const Ends* find(Number key, KeyOfId&& key_of) const {
    if (in_vector(key)) {
      const Ends& e = by_number_[static_cast<std::size_t>(key)];
      return e.first == kNone ? nullptr : &e;
    }
    if (hashed_.size() == 0) return nullptr;
    return hashed_.find(std::hash<Number>{}(key), [&](Id id) { return key_of(id) == key; });
  }
  template <class KeyOfId>
  Ends* find(Number key, KeyOfId&& key_of) {
    return const_cast<Ends*>(std::as_const(*this).find(key, key_of));
  }

  // The chain of `key`, as find() does; when the key has none, a new chain whose only row is
  // `id`, and true.
  template <class KeyOfId>
  std::pair<Ends*, bool> find_or_start(Number key, KeyOfId&& key_of, Id id) {
    if (!in_vector(key) && belongs_in_vector(key)) widen_to(key, key_of);
    if (in_vector(key)) {
      Ends& e = by_number_[static_cast<std::size_t>(key)];
      if (e.first != kNone) return {&e, false};
      e = Ends{.first = id, .last = id};
      ++vector_keys_;
      return {&e, true};
    }
    return hashed_.find_or_start(
        std::hash<Number>{}(key), [&](Id other) { return key_of(other) == key; }, id);
  }

  // Drops an emptied chain.
  void erase(Ends* chain) {
    if (chain >= by_number_.data() && chain < by_number_.data() + by_number_.size()) {
      *chain = Ends{};
      --vector_keys_;
      return;
    }
    hashed_.erase(static_cast<KeyChains::Chain*>(chain));
  }

  // Gives every chain the ids its rows have after the table has moved them.
  template <class NewId>
  void renumber(NewId&& new_id) {
    for (Ends& e : by_number_)
      if (e.first != kNone) e = Ends{.first = new_id(e.first), .last = new_id(e.last)};
    hashed_.renumber(new_id);
  }

  // Room for the numbers 0 .. keys - 1, where a table's numbers usually are, without moving.
  void reserve(std::size_t keys) { by_number_.reserve(keys); }

  // Keeps the vector's room: a table emptied at every consultation fills again to the same size.
  void clear() {
    by_number_.clear();
    hashed_.clear();
    vector_keys_ = 0;
  }

 private:
  // The vector always may reach this far (a few KiB), however few keys there are.
  static constexpr std::size_t kAlwaysInReach = 1024;
  // It may reach as far as this many entries a key: eight bytes an entry keeps it within what the
  // hash would spend on the same keys.
  static constexpr std::size_t kEntriesPerKey = 4;
  // Its first size, so that a table of a few keys does not widen it at each.
  static constexpr std::size_t kFirstSize = 64;

  static bool non_negative(Number key) {
    if constexpr (std::is_signed_v<Number>)
      return key >= 0;
    else
      return true;
  }
  bool in_vector(Number key) const {
    return non_negative(key) && static_cast<std::uint64_t>(key) < by_number_.size();
  }
  // How far the vector may reach for the keys there are.
  std::size_t reach() const {
    return std::max(kAlwaysInReach, kEntriesPerKey * (vector_keys_ + hashed_.size() + 1));
  }
  bool belongs_in_vector(Number key) const {
    return non_negative(key) && static_cast<std::uint64_t>(key) < reach();
  }

  // Widens the vector to take in `key` (at least doubling it, within reach), and moves into it
  // the hash's chains of the numbers it now takes in.
  template <class KeyOfId>
  void widen_to(Number key, KeyOfId&& key_of) {
    const std::size_t old_size = by_number_.size();
    const std::size_t wanted =
        std::max({static_cast<std::size_t>(key) + 1, 2 * old_size, kFirstSize});
    by_number_.resize(std::min(wanted, reach()));
    if (hashed_.size() == 0) return;
    hashed_.drop_if([&](const KeyChains::Chain& c) {
      const Number k = key_of(c.first);
      if (!in_vector(k)) return false;
      by_number_[static_cast<std::size_t>(k)] = c;
      ++vector_keys_;
      return true;
    });
  }

  std::vector<Ends> by_number_;  // the chain of number n at entry n; first == kNone: none
  KeyChains hashed_;             // the chains of the numbers outside the vector
  std::size_t vector_keys_ = 0;  // the chains in the vector
};

}  // namespace qorm
