// PendingLists: rows in slots that never move, an order kept as "in place" or "moved to the end",
// and the rows as built kept beside them.
#include "store/pending_lists.h"

#include <algorithm>

#include "store/rule_names.h"

namespace qorm::store {

void PendingLists::add(Row row) {
  leave_aside();
  const std::uint32_t number = number_of(row.conclusion);
  const std::uint32_t head = head_of(row.conclusion, number);
  add(std::move(row), head, number);
}

void PendingLists::add(Row row, std::uint32_t number) {
  leave_aside();
  const std::uint32_t head = head_of(row.conclusion, number);
  add(std::move(row), head, number);
}

void PendingLists::add(Row row, std::uint32_t head, std::uint32_t number) {
  ++changes_;
  // A removed row of the same conclusion lends its slot, so that reducing a list again and again
  // makes no new slot; not during a walk, whose visitor may still read the old row.
  if (walking_ == 0)
    for (std::uint32_t i = head; i != kNone; i = slots_[i].next_same)
      if (!slots_[i].live) {
        slots_[i].row.rule_numbers = std::move(row.rule_numbers);
        slots_[i].live = true;
        ++live_;
        move_to_end(i);
        return;
      }
  const auto made = static_cast<std::uint32_t>(slots_.size());
  slots_.push_back(Slot{.row = std::move(row)});
  Slot& slot = slots_.back();
  if (head == kNone) {
    if (numbered_by_ != nullptr) slot.number = number;
    if (slot.number != kNone)
      first_slot_by_number_[slot.number] = made;
    else
      first_slot_.insert(slot.row.conclusion, made);
  } else {
    slot.number = slots_[head].number;
    std::uint32_t last = head;
    while (slots_[last].next_same != kNone) last = slots_[last].next_same;
    slots_[last].next_same = made;
  }
  ++live_;
  move_to_end(made);
}

void PendingLists::clear() {
  ++changes_;
  if (walking_ > 0) {
    // The slots stay for the visitor; the rows are gone, the rows as built with them.
    for (Slot& s : slots_) s.live = false;
    live_ = 0;
    built_ = 0;
    has_built_ = false;
    changed_.clear();
    aside_ = false;
    return;
  }
  slots_.clear();
  first_slot_.clear();
  numbered_by_ = nullptr;
  first_slot_by_number_.clear();
  moved_.clear();
  live_ = 0;
  built_ = 0;
  built_numbers_.clear();
  built_start_.clear();
  has_built_ = false;
  changed_.clear();
  aside_ = false;
}

const PendingLists::Row* PendingLists::first_with(std::string_view conclusion) const {
  if (aside_) return nullptr;
  const std::uint32_t i = first_live(conclusion);
  return i == kNone ? nullptr : &slots_[i].row;
}

bool PendingLists::reduce_first(std::string_view conclusion, int rule_no) {
  leave_aside();
  return reduce_at(first_live(conclusion), rule_no);
}

bool PendingLists::reduce_first(const RuleNames& names, std::uint32_t number, int rule_no) {
  leave_aside();
  if (numbered_by_.get() == &names && number < first_slot_by_number_.size())
    return reduce_at(first_live(first_slot_by_number_[number]), rule_no);
  return reduce_at(first_live(names.name(number)), rule_no);
}

void PendingLists::number_by(std::shared_ptr<const RuleNames> names) {
  first_slot_by_number_.assign(names == nullptr ? 0 : names->names(), kNone);
  numbered_by_ = std::move(names);
}

bool PendingLists::reduce_at(std::uint32_t i, int rule_no) {
  if (i == kNone) return false;
  facts::Ints& numbers = slots_[i].row.rule_numbers;
  const auto at = std::find(numbers.begin(), numbers.end(), rule_no);
  if (at == numbers.end()) return false;
  if (walking_ > 0) {
    // The visitor may still read the row: it stays as it was, and the reduced copy is added.
    Row reduced = slots_[i].row;
    reduced.rule_numbers.erase(reduced.rule_numbers.begin() + (at - numbers.begin()));
    remove(i);
    add(std::move(reduced));
    return true;
  }
  numbers.erase(at);
  ++changes_;
  move_to_end(i);
  return true;
}

std::vector<PendingLists::Row> PendingLists::rows() const {
  std::vector<Row> out;
  if (aside_) return out;
  out.reserve(live_);
  visit_in_order([&](const Slot& s) {
    out.push_back(s.row);
    return false;
  });
  return out;
}

void PendingLists::mark_as_built(BuiltFrom from) {
  built_ = slots_.size();
  built_numbers_.clear();
  built_start_.assign(1, 0);
  for (Slot& s : slots_) {
    s.at_end = 0;
    s.changed = false;
    built_numbers_.insert(built_numbers_.end(), s.row.rule_numbers.begin(),
                          s.row.rule_numbers.end());
    built_start_.push_back(static_cast<std::uint32_t>(built_numbers_.size()));
  }
  moved_.clear();
  changed_.clear();
  built_from_ = from;
  has_built_ = true;
}

void PendingLists::set_aside() {
  ++changes_;
  if (!has_built_) {
    clear();
    return;
  }
  aside_ = true;
}

bool PendingLists::put_back(BuiltFrom from) {
  ++changes_;
  if (!aside_) return false;
  if (!has_built_ || built_from_ != from || walking_ > 0) {
    clear();
    return false;
  }
  // Rows added since the build go, and with them their place in the index.
  for (std::size_t i = built_; i < slots_.size(); ++i) {
    const std::string& conclusion = slots_[i].row.conclusion;
    const std::uint32_t number = number_of(conclusion);
    const std::uint32_t head = head_of(conclusion, number);
    if (head >= built_) {
      if (number != kNone)
        first_slot_by_number_[number] = kNone;
      else
        first_slot_.erase(conclusion);
    } else
      slots_[head].next_same = kNone;
  }
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(built_), slots_.end());
  for (const std::uint32_t i : changed_) {
    Slot& s = slots_[i];
    s.row.rule_numbers.assign(built_numbers_.begin() + built_start_[i],
                              built_numbers_.begin() + built_start_[i + 1]);
    s.live = true;
    s.changed = false;
    s.at_end = 0;
  }
  changed_.clear();
  moved_.clear();
  live_ = built_;
  aside_ = false;
  return true;
}

