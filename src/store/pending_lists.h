// PendingLists: the table of the pending rules of each conclusion, which a consultation reduces
// and the next consultation's start puts back as built.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/bases.h"
#include "store/name_index.h"
#include "store/walk_count.h"

namespace qorm::facts {

// The rules of one conclusion that have not yet contributed in this consultation.
struct pending_list {
  std::string conclusion;
  Ints rule_numbers;
};
using lista_numerow_regul_kumulatywnych = pending_list;
using lista_numerow_regul_dysjunktywnych = pending_list;

}  // namespace qorm::facts

namespace qorm::store {

struct RuleNames;

// What the rows of a built table were built from: the change counts of the tables they come from.
struct BuiltFrom {
  std::uint64_t rules = 0;
  std::uint64_t declarations = 0;
  bool operator==(const BuiltFrom&) const = default;
};

// The operations of a fact table found by conclusion, with its order and walking rules (a walk
// sees rows added at the end during it, passes over rows removed during it), and one more: rows
// marked as built can be set aside and put back, in their order and with their numbers as built,
// in time proportional to the rows changed since. A consultation reduces a few lists of a large
// base; its start must not pay for the whole base again.
//
// The conclusions may also be found by their numbers in the rule names the lists were built from
// (number_by), so that a consultation holding those numbers reduces a list without hashing its
// conclusion's text.
//
// A pointer returned by first_with() is valid until the table is next changed.
class PendingLists {
 public:
  using Row = facts::pending_list;

  PendingLists() = default;
  PendingLists(const PendingLists&) = delete;
  PendingLists& operator=(const PendingLists&) = delete;

  // Room for the rows of `conclusions` conclusions found by their text (not numbered by rule
  // names) without growing the index by steps.
  void reserve(std::size_t conclusions) { first_slot_.reserve(conclusions); }
  // Adds a row at the end.
  void add(Row row);
  // The same, for a row whose conclusion has `number` in the names the table is numbered by.
  void add(Row row, std::uint32_t number);
  // Removes every row, the rows as built included.
  void clear();

  // The first row of `conclusion` in table order, or nullptr.
  const Row* first_with(std::string_view conclusion) const;
  // Removes the first row of `conclusion` the predicate accepts.
  template <class Pred>
  bool remove_first_with(std::string_view conclusion, Pred pred);
  // Takes the first occurrence of `rule_no` out of the first row of `conclusion`, and moves that
  // row to the end, as removing the row and adding it back reduced would; fails, changing
  // nothing, when the row is missing or does not hold the number.
  bool reduce_first(std::string_view conclusion, int rule_no);
  // The same for the conclusion numbered `number` in `names`: found by that number when the table
  // is numbered by `names`, by its text otherwise.
  bool reduce_first(const RuleNames& names, std::uint32_t number, int rule_no);

  // From now on the conclusions are also found by their numbers in `names`; only on an empty
  // table, before adding the rows built from `names` with add(row, number). Holds until clear().
  void number_by(std::shared_ptr<const RuleNames> names);
  // The names the conclusions are numbered by, or nullptr.
  const RuleNames* numbered_by() const { return numbered_by_.get(); }

  // Visits every row in order; the visitor returns true to stop. True when it stopped.
  template <class Visit>
  bool walk_until(Visit&& visit);
  template <class Visit>
  void walk(Visit&& visit) {
    walk_until([&](const Row& r) {
      visit(r);
      return false;
    });
  }
  // The same, each row with the number of its conclusion in numbered_by(), or kNone when the
  // table is not numbered or those rule names lack the conclusion.
  template <class Visit>
  void walk_numbered(Visit&& visit);
  std::vector<Row> rows() const;

  // How many times the rows have changed: a reader that derives something from the table keeps
  // this count, and knows the table is unchanged while the count is the same.
  std::uint64_t changes() const { return changes_; }

  std::size_t size() const { return aside_ ? 0 : live_; }
  bool empty() const { return size() == 0; }

  // Records the rows now in the table, in their order, as what a build from `from` gives; only
  // right after the rows have been added to an empty table.
  void mark_as_built(BuiltFrom from);
  // Empties the table, keeping the rows as built for put_back; without them, as clear().
  void set_aside();
  // Puts back the rows as built, when the table has been set aside and they were built from
  // `from`. Fails otherwise: a table set aside is then left as clear() leaves it, any other as
  // it is.
  bool put_back(BuiltFrom from);

