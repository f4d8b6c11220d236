// ContributionTable: the contributions of fired rules to their conclusions, found by the number
// the resultant table gives each conclusion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "inference/resultant_table.h"
#include "store/indexed_fact_table.h"

namespace qorm::facts {

// The contribution of one fired rule to one conclusion.
struct prbd {
  int rule_no = 0;
  std::string conclusion;
  double contribution = 0;
};

}  // namespace qorm::facts

namespace qorm::inference {

// The operations of an indexed fact table of `prbd` rows found by conclusion, with the same order
// and walking rules. A conclusion is found by its number in the resultant table (`names`), not by
// hashing its text: a forward consultation of a large base adds and sums contributions hundreds
// of thousands of times, and it knows its conclusions' numbers already. The table is cleared
// whenever the resultant table's names are numbered afresh (at the start of a consultation and
// at a rule-base load), so the numbers it keeps stay valid.
class ContributionTable {
 public:
  using Row = facts::prbd;

  explicit ContributionTable(ResultantTable& names) : names_(names) {}

  void add(Row row) {
    const NameId id = names_.id(row.conclusion);
    rows_.add(Entry{std::move(row), id});
  }
  // Adds the row, whose conclusion is numbered `id`.
  void add(Row row, NameId id) { rows_.add(Entry{std::move(row), id}); }
  void add_front(Row row) {
    const NameId id = names_.id(row.conclusion);
    rows_.add_front(Entry{std::move(row), id});
  }
  void reserve(std::size_t conclusions) { rows_.reserve(conclusions); }
  void clear() { rows_.clear(); }

  const Row* first_with(const std::string& conclusion) const {
    return first_with(names_.find(conclusion));
  }
  const Row* first_with(NameId id) const {
    const Entry* e = rows_.first_with(id);
    return e == nullptr ? nullptr : &e->row;
  }

  template <class Pred>
  bool contains_with(const std::string& conclusion, Pred pred) const {
    return contains_with(names_.find(conclusion), pred);
  }
  template <class Pred>
  bool contains_with(NameId id, Pred pred) const {
    return rows_.contains_with(id, [&](const Entry& e) { return pred(e.row); });
  }

  // Removes every row of the conclusion the predicate accepts; returns how many.
  template <class Pred>
  std::size_t remove_all_with(const std::string& conclusion, Pred pred) {
    return remove_all_with(names_.find(conclusion), pred);
  }
  template <class Pred>
  std::size_t remove_all_with(NameId id, Pred pred) {
    return rows_.remove_all_with(id, [&](const Entry& e) { return pred(e.row); });
  }

  // Visits every row in order.
  template <class Visit>
  void walk(Visit&& visit) {
    rows_.walk([&](const Entry& e) { visit(e.row); });
  }

  // How many rows have ever been added or removed (IndexedFactTable::changes).
  std::uint64_t changes() const { return rows_.changes(); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

 private:
  struct Entry {
    Row row;
    NameId conclusion;
  };
  struct ByNumber {
    NameId operator()(const Entry& e) const { return e.conclusion; }
  };

  ResultantTable& names_;
  IndexedFactTable<Entry, ByNumber> rows_;
};

}  // namespace qorm::inference
