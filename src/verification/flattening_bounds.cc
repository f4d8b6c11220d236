// The bounds of the flattenings of each name, component by component of the graph of names,
// those that lead nowhere else first.
#include "verification/flattening_bounds.h"

#include <algorithm>

namespace qorm::verification {
namespace {

constexpr std::uint64_t kFirstOfPair = 0x5555555555555555ULL;

// Each pair's two bits swapped: a name's bit for its negation's and back.
std::uint64_t negated(std::uint64_t word) {
  return ((word & kFirstOfPair) << 1) | ((word >> 1) & kFirstOfPair);
}

void set_bit(std::uint64_t* words, std::size_t bit) { words[bit / 64] |= 1ULL << (bit % 64); }

// How a name joins a set that grows to its least fixed point.
enum class Join {
  kWholeAlternative,  // once every name of one of its alternatives has joined
  kEachAlternative,   // once each of its alternatives holds a name that has joined
};

// The alternatives of every name, or their first alternatives only, each with the name it belongs
// to, and where each name stands in them.
struct Standing {
  struct Looked {
    std::size_t owner;
    const Alternative* alternative;
  };
  std::vector<Looked> looked;
  std::vector<std::size_t> first_at;   // by name: where its entries in `stands_in` begin
  std::vector<std::size_t> stands_in;  // the alternatives that hold each name, once each time
};

Standing standing(const RuleIndex& index, bool first_only) {
  const std::size_t names = index.names.size();
  Standing st;
  for (std::size_t n = 0; n < names; ++n) {
    const std::vector<Alternative>& alternatives = index.names[n].alternatives;
    const std::size_t count =
        first_only ? std::min<std::size_t>(1, alternatives.size()) : alternatives.size();
    for (std::size_t a = 0; a < count; ++a) st.looked.push_back({n, &alternatives[a]});
  }
  st.first_at.assign(names + 1, 0);
  for (const Standing::Looked& l : st.looked)
    for (std::size_t k = 0; k < l.alternative->size; ++k)
      ++st.first_at[static_cast<std::size_t>(l.alternative->expansion[k]) + 1];
  for (std::size_t n = 0; n < names; ++n) st.first_at[n + 1] += st.first_at[n];
  st.stands_in.resize(st.first_at.back());
  std::vector<std::size_t> filled(st.first_at.begin(), st.first_at.end() - 1);
  for (std::size_t a = 0; a < st.looked.size(); ++a)
    for (std::size_t k = 0; k < st.looked[a].alternative->size; ++k)
      st.stands_in[filled[static_cast<std::size_t>(st.looked[a].alternative->expansion[k])]++] = a;
  return st;
}

// The least set of names that holds those `in` marks and every name that joins it by `join`,
// looking at the alternatives of `st`. Linear in the size of the alternatives: each name, once
// joined, is looked up in the alternatives it stands in, whatever cycles the names form. The
// names are taken up in the order they join, so with `levels` each name that joins by whole
// alternatives gets one more than the most of the names of its first alternative to complete:
// the fewest steps by which it comes down to names of the set it grew from (level 0).
std::vector<char> closure(const Standing& st, Join join, std::vector<char> in,
                          std::vector<std::size_t>* levels = nullptr) {
  const std::size_t names = in.size();
  // kWholeAlternative: the names of each alternative not joined yet. kEachAlternative: the
  // alternatives of each name that hold no joined name yet, and which alternatives hold one.
  std::vector<std::size_t> waiting(join == Join::kWholeAlternative ? st.looked.size() : names, 0);
  std::vector<char> met(join == Join::kEachAlternative ? st.looked.size() : 0, 0);
  for (std::size_t a = 0; a < st.looked.size(); ++a)
    if (join == Join::kWholeAlternative)
      waiting[a] = st.looked[a].alternative->size;
    else
      ++waiting[st.looked[a].owner];
  std::vector<std::size_t> joined;
  std::vector<std::size_t> level(names, 0);
  const auto add = [&](std::size_t n, std::size_t at) {
    if (in[n] != 0) return;
    in[n] = 1;
    level[n] = at;
    joined.push_back(n);
  };
  for (std::size_t n = 0; n < names; ++n)
    if (in[n] != 0) joined.push_back(n);
  if (join == Join::kWholeAlternative) {
    for (std::size_t a = 0; a < st.looked.size(); ++a)
      if (waiting[a] == 0) add(st.looked[a].owner, 1);
  } else {
    for (std::size_t n = 0; n < names; ++n)
      if (waiting[n] == 0) add(n, 1);
  }
  for (std::size_t next = 0; next < joined.size(); ++next) {
    const std::size_t m = joined[next];
    for (std::size_t at = st.first_at[m]; at < st.first_at[m + 1]; ++at) {
      const std::size_t a = st.stands_in[at];
      const std::size_t owner = st.looked[a].owner;
      if (join == Join::kWholeAlternative) {
        if (--waiting[a] == 0) add(owner, level[m] + 1);
      } else if (met[a] == 0) {
        met[a] = 1;
        if (--waiting[owner] == 0) add(owner, level[m] + 1);
      }
    }
  }
  if (levels != nullptr) *levels = std::move(level);
  return in;
}

// The names that are never askable and, replaced by an alternative whose names are none of them
// `perishing`, hold such a name again, for ever: the greatest such set, found by taking away the
// names that cannot, and then the names whose alternatives held only names taken away.
std::vector<char> forever(const RuleIndex& index, const Standing& st,
                          const std::vector<char>& perishing) {
  const std::size_t names = index.names.size();
  std::vector<char> in(names, 0);
  for (std::size_t n = 0; n < names; ++n)
    in[n] = !index.names[n].askable_at_end && perishing[n] == 0 ? 1 : 0;
  // By alternative: whether its names all lie clear of perishing, and how many of them are in.
  std::vector<char> sound(st.looked.size(), 1);
  std::vector<std::size_t> held(st.looked.size(), 0);
  // By name: its sound alternatives that hold a name that is in.
  std::vector<std::size_t> support(names, 0);
  for (std::size_t a = 0; a < st.looked.size(); ++a) {
    const Alternative& alt = *st.looked[a].alternative;
    for (std::size_t k = 0; k < alt.size; ++k) {
      const std::size_t e = static_cast<std::size_t>(alt.expansion[k]);
      if (perishing[e] != 0) sound[a] = 0;
      held[a] += in[e];
    }
    if (sound[a] != 0 && held[a] > 0) ++support[st.looked[a].owner];
  }
  std::vector<std::size_t> out;
  for (std::size_t n = 0; n < names; ++n)
    if (in[n] != 0 && support[n] == 0) out.push_back(n);
  for (std::size_t n : out) in[n] = 0;
  while (!out.empty()) {
    const std::size_t m = out.back();
    out.pop_back();
    for (std::size_t at = st.first_at[m]; at < st.first_at[m + 1]; ++at) {
      const std::size_t a = st.stands_in[at];
      const std::size_t owner = st.looked[a].owner;
      if (--held[a] != 0 || sound[a] == 0 || in[owner] == 0) continue;
      if (--support[owner] == 0) {
        in[owner] = 0;
        out.push_back(owner);
      }
    }
  }
  return in;
}

// The bits of cut_marks_, by name.
constexpr std::uint8_t kFirstDeadEnd = 1;  // its first alternatives lead to a name without any
constexpr std::uint8_t kFirstEndless = 2;  // its first alternative holds a name that is never
                                           // askable and whose first alternative holds such a
                                           // name again
constexpr std::uint8_t kForever = 4;       // it is in the set of `forever`
constexpr std::uint8_t kPerishing = 8;     // every choice of alternatives meets, within some
                                           // passes, a name without any

}  // namespace

FlatteningBounds::FlatteningBounds(const RuleIndex& index)
    : index_(index), edges_(index.replacements), components_(index.components) {
  used_.assign(index.names.size(), 0);
  std::vector<int> to_visit;
  const auto use = [&](int name) {
    if (used_[static_cast<std::size_t>(name)] != 0) return;
    used_[static_cast<std::size_t>(name)] = 1;
    to_visit.push_back(name);
  };
  for (const IndexedRule& r : index.rules)
    for (NameId c : r.conditions) use(c);
  while (!to_visit.empty()) {
    const int name = to_visit.back();
    to_visit.pop_back();
    for (int next : edges_[static_cast<std::size_t>(name)]) use(next);
  }
  members_.resize(components_.cyclic.size());
  for (std::size_t name = 0; name < edges_.size(); ++name)
    members_[static_cast<std::size_t>(components_.of[name])].push_back(static_cast<int>(name));
  bound_runs();
  bound_cuts();
}

// The alternative by which an askable name stays what it is.
bool FlatteningBounds::is_stay(const NameInfo& n, const Alternative& a) const {
  return n.askable_at_end && n.stays_itself(a);
}

template <class Visit>
void FlatteningBounds::for_each_successor(std::size_t name, Visit visit) const {
  for (int next : edges_[name]) visit(static_cast<std::size_t>(next));
}

// Tarjan's algorithm closes a component only after every component it leads to, so the
// components are bounded in the order of their numbers.
void FlatteningBounds::bound_runs() {
  const std::size_t names = edges_.size();
  plain_.assign(names, 0);
  height_.assign(names, 0);
  for (std::size_t c = 0; c < members_.size(); ++c) {
    for (int m : members_[c]) {
      const std::size_t name = static_cast<std::size_t>(m);
      const NameInfo& n = index_.names[name];
      const bool stays_only = !n.alternatives.empty() &&
                              std::all_of(n.alternatives.begin(), n.alternatives.end(),
                                          [&](const Alternative& a) { return is_stay(n, a); });
      bool plain = components_.cyclic[c] == 0 && (!n.askable_at_end || stays_only);
      std::size_t height = 0;
      for_each_successor(name, [&](std::size_t next) {
        plain = plain && plain_[next] != 0;
        height = std::max(height, height_[next]);
      });
      plain_[name] = plain ? 1 : 0;
      height_[name] = n.askable_at_end ? 0 : height + 1;
    }
  }
}

// The sets of names behind the cut tests, each found once for the whole index, whatever cycles
// the names form, and the fewest passes to a flattening of each name.
void FlatteningBounds::bound_cuts() {
  const std::size_t names = index_.names.size();
  std::vector<char> none(names, 0);
  std::vector<char> askable(names, 0);
  std::vector<char> stopping(names, 0);
  for (std::size_t n = 0; n < names; ++n) {
    askable[n] = index_.names[n].askable_at_end ? 1 : 0;
    stopping[n] = askable[n] != 0 || index_.names[n].alternatives.empty() ? 1 : 0;
  }
  const Standing firsts = standing(index_, true);
  const Standing all = standing(index_, false);
  const std::vector<char> dead_end = closure(firsts, Join::kEachAlternative, none);
  // Its complement: the names that are never askable and whose first alternative holds such a
  // name again.
  const std::vector<char> first_ends = closure(firsts, Join::kWholeAlternative, stopping);
  std::vector<std::size_t> passes;
  const std::vector<char> flattened = closure(all, Join::kWholeAlternative, askable, &passes);
  const std::vector<char> perishing = closure(all, Join::kEachAlternative, none);
  const std::vector<char> endless = forever(index_, all, perishing);
  cut_marks_.assign(names, 0);
  passes_to_flatten_.assign(names, kNoFlattening);
  for (std::size_t n = 0; n < names; ++n) {
    const std::vector<Alternative>& alternatives = index_.names[n].alternatives;
    std::uint8_t marks = 0;
    if (dead_end[n] != 0) marks |= kFirstDeadEnd;
    if (!alternatives.empty()) {
      const Alternative& first = alternatives.front();
      for (std::size_t k = 0; k < first.size; ++k)
        if (first_ends[static_cast<std::size_t>(first.expansion[k])] == 0) marks |= kFirstEndless;
    }
    if (endless[n] != 0) marks |= kForever;
    if (perishing[n] != 0) marks |= kPerishing;
    cut_marks_[n] = marks;
    if (flattened[n] != 0) passes_to_flatten_[n] = passes[n];
  }
}

bool FlatteningBounds::surely_cuts(std::span<const NameId> list, std::size_t passes) const {
  std::uint8_t any = 0;
  std::size_t fewest = 0;
  for (NameId id : list) {
    any |= cut_marks_[static_cast<std::size_t>(id)];
    fewest = std::max(fewest, passes_to_flatten_[static_cast<std::size_t>(id)]);
  }
  const bool first_run_endless = (any & kFirstEndless) != 0 && (any & kFirstDeadEnd) == 0;
  const bool forever = (any & kForever) != 0 && (any & kPerishing) == 0;
  return first_run_endless || (forever && fewest > passes);
}

bool FlatteningBounds::may_run_forever(std::span<const NameId> list) const {
  std::uint8_t any = 0;
  for (NameId id : list) any |= cut_marks_[static_cast<std::size_t>(id)];
  return (any & kForever) != 0 && (any & kPerishing) == 0;
}

bool FlatteningBounds::ends_within(std::span<const NameId> list, std::size_t passes) const {
  return std::all_of(list.begin(), list.end(), [&](NameId id) {
    const std::size_t name = static_cast<std::size_t>(id);
    return plain_[name] != 0 && height_[name] <= passes;
  });
}

// A flattening holds a condition and its negation only where two different conditions of one
// list (the rule's own, or the expansion of one alternative) lead to the two: the pair is met
// there, or at a name above it.
void FlatteningBounds::bound_pairs() {
  pairs_bound_ = true;
  pair_bits_.assign(index_.names.size(), {});
  std::size_t pairs = 0;
  for (const NameInfo& n : index_.names) {
    if (n.rest < 0 || !n.askable_at_end || !index_.name(n.rest).askable_at_end ||
        used_[static_cast<std::size_t>(n.self)] == 0 ||
        used_[static_cast<std::size_t>(n.rest)] == 0)
      continue;
    pair_bits_[static_cast<std::size_t>(n.rest)].push_back(static_cast<int>(2 * pairs));
    pair_bits_[static_cast<std::size_t>(n.self)].push_back(static_cast<int>(2 * pairs + 1));
    ++pairs;
  }
  pair_words_ = (2 * pairs + 63) / 64;
  if (pair_words_ == 0) return;
  pair_reach_.assign(members_.size() * pair_words_, 0);
  pair_inside_.assign(members_.size(), 0);
  std::vector<std::uint64_t> seen(pair_words_);
  for (std::size_t c = 0; c < members_.size(); ++c) {
    std::uint64_t* reach = &pair_reach_[c * pair_words_];
    for (int m : members_[c]) {
      for (int bit : pair_bits_[static_cast<std::size_t>(m)])
        set_bit(reach, static_cast<std::size_t>(bit));
      for_each_successor(static_cast<std::size_t>(m), [&](std::size_t next) {
        const std::size_t d = static_cast<std::size_t>(components_.of[next]);
        if (d == c) return;
        for (std::size_t w = 0; w < pair_words_; ++w) reach[w] |= pair_reach_[d * pair_words_ + w];
        if (pair_inside_[d] != 0) pair_inside_[c] = 1;
      });
    }
    for (int m : members_[c]) {
      for (const Alternative& a : index_.names[static_cast<std::size_t>(m)].alternatives) {
        if (pair_inside_[c] != 0) break;
        if (a.size < 2) continue;
        std::fill(seen.begin(), seen.end(), 0);
        for (std::size_t k = 0; k < a.size && pair_inside_[c] == 0; ++k) {
          const std::uint64_t* r =
              &pair_reach_[static_cast<std::size_t>(
                               components_.of[static_cast<std::size_t>(a.expansion[k])]) *
                           pair_words_];
          for (std::size_t w = 0; w < pair_words_; ++w) {
            if ((r[w] & negated(seen[w])) != 0) pair_inside_[c] = 1;
            seen[w] |= r[w];
          }
        }
      }
    }
  }
}

bool FlatteningBounds::may_hold_negation_pair(std::span<const NameId> list) {
  if (!pairs_bound_) bound_pairs();
  if (pair_words_ == 0) return false;
  std::vector<std::uint64_t> seen(pair_words_, 0);
  for (NameId id : list) {
    const std::size_t c = static_cast<std::size_t>(components_.of[static_cast<std::size_t>(id)]);
    if (pair_inside_[c] != 0) return true;
    for (std::size_t w = 0; w < pair_words_; ++w) {
      const std::uint64_t r = pair_reach_[c * pair_words_ + w];
      if ((r & negated(seen[w])) != 0) return true;
      seen[w] |= r;
    }
  }
  return false;
}

// One bit for each askable name a flattening may end with. The sets of each group and of each
// plain name are worked out when first asked for, with those below them: a search asks about a
// few rules, and the sets of every name would take the names times the askable names.
void FlatteningBounds::number_askables() {
  askables_bound_ = true;
  bit_.assign(index_.names.size(), -1);
  std::size_t bits = 0;
  for (const NameInfo& n : index_.names)
    if (n.askable_at_end && used_[static_cast<std::size_t>(n.self)] != 0)
      bit_[static_cast<std::size_t>(n.self)] = static_cast<int>(bits++);
  words_ = (bits + 63) / 64;
  reach_.assign(members_.size(), {});
  must_.assign(index_.names.size(), {});
  nothing_.assign(words_, 0);
}

// The askable names of the group and of the groups it leads to, those first.
const std::uint64_t* FlatteningBounds::group_reach(std::size_t group) {
  finish_groups_below(
      group, [&](std::size_t c) { return !reach_[c].empty(); },
      [&](std::size_t c) {
        std::vector<std::uint64_t> reach(words_, 0);
        for (int m : members_[c]) {
          const std::size_t name = static_cast<std::size_t>(m);
          if (bit_[name] >= 0) set_bit(reach.data(), static_cast<std::size_t>(bit_[name]));
          for_each_successor(name, [&](std::size_t next) {
            const std::size_t d = group_of(static_cast<NameId>(next));
            if (d != c)
              for (std::size_t w = 0; w < words_; ++w) reach[w] |= reach_[d][w];
          });
        }
        reach_[c] = std::move(reach);
      });
  return reach_[group].data();
}

// What a plain name must hold: itself when it is askable, else what every alternative's names
// must hold together; the names below a plain name are plain, and come first. Other names are
// bound to nothing, which a "must" may always be.
const std::uint64_t* FlatteningBounds::name_must(NameId id) {
  if (plain_[static_cast<std::size_t>(id)] == 0) return nothing_.data();
  if (!must_[static_cast<std::size_t>(id)].empty())
    return must_[static_cast<std::size_t>(id)].data();
  std::vector<std::uint64_t> either(words_);
  finish_below_first(
      index_, id, [&](NameId n) { return !must_[static_cast<std::size_t>(n)].empty(); },
      [&](NameId n, const NameInfo& info) {
        const std::size_t name = static_cast<std::size_t>(n);
        std::vector<std::uint64_t> must(words_, 0);
        if (bit_[name] >= 0) {
          set_bit(must.data(), static_cast<std::size_t>(bit_[name]));
        } else {
          for (std::size_t i = 0; i < info.alternatives.size(); ++i) {
            std::fill(either.begin(), either.end(), 0);
            const Alternative& a = info.alternatives[i];
            for (std::size_t k = 0; k < a.size; ++k) {
              const std::vector<std::uint64_t>& below =
                  must_[static_cast<std::size_t>(a.expansion[k])];
              for (std::size_t w = 0; w < words_; ++w) either[w] |= below[w];
            }
            for (std::size_t w = 0; w < words_; ++w)
              must[w] = i == 0 ? either[w] : must[w] & either[w];
          }
        }
        must_[name] = std::move(must);
      });
  return must_[static_cast<std::size_t>(id)].data();
}

std::vector<char> FlatteningBounds::may_reach(std::span<const NameId> names) const {
  std::vector<char> group_reaches(members_.size(), 0);
  for (NameId id : names) group_reaches[group_of(id)] = 1;
  for (std::size_t c = 0; c < members_.size(); ++c)
    for (int m : members_[c])
      for_each_successor(static_cast<std::size_t>(m), [&](std::size_t next) {
        if (group_reaches[group_of(static_cast<NameId>(next))] != 0) group_reaches[c] = 1;
      });
  std::vector<char> out(index_.names.size(), 0);
  for (std::size_t n = 0; n < out.size(); ++n)
    out[n] = group_reaches[group_of(static_cast<NameId>(n))];
  return out;
}

NameBits FlatteningBounds::reach(std::span<const NameId> list) {
  NameBits out(words(), 0);
  for (NameId id : list) {
    const std::uint64_t* r = reach_of(id);
    for (std::size_t w = 0; w < words_; ++w) out[w] |= r[w];
  }
  return out;
}

NameBits FlatteningBounds::must(std::span<const NameId> list) {
  NameBits out(words(), 0);
  for (NameId id : list) {
    const std::uint64_t* m = must_of(id);
    for (std::size_t w = 0; w < words_; ++w) out[w] |= m[w];
  }
  return out;
}

NameBits FlatteningBounds::bits_of(std::span<const NameId> names) {
  NameBits out(words(), 0);
  for (NameId id : names)
    if (bit_[static_cast<std::size_t>(id)] >= 0)
      set_bit(out.data(), static_cast<std::size_t>(bit_[static_cast<std::size_t>(id)]));
  return out;
}

bool FlatteningBounds::subset(const NameBits& a, const NameBits& b) {
  for (std::size_t w = 0; w < a.size(); ++w)
    if ((a[w] & ~b[w]) != 0) return false;
  return true;
}

}  // namespace qorm::verification
