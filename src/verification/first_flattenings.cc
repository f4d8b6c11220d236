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
    : index_(index), depths_(index.names.size(), kUnknown), single_(index.names.size(), 0) {}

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
    single_[static_cast<std::size_t>(id)] = n.alternatives.size() == 1 ? 1 : 0;
    return;
  }
  // An askable name that a pass still replaces by its rule, or a rule of no conditions, makes
  // the passes depend on the rest of the list.
  if (n.askable_at_end || first.size == 0) {
    depth = kBlocked;
    return;
  }
  depth = kOnStack;
  stack_.push_back({.id = id, .single = n.alternatives.size() == 1});
}

int FirstFlattenings::depth(NameId id) {
  if (depths_[static_cast<std::size_t>(id)] == kUnknown) open(id);
  while (!stack_.empty()) {
    Frame& f = stack_.back();
    const Alternative& first = index_.name(f.id).alternatives.front();
    if (f.blocked || f.next == first.size) {
      depths_[static_cast<std::size_t>(f.id)] = f.blocked ? kBlocked : f.deepest + 1;
      single_[static_cast<std::size_t>(f.id)] = !f.blocked && f.single ? 1 : 0;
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
    f.single = f.single && single_[static_cast<std::size_t>(condition)] != 0;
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
// already. Whether every name of the tree has one alternative is known by name before the walk.
std::optional<Flattening> FirstFlattenings::sole(std::span<const NameId> conditions) {
  const std::optional<int> total = passes(conditions);
  if (!total) return std::nullopt;
  if (!std::all_of(conditions.begin(), conditions.end(),
                   [&](NameId id) { return single_[static_cast<std::size_t>(id)] != 0; }))
    return std::nullopt;
  std::optional<std::vector<NameId>> leaves = flat(conditions);
  if (!leaves) return std::nullopt;
  LeasedMarks classes(index_.spare_marks, index_.marks_size());
  facts::Ints first_uses;
  std::vector<NameId> met(conditions.begin(), conditions.end());
  std::vector<NameId> replacements;
  for (int pass = *total; pass > 0; --pass) {
    for (NameId id : met) {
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
    : firsts_(firsts), number_(std::move(number)), views_(firsts.index_.names.size()) {}

std::optional<FirstFlatteningLists::Numbers> FirstFlatteningLists::of_rule(std::size_t position) {
  const IndexedRule& rule = firsts_.index_.rules[position];
  const NameId id = rule.conclusion;
  const NameInfo& concluded = firsts_.index_.name(id);
  const bool first_rule = !concluded.alternatives.empty() &&
                          concluded.alternatives.front().expansion == rule.conditions.data() &&
                          concluded.alternatives.front().size == rule.conditions.size();
  if (!first_rule || !firsts_.passes(rule.conditions) || firsts_.depth(id) <= 0)
    return flat(rule.conditions);
  View& view = views_[static_cast<std::size_t>(id)];
  if (!view.list) return join(rule.conditions, own_passes(id), id);
  if (view.offset != 0 || view.size != view.list->size() || view.backwards) {
    auto whole = std::make_shared<std::vector<int>>();
    whole->reserve(view.size);
    append(*whole, view, false);
    view = {.list = std::move(whole), .offset = 0, .size = view.size, .backwards = false};
  }
  return view.list;
}

std::optional<FirstFlatteningLists::Numbers> FirstFlatteningLists::flat(
    std::span<const NameId> conditions) {
  const std::optional<int> passes = firsts_.passes(conditions);
  if (!passes) return std::nullopt;
  return join(conditions, *passes, -1);
}

int FirstFlatteningLists::own_passes(NameId id) const {
  return std::max(1, firsts_.depths_[static_cast<std::size_t>(id)] - 1);
}

void FirstFlatteningLists::append(std::vector<int>& out, const View& view, bool backwards) {
  const auto from = view.list->begin() + static_cast<std::ptrdiff_t>(view.offset);
  const auto to = from + static_cast<std::ptrdiff_t>(view.size);
  if (backwards == view.backwards)
    out.insert(out.end(), from, to);
  else
    out.insert(out.end(), std::make_reverse_iterator(to), std::make_reverse_iterator(from));
}

bool FirstFlatteningLists::mark(int number) {
  const auto at = static_cast<std::size_t>(number);
  if (at >= marks_.size()) marks_.resize(at + 1, 0);
  if (marks_[at] == join_) return false;
  marks_[at] = join_;
  return true;
}

// The walk of FirstFlattenings::flat, except that a name already seen in an earlier list is
// copied whole from there. A name met twice would have been joined once by some pass, which moves
// the pieces around it: the walk cannot follow such a list. The names walked are marked as they
// come; no copied list holds a name twice, so the copies but the longest are marked after the
// walk, and the longest is only read against the marks.
std::optional<FirstFlatteningLists::Numbers> FirstFlatteningLists::join(
    std::span<const NameId> conditions, int passes, NameId owner) {
  ++join_;
  const auto depth = [&](NameId id) { return firsts_.depths_[static_cast<std::size_t>(id)]; };
  struct OwnedPiece {
    const NameId* items;
    std::size_t size;
    int passes;
    NameId owner;       // the name whose list the piece writes; -1 for the list asked for
    std::size_t start;  // where its list begins in `out`
    std::size_t done = 0;
  };
  struct Copied {
    std::size_t start;
    std::size_t size;
  };
  auto out = std::make_shared<std::vector<int>>();
  // Room for the names and copies of the list itself: a list grown copy by copy would hold up to
  // twice its size.
  std::size_t known = 0;
  for (NameId c : conditions) known += depth(c) == 0 ? 1 : views_[static_cast<std::size_t>(c)].size;
  out->reserve(known);
  std::vector<OwnedPiece> pieces{{.items = conditions.data(),
                                  .size = conditions.size(),
                                  .passes = passes,
                                  .owner = owner,
                                  .start = 0}};
  std::vector<Copied> copies;
  std::vector<std::pair<NameId, View>> seen;  // the names walked, each with its list in `out`
  while (!pieces.empty()) {
    OwnedPiece& p = pieces.back();
    if (p.done == p.size) {
      if (p.owner >= 0)
        seen.push_back({p.owner,
                        {.list = nullptr,
                         .offset = p.start,
                         .size = out->size() - p.start,
                         .backwards = (p.passes - own_passes(p.owner)) % 2 != 0}});
      pieces.pop_back();
      continue;
    }
    const std::size_t i = p.passes % 2 == 1 ? p.size - 1 - p.done : p.done;
    ++p.done;
    const NameId id = p.items[i];
    if (depth(id) == 0) {
      const int number = number_(id);
      if (!mark(number)) return std::nullopt;
      out->push_back(number);
      continue;
    }
    // Below this list each name's list stands as after one pass fewer.
    const int passes_below = p.passes - 1;
    const View& view = views_[static_cast<std::size_t>(id)];
    if (view.list) {
      copies.push_back({.start = out->size(), .size = view.size});
      append(*out, view, (passes_below - own_passes(id)) % 2 != 0);
      continue;
    }
    const Alternative& first = firsts_.index_.name(id).alternatives.front();
    pieces.push_back({.items = first.expansion,
                      .size = first.size,
                      .passes = passes_below,
                      .owner = id,
                      .start = out->size()});
  }
  if (!copies.empty()) {
    const auto longest =
        std::max_element(copies.begin(), copies.end(),
                         [](const Copied& a, const Copied& b) { return a.size < b.size; });
    for (auto c = copies.begin(); c != copies.end(); ++c) {
      if (c == longest) continue;
      for (std::size_t k = c->start; k < c->start + c->size; ++k)
        if (!mark((*out)[k])) return std::nullopt;
    }
    const auto from = out->begin() + static_cast<std::ptrdiff_t>(longest->start);
    const auto marked = [&](int number) {
      return marks_[static_cast<std::size_t>(number)] == join_;
    };
    if (std::any_of(from, from + static_cast<std::ptrdiff_t>(longest->size), marked))
      return std::nullopt;
  }
  for (auto& [id, view] : seen) {
    view.list = out;
    views_[static_cast<std::size_t>(id)] = std::move(view);
  }
  return out;
}

}  // namespace qorm::verification