std::uint32_t PendingLists::first_live(std::uint32_t head) const {
  std::uint32_t best = kNone;
  for (std::uint32_t i = head; i != kNone; i = slots_[i].next_same)
    if (slots_[i].live && (best == kNone || before(i, best))) best = i;
  return best;
}

std::uint32_t PendingLists::number_of(std::string_view conclusion) const {
  return numbered_by_ == nullptr ? kNone : numbered_by_->find(conclusion);
}

bool PendingLists::before(std::uint32_t a, std::uint32_t b) const {
  const Slot& x = slots_[a];
  const Slot& y = slots_[b];
  if ((x.at_end == 0) != (y.at_end == 0)) return x.at_end == 0;
  return x.at_end == 0 ? a < b : x.at_end < y.at_end;
}

void PendingLists::remove(std::uint32_t slot) {
  ++changes_;
  slots_[slot].live = false;
  --live_;
  note_changed(slot);
}

void PendingLists::move_to_end(std::uint32_t slot) {
  moved_.push_back(slot);
  slots_[slot].at_end = static_cast<std::uint32_t>(moved_.size());
  note_changed(slot);
  drop_stale_moves();
}

void PendingLists::note_changed(std::uint32_t slot) {
  if (slot >= built_ || slots_[slot].changed) return;
  slots_[slot].changed = true;
  changed_.push_back(slot);
}

void PendingLists::drop_stale_moves() {
  // Entries of rows removed or moved again pile up as a consultation reduces its lists; once
  // they outnumber the rows, the list of moves is written again without them.
  if (walking_ > 0 || moved_.size() < 2 * live_ + 1024) return;
  std::vector<std::uint32_t> kept;
  for (std::size_t k = 0; k < moved_.size(); ++k) {
    Slot& s = slots_[moved_[k]];
    if (s.at_end != k + 1) continue;
    if (s.live) {
      kept.push_back(moved_[k]);
      s.at_end = static_cast<std::uint32_t>(kept.size());
    }
  }
  moved_.swap(kept);
}

void PendingLists::leave_aside() {
  if (aside_) clear();
}

}  // namespace qorm::store
