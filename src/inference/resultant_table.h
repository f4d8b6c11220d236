// ResultantTable: the resultant CFs of a consultation in order, found by name or by the small
// number the table gives each name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inference/name_numbers.h"
#include "store/walk_count.h"

namespace qorm::facts {

// A resultant CF; the value of a name is the CF of its first row.
struct wypadkowa_prbd {
  std::string name;
  double cf = 0;
};

}  // namespace qorm::facts

namespace qorm::inference {

// The operations of an indexed fact table of `wypadkowa_prbd` rows found by name, with the same
// order and walking rules (a walk sees rows added at the end during it and passes over rows
// removed during it), plus a number for each name. A consultation looks resultants up hundreds
// of thousands of times; an engine that numbers the names of its rules once looks them up by
// number, without hashing a string each time.
//
// A name's number stays valid until the next clear(), which forgets the names with the rows.
// A view returned by name() is valid as long as the number.
// A pointer returned by first() or first_with() is valid until the table is next changed.
class ResultantTable {
 public:
  using Row = facts::wypadkowa_prbd;

  ResultantTable() = default;
  ResultantTable(const ResultantTable&) = delete;
  ResultantTable& operator=(const ResultantTable&) = delete;

  void add(Row row);
  // Adds the row (name numbered `id`, cf).
  void add(NameId id, double cf);
  void clear();
  // Clears the table; the names of `rule_names` then have their numbers there (NameNumbers).
  void clear(std::shared_ptr<const store::RuleNames> rule_names);

  // The number of a name, numbering it when it has none yet.
  NameId id(std::string_view name);
  // The number of a name, or kNoName when it has none.
  NameId find(std::string_view name) const { return numbers_.find(name); }
  // The number of the negation of the name numbered `id`, numbering it when it has none yet.
  NameId negation(NameId id);
  std::string_view name(NameId id) const { return numbers_.name(id); }
  // How many names have numbers.
  std::size_t names() const { return numbers_.size(); }
  // The rule names that numbering started from, or nullptr.
  const store::RuleNames* numbered_from() const { return numbers_.numbered_from(); }

  const Row* first() const;
  const Row* first_with(const std::string& name) const { return first_with(find(name)); }
  const Row* first_with(NameId id) const {
    if (id >= chains_.size() || chains_[id].head == kNone) return nullptr;
    return &slots_[chains_[id].head].row;
  }
  // The CF of the first row of a name, or nullptr: what a consultation asks most.
  const double* first_cf(NameId id) const {
    if (id >= chains_.size() || chains_[id].head == kNone) return nullptr;
    return &chains_[id].first_cf;
  }

  // The rows of `name` in table order, copied.
  std::vector<Row> rows_with(const std::string& name) const;

  template <class Pred>
  bool contains_with(const std::string& name, Pred pred) const {
    const NameId id = find(name);
    if (id >= chains_.size()) return false;  // kNoName, or a name without rows yet
    for (std::uint32_t i = chains_[id].head; i != kNone; i = slots_[i].next)
      if (pred(std::as_const(slots_[i].row))) return true;
    return false;
  }

  // Removes the first row of `name` the predicate accepts (the first such row of the table too).
  template <class Pred>
  bool remove_first_with(const std::string& name, Pred pred) {
    return remove_first_with(find(name), pred);
  }
  template <class Pred>
  bool remove_first_with(NameId id, Pred pred) {
    if (id >= chains_.size()) return false;
    for (std::uint32_t i = chains_[id].head, before = kNone; i != kNone;
         before = i, i = slots_[i].next)
      if (pred(std::as_const(slots_[i].row))) {
        unlink(id, i, before);
        sweep();
        return true;
      }
    return false;
  }

  // Visits every row in order; the visitor returns true to stop. True when it stopped.
  template <class Visit>
  bool walk_until(Visit&& visit) {
    bool stopped = false;
    {
      const store::WalkCount walking(walking_);
      for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].live && visit(std::as_const(slots_[i].row))) {
          stopped = true;
          break;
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

  std::vector<Row> rows() const;

  // How many rows have ever been added: a reader that keeps this count visits with
  // walk_appended_since the rows added after it last looked.
  std::uint64_t appended() const { return appended_; }

  // Visits, in table order, the live rows added after appended() returned `mark`, each with the
  // number of its name.
  template <class Visit>
  void walk_appended_since(std::uint64_t mark, Visit&& visit) const {
    std::size_t i = slots_.size();
    while (i > 0 && slots_[i - 1].seq > mark) --i;
    for (; i < slots_.size(); ++i)
      if (slots_[i].live) visit(slots_[i].row, slots_[i].id);
  }

  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  struct Slot {
    Row row;
    NameId id;
    std::uint32_t next;  // the next slot of the same name, or kNone
    std::uint64_t seq;   // 1, 2, ... in the order of adding
    bool live;
  };
  // The live slots of one name, linked in table order, and the CF of the first of them.
  struct Chain {
    std::uint32_t head = kNone;
    std::uint32_t tail = kNone;
    double first_cf = 0;
  };

  void link(std::uint32_t slot);
  void unlink(NameId id, std::uint32_t slot, std::uint32_t before);
  void sweep();

  std::deque<Slot> slots_;
  std::vector<Chain> chains_;  // by name number
  NameNumbers numbers_;
  std::size_t live_ = 0;
  std::uint64_t appended_ = 0;
  int walking_ = 0;
};

}  // namespace qorm::inference
