// IndexedFactTable: a fact table that also finds, and removes, its rows by one key field
// without a scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/key_chains.h"
#include "store/number_chains.h"
#include "store/row_blocks.h"
#include "store/walk_count.h"

namespace qorm {

// The operations of FactTable<Row>, with the same order and walking rules (a walk sees rows
// added at the end during it, passes over rows removed during it, never sees rows added at the
// front), plus operations on the rows of one key, which cost only as much as that key has rows.
// `KeyOf` is a function object giving a row's key. The consultation's tables grow with the
// knowledge base and are searched by name, conclusion or number at every step: indexed, a whole
// consultation stays linear in the rules it fires.
//
// A pointer returned by first() or first_with() is valid until the table is next changed.

template <class Row, class KeyOf>
class IndexedFactTable {
 public:
  using Key = std::decay_t<decltype(KeyOf{}(std::declval<const Row&>()))>;

  IndexedFactTable() = default;
  IndexedFactTable(const IndexedFactTable&) = delete;
  IndexedFactTable& operator=(const IndexedFactTable&) = delete;

  void add(Row row) {
    slots_.emplace_back(std::move(row), ++appended_);
    links_.emplace_back();
    const Id id = static_cast<Id>(slots_.size()) - 1 - origin_;
    const auto [chain, fresh] = find_or_start(id);
    if (!fresh) {
      link(chain->last).next = id;
      links_.back().prev = chain->last;
      chain->last = id;
    }
    ++live_;
    ++changes_;
  }

  void add_front(Row row) {
    slots_.emplace_front(std::move(row), 0);
    links_.emplace_front();
    ++origin_;
    const Id id = -origin_;
    const auto [chain, fresh] = find_or_start(id);
    if (!fresh) {
      link(chain->first).prev = id;
      links_.front().next = chain->first;
      chain->first = id;
    }
    ++live_;
    ++changes_;
  }

  // Room for the rows of `keys` different keys without the index growing.
  void reserve(std::size_t keys) { chains_.reserve(keys); }

  // Outside a walk the rows go all at once, not one by one.
  void clear() {
    if (walking_ > 0) {
      remove_all([](const Row&) { return true; });
      return;
    }
    changes_ += live_;
    slots_.clear();
    links_.clear();
    chains_.clear();
    live_ = 0;
    origin_ = 0;
  }

