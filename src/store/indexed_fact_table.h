// IndexedFactTable: a fact table that also finds, and removes, its rows by one key field
// without a scan.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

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
    slots_.push_back(Slot{std::move(row), true, ++appended_});
    index_[key(slots_.back())].push_back(std::prev(slots_.end()));
    ++live_;
    ++changes_;
  }

  void add_front(Row row) {
    slots_.push_front(Slot{std::move(row), true, 0});
    auto& of_key = index_[key(slots_.front())];
    of_key.insert(of_key.begin(), slots_.begin());
    ++live_;
    ++changes_;
  }

  // Outside a walk the rows go all at once, not one by one.
  void clear() {
    if (walking_ > 0) {
      remove_all([](const Row&) { return true; });
      return;
    }
    changes_ += live_;
    slots_.clear();
    index_.clear();
    dead_.clear();
    live_ = 0;
  }

  template <class Pred>
  std::size_t remove_all(Pred pred) {
    std::size_t n = 0;
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->live && pred(std::as_const(it->row))) {
        unindex(it);
        ++n;
      }
    sweep();
    return n;
  }

  template <class Pred>
  bool remove_first(Pred pred) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->live && pred(std::as_const(it->row))) {
        unindex(it);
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
    for (const Slot& s : slots_)
      if (s.live && pred(s.row)) return &s.row;
    return nullptr;
  }

  template <class Pred>
  bool contains(Pred pred) const {
    return first(pred) != nullptr;
  }

  // Visits every row in order; the visitor returns true to stop. True when it stopped.
  template <class Visit>
  bool walk_until(Visit&& visit) {
    ++walking_;
    bool stopped = false;
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->live && visit(std::as_const(it->row))) {
        stopped = true;
        break;
      }
    --walking_;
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
    for (const Slot& s : slots_)
      if (s.live) out.push_back(s.row);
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
    auto it = slots_.end();
    while (it != slots_.begin() && std::prev(it)->seq > mark) --it;
    for (; it != slots_.end(); ++it)
      if (it->live) visit(it->row);
  }

  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

  // The first row of `key`, or nullptr.
  const Row* first_with(const Key& k) const {
    const auto it = index_.find(k);
    return it == index_.end() ? nullptr : &it->second.front()->row;
  }

  // The rows of `key` in table order, copied.
  std::vector<Row> rows_with(const Key& k) const {
    std::vector<Row> out;
    if (const auto it = index_.find(k); it != index_.end())
      for (const auto& slot : it->second) out.push_back(slot->row);
    return out;
  }

  template <class Pred>
  bool contains_with(const Key& k, Pred pred) const {
    const auto it = index_.find(k);
    if (it == index_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& slot) { return pred(std::as_const(slot->row)); });
  }

  // Removes the first row of `key` the predicate accepts (the first such row of the table too).
  template <class Pred>
  bool remove_first_with(const Key& k, Pred pred) {
    const auto it = index_.find(k);
    if (it == index_.end()) return false;
    for (const auto& slot : it->second)
      if (pred(std::as_const(slot->row))) {
        unindex(slot);
        sweep();
        return true;
      }
    return false;
  }

  // Removes every row of `key` the predicate accepts; returns how many.
  template <class Pred>
  std::size_t remove_all_with(const Key& k, Pred pred) {
    const auto it = index_.find(k);
    if (it == index_.end()) return 0;
    std::vector<SlotIt> doomed;
    for (const auto& slot : it->second)
      if (pred(std::as_const(slot->row))) doomed.push_back(slot);
    for (const SlotIt& slot : doomed) unindex(slot);
    sweep();
    return doomed.size();
  }

 private:
  struct Slot {
    Row row;
    bool live;
    std::uint64_t seq;  // 1, 2, ... in the order of adding at the end; 0 when added at the front
  };
  using SlotIt = typename std::list<Slot>::iterator;

  static Key key(const Slot& s) { return KeyOf{}(s.row); }

  // Marks the slot removed and drops it from the index; the slot itself goes at the next sweep.
  void unindex(SlotIt slot) {
    slot->live = false;
    --live_;
    ++changes_;
    const auto it = index_.find(key(*slot));
    auto& of_key = it->second;
    of_key.erase(std::find(of_key.begin(), of_key.end(), slot));
    if (of_key.empty()) index_.erase(it);
    dead_.push_back(slot);
  }

  // Erases removed slots once no walk stands on them.
  void sweep() {
    if (walking_ > 0) return;
    for (const SlotIt& slot : dead_) slots_.erase(slot);
    dead_.clear();
  }

  std::list<Slot> slots_;
  // The live slots of each key in table order; mostly one or a few, so a vector.
  std::unordered_map<Key, std::vector<SlotIt>> index_;
  std::vector<SlotIt> dead_;
  std::size_t live_ = 0;
  std::uint64_t appended_ = 0;
  std::uint64_t changes_ = 0;
  int walking_ = 0;
};

}  // namespace qorm
