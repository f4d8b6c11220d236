// FactTable: the ordered, in-memory table of facts that every table of the system is made of.
#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/row_blocks.h"
#include "store/walk_count.h"

namespace qorm {

// Rows are kept in order. A walk sees rows added at the end while it runs, passes over rows
// removed while it runs, and never sees rows added at the front; several checks rely on
// exactly that. Removed rows are only marked while a walk is running and swept afterwards,
// so a reference handed to a visitor stays valid for the whole visit.
//
// A pointer returned by first() is valid until the table is next changed.
template <class Row>
class FactTable {
 public:
  FactTable() = default;
  FactTable(const FactTable&) = delete;
  FactTable& operator=(const FactTable&) = delete;

  // Adds a row at the end (after every row there now).
  void add(Row row) {
    slots_.emplace_back(Slot{std::move(row), true});
    ++live_;
  }

  // Adds a row in front of every row there now.
  void add_front(Row row) {
    slots_.emplace_front(Slot{std::move(row), true});
    ++front_added_;
    ++live_;
  }

  // Removes every row; outside a walk all at once.
  void clear() {
    if (walking_ == 0) {
      slots_.clear();
      live_ = 0;
      front_added_ = 0;
      return;
    }
    slots_.for_each([](Slot& s) { s.live = false; });
    live_ = 0;
  }

  // Removes every row the predicate accepts; returns how many.
  template <class Pred>
  std::size_t remove_all(Pred pred) {
    std::size_t n = 0;
    slots_.for_each([&](Slot& s) {
      if (s.live && pred(std::as_const(s.row))) {
        s.live = false;
        ++n;
      }
    });
    live_ -= n;
    sweep();
    return n;
  }

  // Removes the first row the predicate accepts; fails when there is none.
  template <class Pred>
  bool remove_first(Pred pred) {
    Slot* found = slots_.find_if([&](Slot& s) { return s.live && pred(std::as_const(s.row)); });
    if (found == nullptr) return false;
    found->live = false;
    --live_;
    sweep();
    return true;
  }

  // Removes the first row; fails when the table is empty.
  bool remove_first() {
    return remove_first([](const Row&) { return true; });
  }

  // Removes the first row and hands it over, without a copy; nullopt when the table is empty.
  std::optional<Row> take_first() {
    Slot* found = slots_.find_if([](Slot& s) { return s.live; });
    if (found == nullptr) return std::nullopt;
    std::optional<Row> row(std::move(found->row));
    found->live = false;
    --live_;
    sweep();
    return row;
  }

  // The first row, or nullptr when the table is empty.
  const Row* first() const {
    if (!slots_.empty() && slots_.front().live) return &slots_.front().row;
    return first([](const Row&) { return true; });
  }

  // The first row the predicate accepts, or nullptr.
  template <class Pred>
  const Row* first(Pred pred) const {
    const Slot* found = slots_.find_if([&](const Slot& s) { return s.live && pred(s.row); });
    return found == nullptr ? nullptr : &found->row;
  }

  template <class Pred>
  bool contains(Pred pred) const {
    return first(pred) != nullptr;
  }

  // Visits every row in order; the visitor returns true to stop the walk.
  // Returns true when the visitor stopped it.
  template <class Visit>
  bool walk_until(Visit&& visit) {
    bool stopped = false;
    {
      const store::WalkCount walking(walking_);
      const std::size_t base = front_added_;
      for (std::size_t k = 0;; ++k) {
        const std::size_t i = k + (front_added_ - base);
        if (i >= slots_.size()) break;
        if (!slots_[i].live) continue;
        if (visit(std::as_const(slots_[i].row))) {
          stopped = true;
          break;
        }
      }
    }
    sweep();
    return stopped;
  }

  // Visits every row in order.
  template <class Visit>
  void walk(Visit&& visit) {
    walk_until([&](const Row& r) {
      visit(r);
      return false;
    });
  }

  // Removes every row, as clear() does, and hands the rows over in order, without copies.
  std::vector<Row> take_all() {
    std::vector<Row> out;
    out.reserve(live_);
    slots_.for_each([&](Slot& s) {
      if (s.live) out.push_back(std::move(s.row));
    });
    clear();
    return out;
  }

  // The rows in order, copied.
  std::vector<Row> rows() const {
    std::vector<Row> out;
    out.reserve(live_);
    slots_.for_each([&](const Slot& s) {
      if (s.live) out.push_back(s.row);
    });
    return out;
  }

  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

 private:
  struct Slot {
    Row row;
    bool live;
  };

  // Drops marked rows once no walk depends on the positions and they outnumber the live
  // ones, so that removing rows one by one stays cheap.
  void sweep() {
    const std::size_t dead = slots_.size() - live_;
    if (walking_ > 0 || dead == 0 || dead < live_) return;
    RowBlocks<Slot> kept;
    slots_.for_each([&](Slot& s) {
      if (s.live) kept.emplace_back(std::move(s));
    });
    slots_.swap(kept);
    front_added_ = 0;
  }

  RowBlocks<Slot> slots_;
  std::size_t live_ = 0;
  std::size_t front_added_ = 0;
  int walking_ = 0;
};

}  // namespace qorm
