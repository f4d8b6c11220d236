// KeyChains: the hash index of an indexed fact table, from a key to its first and last row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace qorm {

// The table names its rows by number (their id) and chains the rows of one key itself; the index
// holds, per key, only the top half of the key's hash and the ids of the key's first and last row.
// It holds no key: to tell keys of one hash apart it asks the caller whether the key of a chain's
// first row is the one sought. So adding a row copies no key and allocates nothing per key. Open
// addressing with linear probing keeps a look-up within a few neighbouring entries of one flat
// array, and twelve-byte entries put five of them in a cache line. Ids are 32-bit: a table holds
// fewer than 2^31 rows, far more than any knowledge base fits in memory.
class KeyChains {
 public:
  using Id = std::int32_t;
  static constexpr Id kNone = std::numeric_limits<Id>::min();

  // A key's first and last row; all a table needs of a chain, however the index finds it.
  struct Ends {
    Id first = kNone;  // kNone: no row
    Id last = kNone;
  };
  struct Chain : Ends {
    // The top 32 bits of the spread hash, from which the home entry follows.
    std::uint32_t hash = 0;
  };
  static_assert(sizeof(Chain) == 12);

  // The chain of the key of `key_hash` whose first row `is_key` accepts, or nullptr.
  template <class IsKey>
  const Chain* find(std::size_t key_hash, IsKey&& is_key) const {
    if (entries_.empty()) return nullptr;
    const std::uint32_t hash = spread(key_hash);
    for (std::size_t i = home(hash);; i = after(i)) {
      const Chain& c = entries_[i];
      if (c.first == kNone) return nullptr;
      if (c.hash == hash && is_key(c.first)) return &c;
    }
  }
  template <class IsKey>
  Chain* find(std::size_t key_hash, IsKey&& is_key) {
    return const_cast<Chain*>(std::as_const(*this).find(key_hash, is_key));
  }

  // Starts loading the entry where the search for `key_hash` begins, so that a find() of it soon
  // after need not wait for memory; look-ups in a batch so overlap their cache misses.
  void prefetch(std::size_t key_hash) const {
    if (!entries_.empty()) __builtin_prefetch(&entries_[home(spread(key_hash))]);
  }

  // The chain of the key, as find() does; when the key has none, a new chain whose only row is
  // `id`, and true.
  template <class IsKey>
  std::pair<Chain*, bool> find_or_start(std::size_t key_hash, IsKey&& is_key, Id id) {
    if ((size_ + 1) * 4 > entries_.size() * 3) grow();
    const std::uint32_t hash = spread(key_hash);
    for (std::size_t i = home(hash);; i = after(i)) {
      Chain& c = entries_[i];
      if (c.first == kNone) {
        c = Chain{Ends{.first = id, .last = id}, hash};
        ++size_;
        return {&c, true};
      }
      if (c.hash == hash && is_key(c.first)) return {&c, false};
    }
  }

  // Drops an emptied chain. Entries after it that could not sit in their home entry move back, so
  // that every look-up still finds its chain before a free entry.
  void erase(Chain* chain) {
    std::size_t hole = static_cast<std::size_t>(chain - entries_.data());
    for (std::size_t i = after(hole); entries_[i].first != kNone; i = after(i)) {
      const std::size_t from_home = (i - home(entries_[i].hash)) & mask();
      const std::size_t from_hole = (i - hole) & mask();
      if (from_home >= from_hole) {
        entries_[hole] = entries_[i];
        hole = i;
      }
    }
    entries_[hole] = Chain{};
    --size_;
  }

  // Gives every chain the ids its rows have after the table has moved them.
  template <class NewId>
  void renumber(NewId&& new_id) {
    for (Chain& c : entries_)
      if (c.first != kNone) {
        c.first = new_id(c.first);
        c.last = new_id(c.last);
      }
  }

  // Room for `keys` keys without growing; the entries move at most once.
  void reserve(std::size_t keys) {
    if (keys * 4 <= entries_.size() * 3) return;
    int bits = entries_.empty() ? kFirstBits : 32 - shift_ + 1;
    while (keys * 4 > (std::size_t{1} << bits) * 3) ++bits;
    rehash(bits);
  }

  // How many keys have chains.
  std::size_t size() const { return size_; }

  // Drops every chain that `take` returns true for, after handing it over.
  template <class Take>
  void drop_if(Take&& take) {
    const std::vector<Chain> old = std::exchange(entries_, std::vector<Chain>(entries_.size()));
    size_ = 0;
    for (const Chain& c : old)
      if (c.first != kNone && !take(c)) place(c);
  }

  void clear() {
    entries_ = {};
    size_ = 0;
    shift_ = 32;
  }

 private:
  // Multiplies by 2^64 / golden ratio and keeps the top 32 bits, so that keys whose hashes differ
  // in few or low bits (small numbers hash to themselves) still fall far apart.
  static std::uint32_t spread(std::size_t key_hash) {
    const std::uint64_t product = static_cast<std::uint64_t>(key_hash) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint32_t>(product >> 32);
  }
  // The top bits of the hash, as many as the table has bits.
  std::size_t home(std::uint32_t hash) const {
    return static_cast<std::size_t>(std::uint64_t{hash} >> shift_);
  }
  std::size_t mask() const { return entries_.size() - 1; }
  std::size_t after(std::size_t i) const { return (i + 1) & mask(); }

  void grow() { rehash(entries_.empty() ? kFirstBits : 32 - shift_ + 1); }

  // Moves the chains into 2^bits entries, which must hold them.
  void rehash(int bits) {
    const std::vector<Chain> old =
        std::exchange(entries_, std::vector<Chain>(std::size_t{1} << bits));
    shift_ = 32 - bits;
    size_ = 0;
    for (const Chain& c : old)
      if (c.first != kNone) place(c);
  }

  // Puts a chain in the first free entry from its home on; there must be one.
  void place(const Chain& c) {
    std::size_t i = home(c.hash);
    while (entries_[i].first != kNone) i = after(i);
    entries_[i] = c;
    ++size_;
  }

  static constexpr int kFirstBits = 4;

  std::vector<Chain> entries_;  // a power of two of them, at most three quarters in use
  std::size_t size_ = 0;
  int shift_ = 32;  // 32 less log2(entries_.size())
};

}  // namespace qorm