 private:
  static constexpr std::uint32_t kNone = NameIndex::kNone;
  struct Slot {
    Row row;
    bool live = true;
    bool changed = false;             // a row as built that has been removed or moved since
    std::uint32_t at_end = 0;         // 0: in its place as built; else 1 + its position in `moved_`
    std::uint32_t next_same = kNone;  // the next slot of the same conclusion
    std::uint32_t number = kNone;     // of the conclusion in numbered_by_
  };

  // The slot of the first live row of the conclusion whose first slot is `head`, or kNone.
  std::uint32_t first_live(std::uint32_t head) const;
  std::uint32_t first_live(std::string_view conclusion) const {
    return first_live(head_of(conclusion));
  }
  // The first slot made for `conclusion`, or kNone; `number` is its number in numbered_by_, or
  // kNone.
  std::uint32_t head_of(std::string_view conclusion, std::uint32_t number) const {
    return number < first_slot_by_number_.size() ? first_slot_by_number_[number]
                                                 : first_slot_.find(conclusion);
  }
  std::uint32_t head_of(std::string_view conclusion) const {
    return head_of(conclusion, number_of(conclusion));
  }
  bool reduce_at(std::uint32_t slot, int rule_no);
  void add(Row row, std::uint32_t head, std::uint32_t number);
  // The number of `conclusion` in the names the table is numbered by, or kNone.
  std::uint32_t number_of(std::string_view conclusion) const;
  bool before(std::uint32_t a, std::uint32_t b) const;
  void remove(std::uint32_t slot);
  void move_to_end(std::uint32_t slot);
  void note_changed(std::uint32_t slot);
  void drop_stale_moves();
  void leave_aside();
  template <class Visit>
  bool visit_in_order(Visit&& visit) const;

  // Slots never move once made; the index holds views into their conclusions.
  std::deque<Slot> slots_;
  // The first slot made for each conclusion (the rest follow next_same): by the conclusion's
  // number in numbered_by_ where it has one, so that the lists built from a large rule base cost
  // no index of their own; the others by their text.
  NameIndex first_slot_;
  std::shared_ptr<const RuleNames> numbered_by_;
  std::vector<std::uint32_t> first_slot_by_number_;
  // The slots that went to the end, in that order; an entry is stale when its slot has moved on.
  std::vector<std::uint32_t> moved_;
  std::size_t live_ = 0;
  std::uint64_t changes_ = 0;
  int walking_ = 0;

  // The rows as built: the first `built_` slots, their numbers, what they were built from and
  // the slots changed since.
  std::size_t built_ = 0;
  std::vector<int> built_numbers_;
  std::vector<std::uint32_t> built_start_;
  BuiltFrom built_from_;
  bool has_built_ = false;
  std::vector<std::uint32_t> changed_;
  bool aside_ = false;
};

template <class Pred>
bool PendingLists::remove_first_with(std::string_view conclusion, Pred pred) {
  leave_aside();
  std::vector<std::uint32_t> in_order;
  for (std::uint32_t i = head_of(conclusion); i != kNone; i = slots_[i].next_same)
    if (slots_[i].live) in_order.push_back(i);
  std::sort(in_order.begin(), in_order.end(), [&](auto a, auto b) { return before(a, b); });
  for (const std::uint32_t i : in_order)
    if (pred(std::as_const(slots_[i].row))) {
      remove(i);
      return true;
    }
  return false;
}

template <class Visit>
bool PendingLists::visit_in_order(Visit&& visit) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && slots_[i].at_end == 0 && visit(slots_[i])) return true;
  for (std::size_t k = 0; k < moved_.size(); ++k) {
    const Slot& s = slots_[moved_[k]];
    if (s.live && s.at_end == k + 1 && visit(s)) return true;
  }
  return false;
}

template <class Visit>
bool PendingLists::walk_until(Visit&& visit) {
  if (aside_) return false;
  bool stopped = false;
  {
    const WalkCount walking(walking_);
    stopped = visit_in_order([&](const Slot& s) { return visit(s.row); });
  }
  drop_stale_moves();
  return stopped;
}

template <class Visit>
void PendingLists::walk_numbered(Visit&& visit) {
  if (aside_) return;
  {
    const WalkCount walking(walking_);
    visit_in_order([&](const Slot& s) {
      visit(s.row, s.number);
      return false;
    });
  }
  drop_stale_moves();
}

}  // namespace qorm::store
