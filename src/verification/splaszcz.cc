// The flattening producer: an explicit stack of passes, each an odometer over its choices.
#include "verification/splaszcz.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "verification/name_marks.h"

namespace qorm::verification {

namespace {

std::uint64_t hash_of(const std::vector<NameId>& list) {
  std::uint64_t h = 1469598103934665603ULL ^ list.size();
  for (NameId id : list) h = (h ^ static_cast<std::uint64_t>(id)) * 1099511628211ULL;
  return h;
}

struct Pass {
  std::vector<NameId> list;
  std::vector<std::uint32_t> choice;  // the alternative taken at each position
  std::size_t gathered_before = 0;    // how many numbers earlier passes gathered
  std::uint64_t hash = 0;
};

class Producer {
 public:
  Producer(RuleIndex& index, WorkBudget& budget, const FlatteningVisitor& visit,
           const RunFilter& skip, const CutTest& cut)
      : index_(index),
        budget_(budget),
        visit_(visit),
        skip_(skip),
        cut_(cut),
        names_(index.spare_marks, index.marks_size()),
        classes_(index.spare_marks, index.marks_size()),
        pass_limit_(pass_limit(index)) {}

  FlatteningEnd run(std::span<const NameId> conditions) {
    std::vector<NameId> start(conditions.begin(), conditions.end());
    if (!expandable(start) || (skip_ && skip_(start, pass_limit_))) return FlatteningEnd::kDone;
    if (cut_ && cut_(start)) return FlatteningEnd::kCut;
    const std::uint64_t hash = hash_of(start);
    push(std::move(start), hash);
    for (;;) {
      if (const std::optional<FlatteningEnd> end = step()) return *end;
      if (!advance()) return FlatteningEnd::kDone;
    }
  }

 private:
  const Alternative& chosen(const Pass& p, std::size_t i) const {
    return index_.name(p.list[i]).alternatives[p.choice[i]];
  }

  // A condition without alternatives makes every choice of its pass fail.
  bool expandable(const std::vector<NameId>& list) const {
    return std::none_of(list.begin(), list.end(),
                        [&](NameId id) { return index_.name(id).alternatives.empty(); });
  }

  bool needs_pass(const std::vector<NameId>& list) const {
    return std::any_of(list.begin(), list.end(),
                       [&](NameId id) { return !index_.name(id).askable_at_end; });
  }

  void push(std::vector<NameId> list, std::uint64_t hash) {
    Pass p;
    p.choice.assign(list.size(), 0);
    p.hash = hash;
    p.gathered_before = gathered_.size();
    p.list = std::move(list);
    ++on_path_[p.hash];
    passes_.push_back(std::move(p));
  }

  void pop() {
    const auto it = on_path_.find(passes_.back().hash);
    if (--it->second == 0) on_path_.erase(it);
    passes_.pop_back();
  }

  bool repeats(const std::vector<NameId>& list, std::uint64_t hash) const {
    if (!on_path_.contains(hash)) return false;
    return std::any_of(passes_.begin(), passes_.end(),
                       [&](const Pass& p) { return p.hash == hash && p.list == list; });
  }

  // The list the current choices of the last pass give, joined last condition first, each name
  // kept at its last occurrence; the numbers of the choices are gathered in list order.
  std::vector<NameId> joined() {
    const Pass& p = passes_.back();
    gathered_.resize(p.gathered_before);
    names_->clear();
    std::vector<NameId> reversed;
    for (std::size_t i = 0; i < p.list.size(); ++i) {
      const Alternative& a = chosen(p, i);
      gathered_.push_back({a.number, a.rule_class});
      for (std::size_t k = a.size; k-- > 0;)
        if (names_->mark(static_cast<std::size_t>(a.expansion[k])))
          reversed.push_back(a.expansion[k]);
    }
    return {reversed.rbegin(), reversed.rend()};
  }

  // Each number once, at its earliest gathering, most recent first.
  facts::Ints used() {
    classes_->clear();
    facts::Ints first_uses;
    for (const Gathered& g : gathered_)
      if (classes_->mark(static_cast<std::size_t>(g.rule_class))) first_uses.push_back(g.number);
    return {first_uses.rbegin(), first_uses.rend()};
  }

  // Finishes the current choices of the last pass: a flattening to visit, a further pass, or a
  // dead end. Returns the end of the run, if it ends here.
  std::optional<FlatteningEnd> step() {
    for (;;) {
      std::vector<NameId> list = joined();
      if (!budget_.spend(1 + list.size() + passes_.back().list.size()))
        return FlatteningEnd::kOverBudget;
      if (!needs_pass(list)) {
        flattening_.used = used();
        if (!budget_.spend(list.size() + flattening_.used.size()))
          return FlatteningEnd::kOverBudget;
        flattening_.flat = std::move(list);
        if (visit_(flattening_)) return FlatteningEnd::kAccepted;
        return std::nullopt;
      }
      if (!expandable(list) || (skip_ && skip_(list, pass_limit_ - passes_.size())))
        return std::nullopt;
      const std::uint64_t hash = hash_of(list);
      if (passes_.size() >= pass_limit_ || repeats(list, hash) || (cut_ && cut_(list)))
        return FlatteningEnd::kCut;
      push(std::move(list), hash);
    }
  }

  // The next choices, the last condition of the last pass changing first; passes whose choices
  // are used up are left. False when none is left.
  bool advance() {
    while (!passes_.empty()) {
      Pass& p = passes_.back();
      for (std::size_t i = p.list.size(); i-- > 0;) {
        if (p.choice[i] + 1 < index_.name(p.list[i]).alternatives.size()) {
          ++p.choice[i];
          std::fill(p.choice.begin() + static_cast<std::ptrdiff_t>(i) + 1, p.choice.end(), 0);
          return true;
        }
      }
      pop();
    }
    return false;
  }

  const RuleIndex& index_;
  WorkBudget& budget_;
  const FlatteningVisitor& visit_;
  const RunFilter& skip_;
  const CutTest& cut_;
  LeasedMarks names_;
  LeasedMarks classes_;
  std::size_t pass_limit_;
  std::vector<Pass> passes_;
  std::unordered_map<std::uint64_t, int> on_path_;
  struct Gathered {
    int number;
    int rule_class;
  };
  std::vector<Gathered> gathered_;  // oldest first
  Flattening flattening_;
};

}  // namespace

FlatteningEnd splaszcz(RuleIndex& index, std::span<const NameId> conditions, WorkBudget& budget,
                       const FlatteningVisitor& visit, const RunFilter& skip, const CutTest& cut) {
  return Producer(index, budget, visit, skip, cut).run(conditions);
}

}  // namespace qorm::verification
