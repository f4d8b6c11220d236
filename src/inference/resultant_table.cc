// The resultant table: rows in order, linked by name, and the numbers of the names.
#include "inference/resultant_table.h"

namespace qorm::inference {

void ResultantTable::add(Row row) {
  const NameId number = id(row.name);
  slots_.push_back(Slot{std::move(row), number, kNone, ++appended_, true});
  link(static_cast<std::uint32_t>(slots_.size() - 1));
  ++live_;
}

void ResultantTable::add(NameId id, double cf) {
  if (id >= chains_.size()) chains_.resize(id + 1);
  slots_.push_back(Slot{Row{std::string(name(id)), cf}, id, kNone, ++appended_, true});
  link(static_cast<std::uint32_t>(slots_.size() - 1));
  ++live_;
}

void ResultantTable::clear() { clear(nullptr); }

void ResultantTable::clear(std::shared_ptr<const store::RuleNames> rule_names) {
  if (walking_ > 0) {
    // The walk still stands on the slots: they go at its end, the names stay.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) slots_[i].live = false;
    for (Chain& c : chains_) c = Chain{};
    live_ = 0;
    return;
  }
  slots_.clear();
  chains_.clear();
  numbers_.clear(std::move(rule_names));
  live_ = 0;
}

NameId ResultantTable::id(std::string_view name) {
  const NameId number = numbers_.id(name);
  if (number >= chains_.size()) chains_.resize(number + 1);
  return number;
}

NameId ResultantTable::negation(NameId number) {
  const NameId other = numbers_.negation(number);
  if (other >= chains_.size()) chains_.resize(other + 1);
  return other;
}

const ResultantTable::Row* ResultantTable::first() const {
  for (const Slot& s : slots_)
    if (s.live) return &s.row;
  return nullptr;
}

std::vector<ResultantTable::Row> ResultantTable::rows_with(const std::string& name) const {
  std::vector<Row> out;
  const NameId number = find(name);
  if (number >= chains_.size()) return out;  // kNoName, or a name without rows yet
  for (std::uint32_t i = chains_[number].head; i != kNone; i = slots_[i].next)
    out.push_back(slots_[i].row);
  return out;
}

std::vector<ResultantTable::Row> ResultantTable::rows() const {
  std::vector<Row> out;
  out.reserve(live_);
  for (const Slot& s : slots_)
    if (s.live) out.push_back(s.row);
  return out;
}

void ResultantTable::link(std::uint32_t slot) {
  Chain& c = chains_[slots_[slot].id];
  if (c.tail == kNone) {
    c.head = slot;
    c.first_cf = slots_[slot].row.cf;
  } else {
    slots_[c.tail].next = slot;
  }
  c.tail = slot;
}

void ResultantTable::unlink(NameId number, std::uint32_t slot, std::uint32_t before) {
  Chain& c = chains_[number];
  const std::uint32_t after = slots_[slot].next;
  if (before == kNone) {
    c.head = after;
    if (after != kNone) c.first_cf = slots_[after].row.cf;
  } else {
    slots_[before].next = after;
  }
  if (c.tail == slot) c.tail = before;
  slots_[slot].live = false;
  slots_[slot].next = kNone;
  --live_;
}

// Drops the removed slots once no walk stands on them and they outnumber the live ones, so that
// removing rows one by one stays cheap; the chains of the names concerned are linked again.
void ResultantTable::sweep() {
  const std::size_t dead = slots_.size() - live_;
  if (walking_ > 0 || dead == 0 || dead < live_) return;
  for (const Slot& s : slots_) chains_[s.id] = Chain{};
  std::deque<Slot> kept;
  for (Slot& s : slots_)
    if (s.live) kept.push_back(std::move(s));
  slots_.swap(kept);
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    slots_[i].next = kNone;
    link(i);
  }
}

}  // namespace qorm::inference