  template <class Pred>
  std::size_t remove_all(Pred pred) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < slots_.size(); ++at)
      if (slots_[at].live && pred(std::as_const(slots_[at].row))) {
        unlink(id_at(at), nullptr);
        ++n;
      }
    sweep();
    return n;
  }

  template <class Pred>
  bool remove_first(Pred pred) {
    for (std::size_t at = 0; at < slots_.size(); ++at)
      if (slots_[at].live && pred(std::as_const(slots_[at].row))) {
        unlink(id_at(at), nullptr);
        sweep();
        return true;
      }
    return false;
  }

  bool remove_first() {
    return remove_first([](const Row&) { return true; });
  }

  const Row* first() const {
    return first([](const Row&) { return true; });
  }

  template <class Pred>
  const Row* first(Pred pred) const {
    const Slot* found = slots_.find_if([&](const Slot& s) { return s.live && pred(s.row); });
    return found == nullptr ? nullptr : &found->row;
  }

  template <class Pred>
  bool contains(Pred pred) const {
    return first(pred) != nullptr;
  }

  // Visits every row in order; the visitor returns true to stop. True when it stopped.
  template <class Visit>
  bool walk_until(Visit&& visit) {
    bool stopped = false;
    {
      const store::WalkCount walking(walking_);
      // By id, which rows added at either end leave alone: a row added at the front gets an id
      // below the walk's start, one added at the end an id it still reaches.
      for (Id id = -origin_;; ++id) {
        const std::size_t at = position(id);
        if (at >= slots_.size()) break;
        if (slots_[at].live && visit(std::as_const(slots_[at].row))) {
          stopped = true;
          break;
        }
      }
    }
    sweep();
    return stopped;
  }

  template <class Visit>
  void walk(Visit&& visit) {
    walk_until([&](const Row& r) {
      visit(r);
      return false;
    });
  }

  std::vector<Row> rows() const {
    std::vector<Row> out;
    out.reserve(live_);
    slots_.for_each([&](const Slot& s) {
      if (s.live) out.push_back(s.row);
    });
    return out;
  }

  // How many rows have ever been added at the end. A reader that keeps this count visits with
  // walk_appended_since the rows added at the end after it last looked, so that it follows a
  // growing table without walking it again.
  std::uint64_t appended() const { return appended_; }

  // How many rows have ever been added or removed: a reader that derives something from the table
  // keeps this count and knows the table is unchanged while the count is the same.
  std::uint64_t changes() const { return changes_; }

  // Visits, in table order, the live rows added at the end after appended() returned `mark`.
  template <class Visit>
  void walk_appended_since(std::uint64_t mark, Visit&& visit) const {
    std::size_t at = slots_.size();
    while (at > 0 && slots_[at - 1].seq > mark) --at;
    for (; at < slots_.size(); ++at)
      if (slots_[at].live) visit(slots_[at].row);
  }

  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

  // The first row of `key`, or nullptr.
  const Row* first_with(const Key& k) const {
    const Chain* chain = find(k);
    return chain == nullptr ? nullptr : &slot(chain->first).row;
  }

  // The rows of `key` in table order, copied.
  std::vector<Row> rows_with(const Key& k) const {
    std::vector<Row> out;
    if (const Chain* chain = find(k))
      for (Id id = chain->first; id != kNone; id = link(id).next) out.push_back(slot(id).row);
    return out;
  }

  template <class Pred>
  bool contains_with(const Key& k, Pred pred) const {
    if (const Chain* chain = find(k))
      for (Id id = chain->first; id != kNone; id = link(id).next)
        if (pred(std::as_const(slot(id).row))) return true;
    return false;
  }

  // Removes the first row of `key` the predicate accepts (the first such row of the table too).
  template <class Pred>
  bool remove_first_with(const Key& k, Pred pred) {
    Chain* chain = find(k);
    if (chain == nullptr) return false;
    for (Id id = chain->first; id != kNone; id = link(id).next)
      if (pred(std::as_const(slot(id).row))) {
        unlink(id, chain);
        sweep();
        return true;
      }
    return false;
  }

  // Removes every row of `key` the predicate accepts; returns how many.
  template <class Pred>
  std::size_t remove_all_with(const Key& k, Pred pred) {
    Chain* chain = find(k);
    if (chain == nullptr) return 0;
    std::size_t n = 0;
    // The chain is dropped only with its last row, after which there is nothing left to visit.
    for (Id id = chain->first; id != kNone;) {
      const Id next = link(id).next;
      if (pred(std::as_const(slot(id).row))) {
        unlink(id, chain);
        ++n;
      }
      id = next;
    }
    sweep();
    return n;
  }

 private:
  using Id = KeyChains::Id;
  using Chain = KeyChains::Ends;
  static constexpr Id kNone = KeyChains::kNone;
  // Numbers are found by the number itself where they are dense, other keys by their hash.
  static constexpr bool kByNumber = std::is_integral_v<Key>;
  using Index = std::conditional_t<kByNumber, NumberChains<Key>, KeyChains>;

  // A row's place. Removed rows stay, marked, until no walk can stand on them.
  // The mark shares a word with the count, so that a row of a large table costs no padding.
  struct Slot {
    Slot(Row&& r, std::uint64_t s) : row(std::move(r)), seq(s) {}
    Row row;
    // 1, 2, ... in the order of adding at the end; 0 when added at the front.
    std::uint64_t seq : 63;
    std::uint64_t live : 1 = 1;
  };
  // The live rows of one key are chained in table order. The links are kept apart from the rows,
  // in a small dense array, so that following a chain does not wait for each row to be read
  // before it knows where the next one is.
  struct Link {
    Id prev = kNone;
    Id next = kNone;
  };

  // A row's id stays while the row stays: the slot at position p has id p - origin_, and origin_
  // follows the rows added and dropped at the front.
  std::size_t position(Id id) const { return static_cast<std::size_t>(id + origin_); }
  Id id_at(std::size_t at) const { return static_cast<Id>(at) - origin_; }
  Slot& slot(Id id) { return slots_[position(id)]; }
  const Slot& slot(Id id) const { return slots_[position(id)]; }
  Link& link(Id id) { return links_[position(id)]; }
  const Link& link(Id id) const { return links_[position(id)]; }

  auto key_of_id() const {
    return [this](Id id) -> Key { return KeyOf{}(slot(id).row); };
  }
  // Whether the row `id` has the key `k`.
  auto is_key(const Key& k) const {
    return [this, &k](Id id) { return KeyOf{}(slot(id).row) == k; };
  }

  const Chain* find(const Key& k) const {
    if constexpr (kByNumber)
      return chains_.find(k, key_of_id());
    else
      return chains_.find(std::hash<Key>{}(k), is_key(k));
  }
  Chain* find(const Key& k) { return const_cast<Chain*>(std::as_const(*this).find(k)); }

  // The chain of row `id`'s key, or a new one whose only row it is, and true.
  std::pair<Chain*, bool> find_or_start(Id id) {
    const Key& k = KeyOf{}(slot(id).row);
    if constexpr (kByNumber)
      return chains_.find_or_start(k, key_of_id(), id);
    else
      return chains_.find_or_start(std::hash<Key>{}(k), is_key(k), id);
  }

  void erase(Chain* chain) {
    if constexpr (kByNumber)
      chains_.erase(chain);
    else
      chains_.erase(static_cast<KeyChains::Chain*>(chain));
  }

  // Marks the row removed and takes it out of its key's chain (`chain`, or nullptr to look it
  // up); the slot itself goes at a sweep.
  void unlink(Id id, Chain* chain) {
    const Link l = link(id);
    if (chain == nullptr && (l.prev == kNone || l.next == kNone))
      chain = find(KeyOf{}(slot(id).row));
    if (l.prev == kNone)
      chain->first = l.next;
    else
      link(l.prev).next = l.next;
    if (l.next == kNone)
      chain->last = l.prev;
    else
      link(l.next).prev = l.prev;
    if (chain != nullptr && chain->first == kNone) erase(chain);
    slot(id).live = false;
    --live_;
    ++changes_;
  }

  // Once no walk stands on them, drops removed rows at either end, and moves the live rows
  // together when the removed ones outnumber them, so that removing rows one by one stays cheap.
  void sweep() {
    if (walking_ > 0) return;
    while (!slots_.empty() && !slots_.front().live) {
      slots_.pop_front();
      links_.pop_front();
      --origin_;
    }
    while (!slots_.empty() && !slots_.back().live) {
      slots_.pop_back();
      links_.pop_back();
    }
    if (slots_.size() - live_ > live_) close_up();
  }

  void close_up() {
    std::vector<Id> new_id(slots_.size(), kNone);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < slots_.size(); ++at) {
      if (!slots_[at].live) continue;
      if (at != kept) {
        slots_[kept] = std::move(slots_[at]);
        links_[kept] = links_[at];
      }
      new_id[at] = static_cast<Id>(kept++);
    }
    slots_.truncate(kept);
    links_.truncate(kept);
    const auto renumbered = [&](Id id) { return id == kNone ? kNone : new_id[position(id)]; };
    links_.for_each(
        [&](Link& l) { l = Link{.prev = renumbered(l.prev), .next = renumbered(l.next)}; });
    chains_.renumber(renumbered);
    origin_ = 0;
  }

  RowBlocks<Slot> slots_;
  RowBlocks<Link> links_;  // links_[p] chains slots_[p]
  Index chains_;
  std::size_t live_ = 0;
  Id origin_ = 0;
  std::uint64_t appended_ = 0;
  std::uint64_t changes_ = 0;
  int walking_ = 0;
};

}  // namespace qorm
