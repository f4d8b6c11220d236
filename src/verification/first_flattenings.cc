// The first flattening as a walk of the tree of first rules, its depths memoised per name, and
// as lists kept per name and joined.
#include "verification/first_flattenings.h"

#include <algorithm>
#include <utility>

#include "verification/name_marks.h"
#include "verification/splaszcz.h"

namespace qorm::verification {
namespace {

// The states of a name's depth besides a depth itself.
constexpr int kUnknown = -1;  // not looked at yet
constexpr int kOnStack = -2;  // its tree is being looked at: met again, it closes a cycle
constexpr int kBlocked = -3;  // the walk cannot follow its tree

// Part of the tree the passes still act on: the names of `items`, each with `passes` passes to
// go. An odd number of passes joins their replacements in reverse, an even one in order.
struct Piece {
  const NameId* items;
  std::size_t size;
  int passes;
  std::size_t done = 0;
};

}  // namespace

FirstFlattenings::FirstFlattenings(RuleIndex& index)
    : index_(index), depths_(index.names.size(), kUnknown) {}

void FirstFlattenings::open(NameId id) {
  const NameInfo& n = index_.name(id);
  int& depth = depths_[static_cast<std::size_t>(id)];
  if (n.alternatives.empty()) {
    depth = kBlocked;
    return;
  }
  const Alternative& first = n.alternatives.front();
  if (first.expansion == &n.self) {
    depth = n.askable_at_end ? 0 : kBlocked;
    return;
  }
  // An askable name that a pass still replaces by its rule, or a rule of no conditions, makes
  // the passes depend on the rest of the list.
  if (n.askable_at_end || first.size == 0) {
    depth = kBlocked;
    return;
  }
  depth = kOnStack;
  stack_.push_back({.id = id});
}

int FirstFlattenings::depth(NameId id) {
  if (depths_[static_cast<std::size_t>(id)] == kUnknown) open(id);
  while (!stack_.empty()) {
    Frame& f = stack_.back();
    const Alternative& first = index_.name(f.id).alternatives.front();
    if (f.blocked || f.next == first.size) {
      depths_[static_cast<std::size_t>(f.id)] = f.blocked ? kBlocked : f.deepest + 1;
      stack_.pop_back();
      continue;
    }
    const NameId condition = first.expansion[f.next];
    if (depths_[static_cast<std::size_t>(condition)] == kUnknown) {
      open(condition);
      continue;
    }
    const int below = depths_[static_cast<std::size_t>(condition)];
    if (below < 0)
      f.blocked = true;
    else
      f.deepest = std::max(f.deepest, below);
    ++f.next;
  }
  return depths_[static_cast<std::size_t>(id)];
}

std::optional<int> FirstFlattenings::passes(std::span<const NameId> conditions) {
  if (conditions.empty()) return std::nullopt;
  // The first pass is made even on a list of askable names.
  int most = 1;
  for (NameId c : conditions) {
    const int d = depth(c);
    if (d < 0) return std::nullopt;
    most = std::max(most, d);
  }
  if (static_cast<std::size_t>(most) >= pass_limit(index_)) return std::nullopt;
  return most;
}

std::optional<std::vector<NameId>> FirstFlattenings::flat(std::span<const NameId> conditions) {
  const std::optional<int> total = passes(conditions);
  if (!total) return std::nullopt;
  // A name met twice would have been joined once by some pass, which moves the pieces around it.
  LeasedMarks seen(index_.spare_marks, index_.marks_size());
  std::vector<NameId> out;
  std::vector<Piece> pieces{
      {.items = conditions.data(), .size = conditions.size(), .passes = *total}};
  while (!pieces.empty()) {
    Piece& p = pieces.back();
    if (p.done == p.size) {
      pieces.pop_back();
      continue;
    }
    const std::size_t i = p.passes % 2 == 1 ? p.size - 1 - p.done : p.done;
    ++p.done;
    const NameId id = p.items[i];
    if (!seen->mark(static_cast<std::size_t>(id))) return std::nullopt;
    if (depths_[static_cast<std::size_t>(id)] == 0) {
      out.push_back(id);
      continue;
    }
    const int passes_below = p.passes - 1;
    const Alternative& first = index_.name(id).alternatives.front();
    pieces.push_back({.items = first.expansion, .size = first.size, .passes = passes_below});
  }
  return out;
}

// Each pass takes the names of its list in order and gathers the number of each one's rule (0
// for a name kept). The names a pass replaces keep their order among themselves, reversed by
// the next pass, and a name kept stays kept: so each pass meets the replacements of the names
// the pass before replaced, in reverse, and the names kept only repeat the 0 they gathered
// already.
std::optional<Flattening> FirstFlattenings::sole(std::span<const NameId> conditions) {
  std::optional<std::vector<NameId>> leaves = flat(conditions);
  if (!leaves) return std::nullopt;
  const auto single = [&](NameId id) { return index_.name(id).alternatives.size() == 1; };
  if (!std::all_of(leaves->begin(), leaves->end(), single)) return std::nullopt;
  LeasedMarks classes(index_.spare_marks, index_.marks_size());
  facts::Ints first_uses;
  std::vector<NameId> met(conditions.begin(), conditions.end());
  std::vector<NameId> replacements;
  for (int pass = *passes(conditions); pass > 0; --pass) {
    for (NameId id : met) {
      if (!single(id)) return std::nullopt;
      const Alternative& a = index_.name(id).alternatives.front();
      if (classes->mark(static_cast<std::size_t>(a.rule_class))) first_uses.push_back(a.number);
    }
    replacements.clear();
    for (auto it = met.rbegin(); it != met.rend(); ++it) {
      if (depths_[static_cast<std::size_t>(*it)] == 0) continue;
      const Alternative& a = index_.name(*it).alternatives.front();
      for (std::size_t k = 0; k < a.size; ++k) replacements.push_back(a.expansion[k]);
    }
    met.swap(replacements);
  }
  return Flattening{.flat = std::move(*leaves), .used = {first_uses.rbegin(), first_uses.rend()}};
}

FirstFlatteningLists::FirstFlatteningLists(FirstFlattenings& firsts,
                                           std::function<int(NameId)> number)
    : firsts_(firsts),
      number_(std::move(number)),
      states_(firsts.index_.names.size(), State::kUnknown),
      kept_(firsts.index_.names.size()) {}

std::optional<FirstFlatteningLists::Numbers> FirstFlatteningLists::of_rule(std::size_t position) {
  const IndexedRule& rule = firsts_.index_.rules[position];
  const NameInfo& concluded = firsts_.index_.name(rule.conclusion);
  const bool first_rule = !concluded.alternatives.empty() &&
                          concluded.alternatives.front().expansion == rule.conditions.data() &&
                          concluded.alternatives.front().size == rule.conditions.size();
  if (!first_rule || !firsts_.passes(rule.conditions) || firsts_.depth(rule.conclusion) <= 0)
    return flat(rule.conditions);
  const NameId id = rule.conclusion;
  keep_below({&id, 1});
  if (states_[static_cast<std::size_t>(id)] == State::kRepeats) return std::nullopt;
  return kept_[static_cast<std::size_t>(id)];
}

std::optional<FirstFlatteningLists::Numbers> FirstFlatteningLists::flat(
    std::span<const NameId> conditions) {
  const std::optional<int> passes = firsts_.passes(conditions);
  if (!passes) return std::nullopt;
  keep_below(conditions);
  std::shared_ptr<std::vector<int>> list = join(conditions, *passes);
  if (!list) return std::nullopt;
  return list;
}

int FirstFlatteningLists::own_passes(NameId id) const {
  return std::max(1, firsts_.depths_[static_cast<std::size_t>(id)] - 1);
}

// Names below a list the walk follows all have their depths; a name is kept after the names of
// its first rule.
void FirstFlatteningLists::keep_below(std::span<const NameId> conditions) {
  const auto waiting = [&](NameId id) {
    return firsts_.depths_[static_cast<std::size_t>(id)] > 0 &&
           states_[static_cast<std::size_t>(id)] == State::kUnknown;
  };
  for (NameId c : conditions)
    if (waiting(c)) stack_.push_back(c);
  while (!stack_.empty()) {
    const NameId id = stack_.back();
    if (states_[static_cast<std::size_t>(id)] != State::kUnknown) {
      stack_.pop_back();
      continue;
    }
    const Alternative& first = firsts_.index_.name(id).alternatives.front();
    const std::span<const NameId> below(first.expansion, first.size);
    bool ready = true;
    for (NameId c : below)
      if (waiting(c)) {
        stack_.push_back(c);
        ready = false;
      }
    if (!ready) continue;
    stack_.pop_back();
    std::shared_ptr<std::vector<int>> list = join(below, own_passes(id));
    states_[static_cast<std::size_t>(id)] = list ? State::kKept : State::kRepeats;
    kept_[static_cast<std::size_t>(id)] = std::move(list);
  }
}

bool FirstFlatteningLists::mark(int number) {
  const auto at = static_cast<std::size_t>(number);
  if (at >= marks_.size()) marks_.resize(at + 1, 0);
  if (marks_[at] == join_) return false;
  marks_[at] = join_;
  return true;
}

// A name met twice would have been joined once by some pass, which moves the pieces around it:
// the walk cannot follow such a list. No kept list holds a name twice, so the names of all pieces
// but the longest list are marked, and the longest is only read against them.
std::shared_ptr<std::vector<int>> FirstFlatteningLists::join(std::span<const NameId> conditions,
                                                             int passes) {
  ++join_;
  const auto depth = [&](NameId id) { return firsts_.depths_[static_cast<std::size_t>(id)]; };
  const auto list_of = [&](NameId id) -> const std::vector<int>& {
    return *kept_[static_cast<std::size_t>(id)];
  };
  std::size_t size = 0;
  std::optional<std::size_t> longest;  // its place in `conditions`
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    const NameId c = conditions[k];
    if (depth(c) == 0) {
      ++size;
      if (!mark(number_(c))) return nullptr;
      continue;
    }
    if (states_[static_cast<std::size_t>(c)] == State::kRepeats) return nullptr;
    size += list_of(c).size();
    if (!longest || list_of(c).size() > list_of(conditions[*longest]).size()) longest = k;
  }
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    if (k == longest || depth(conditions[k]) == 0) continue;
    for (int number : list_of(conditions[k]))
      if (!mark(number)) return nullptr;
  }
  if (longest) {
    const std::vector<int>& most = list_of(conditions[*longest]);
    const auto marked = [&](int number) {
      return marks_[static_cast<std::size_t>(number)] == join_;
    };
    if (std::any_of(most.begin(), most.end(), marked)) return nullptr;
  }
  auto out = std::make_shared<std::vector<int>>();
  out->reserve(size);
  const bool backwards = passes % 2 == 1;
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    const NameId c = conditions[backwards ? conditions.size() - 1 - k : k];
    if (depth(c) == 0) {
      out->push_back(number_(c));
      continue;
    }
    // Below this list each name's list stands as after one pass fewer.
    const std::vector<int>& below = list_of(c);
    if ((passes - 1 - own_passes(c)) % 2 == 0)
      out->insert(out->end(), below.begin(), below.end());
    else
      out->insert(out->end(), below.rbegin(), below.rend());
  }
  return out;
}

}  // namespace qorm::verification
