// The flattening producer: a stack of passes, each an odometer over the choices of the names that
// may still change, and one tree of the replacements that the passes read in turn.
#include "verification/splaszcz.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "verification/name_marks.h"

namespace qorm::verification {

// The parts of a run, named within this file only.
namespace run_parts {

using Count = std::uint32_t;
constexpr Count kNever = std::numeric_limits<Count>::max();

// A value for each name: the sum over the names of a list is the same for every order of them.
std::uint64_t value_of(NameId id) {
  std::uint64_t z = static_cast<std::uint64_t>(id) + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t hash_of(const std::vector<NameId>& list) {
  std::uint64_t h = 1469598103934665603ULL ^ list.size();
  for (NameId id : list) h = (h ^ static_cast<std::uint64_t>(id)) * 1099511628211ULL;
  return h;
}

// How many passes on the path have each sum of names: an open-addressing table whose entries
// belong to one run each, so that the passes, pushed and left by the thousand, and the runs, made
// by the thousand, allocate nothing once it has grown. Keys whose count falls to 0 stay until the
// table is made anew.
class SumCounts {
 public:
  void start_run() {
    ++run_;
    used_ = 0;
  }
  bool contains(std::uint64_t key) const {
    const Entry* e = find(key);
    return e != nullptr && e->count > 0;
  }
  void add(std::uint64_t key) {
    if (2 * (used_ + 1) > entries_.size()) grow();
    Entry& e = place(key);
    if (e.run != run_) {
      e = {.key = key, .run = run_, .count = 0};
      ++used_;
    }
    ++e.count;
  }
  void remove(std::uint64_t key) { --place(key).count; }

 private:
  struct Entry {
    std::uint64_t key = 0;
    std::uint64_t run = 0;  // the run it belongs to; others are free
    Count count = 0;
  };
  std::size_t at(std::uint64_t key) const {
    return static_cast<std::size_t>(key ^ (key >> 29)) & (entries_.size() - 1);
  }
  Entry& place(std::uint64_t key) {
    std::size_t i = at(key);
    while (entries_[i].run == run_ && entries_[i].key != key) i = (i + 1) & (entries_.size() - 1);
    return entries_[i];
  }
  const Entry* find(std::uint64_t key) const {
    if (entries_.empty()) return nullptr;
    for (std::size_t i = at(key); entries_[i].run == run_; i = (i + 1) & (entries_.size() - 1))
      if (entries_[i].key == key) return &entries_[i];
    return nullptr;
  }
  void grow() {
    std::vector<Entry> old = std::move(entries_);
    std::size_t live = 0;
    for (const Entry& e : old) live += e.run == run_ && e.count > 0 ? 1 : 0;
    std::size_t size = 16;
    while (size < 4 * (live + 1)) size *= 2;
    entries_.assign(size, Entry{});
    used_ = 0;
    for (const Entry& e : old) {
      if (e.run != run_ || e.count == 0) continue;
      place(e.key) = e;
      ++used_;
    }
  }

  std::vector<Entry> entries_;
  std::size_t used_ = 0;
  std::uint64_t run_ = 1;
};

// One place where a name stands: a condition of the rule, or a name of an alternative put in
// place of a name by a pass.
struct Slot {
  NameId name;
  Count born;           // the pass whose list it first stands in
  Count gone = kNever;  // the pass whose list it no longer stands in: replaced, or met later
  Count node = kNever;  // the replacement that took its place
};

// The names of the rule's conditions (the root), or of one replacement: the slots from `first`.
// The pass it is born in reads them in order, and each later pass in the reverse of the pass
// before, as each pass joins its replacements last condition first.
struct Node {
  Count born;
  Count first;
  Count size;
};

// How far the tree and the rest of the run had come when a pass's list was complete: going back
// to it takes back whatever the choices of that pass made.
struct Mark {
  Count slots = 0;
  Count nodes = 0;
  Count replaced = 0;
  Count staying = 0;
  Count gathered = 0;
  Count first_merge = 0;
};

// A node being read out: the next of its slots, and the way it is read.
struct ReadFrame {
  Count node;
  Count next;
  bool forward;
};

struct Pass {
  Count number = 1;  // 1 for the rule's conditions
  Count serial = 0;  // one more for each pass pushed in the run
  // The slots whose names may change, in list order, and their choices: `moving` of them from
  // `at` in the run's `moving` and `choice`.
  Count at = 0;
  Count moving = 0;
  // Whether the list holds an askable name that only stays, and, when it is the first list of
  // the run to hold one, how many moving slots stand before the first such name.
  bool staying = false;
  Count zero_at = kNever;
  std::uint64_t names = 0;  // the sum of value_of over its distinct names
  // Whether it holds a name on a cycle: only such a list may be repeated by a later one, so the
  // others are neither compared nor counted in `on_path`.
  bool may_repeat = false;
  std::uint64_t order = 0;  // hash_of the list, once `ordered`
  bool ordered = false;
  Mark mark;
};

struct Gathered {
  int number;
  int rule_class;
};

}  // namespace run_parts

// What a run holds, kept with the index between runs so that runs made by the thousand allocate
// nothing once it has grown; every run empties it first.
struct FlatteningRunState {
  std::vector<run_parts::Slot> slots;
  std::vector<run_parts::Node> nodes;
  std::vector<run_parts::Count> replaced;  // the slots given a `gone` or a `node`, in order
  std::vector<NameId> staying_log;         // the names that only stay as they came into the lists
  // Each number once, at its first gathering, oldest first.
  std::vector<run_parts::Gathered> gathered;
  std::vector<run_parts::Pass> passes;
  std::vector<run_parts::Count> moving;  // the moving slots of the passes, pass after pass
  std::vector<run_parts::Count> choice;  // the choice of each
  run_parts::SumCounts on_path;          // the name sums of the passes on the path
  // Scratch.
  std::vector<run_parts::Count> next;
  std::vector<run_parts::Count> places;
  std::vector<run_parts::Count> read;
  std::vector<run_parts::ReadFrame> frames;
  std::vector<NameId> moving_names;
  std::vector<NameId> list;
  std::vector<NameId> earlier;
  std::vector<std::pair<NameId, run_parts::Count>> merged;
  Flattening flattening;

  void start() {
    slots.clear();
    nodes.clear();
    replaced.clear();
    staying_log.clear();
    gathered.clear();
    passes.clear();
    moving.clear();
    choice.clear();
    on_path.start_run();
  }
};

namespace {

using namespace run_parts;

// A run state taken from the index's spare ones, emptied.
class LeasedRun : public Lease<FlatteningRunState, std::shared_ptr<FlatteningRunState>> {
 public:
  explicit LeasedRun(std::vector<std::shared_ptr<FlatteningRunState>>& pool)
      : Lease(pool, [] { return std::make_shared<FlatteningRunState>(); }) {
    (*this)->start();
  }
};

class Producer {
 public:
  Producer(RuleIndex& index, WorkBudget& budget, const FlatteningVisitor& visit,
           const RunFilter& filter, const CutTest& cut)
      : index_(index),
        budget_(budget),
        visit_(visit),
        filter_(filter),
        cut_(cut),
        lease_(index.spare_runs),
        r_(*lease_),
        names_(index.spare_marks, index.marks_size()),
        staying_(index.spare_marks, index.marks_size()),
        classes_(index.spare_marks, index.marks_size()),
        pass_limit_(pass_limit(index)) {}

  FlatteningEnd run(std::span<const NameId> conditions) {
    if (std::any_of(conditions.begin(), conditions.end(), [&](NameId id) { return dead(id); }))
      return FlatteningEnd::kDone;
    if (filter_) {
      const RunCourse course = filter_(conditions, pass_limit_);
      if (course == RunCourse::kPassOver) return FlatteningEnd::kDone;
      if (course == RunCourse::kCut) return FlatteningEnd::kCut;
    }
    Pass first;
    r_.nodes.push_back({.born = 1, .first = 0, .size = static_cast<Count>(conditions.size())});
    names_->clear();
    r_.next.clear();
    for (NameId id : conditions) {
      if (only_stays(id)) {
        if (!first.staying) first.zero_at = static_cast<Count>(r_.next.size());
        first.staying = true;
        stay(id, 2);
      } else {
        r_.next.push_back(static_cast<Count>(r_.slots.size()));
        if (names_->mark(static_cast<std::size_t>(id))) first.names += value_of(id);
      }
      r_.slots.push_back({.name = id, .born = 1});
    }
    if (cut_ && cut_(names_of(r_.next), pass_limit_)) return FlatteningEnd::kCut;
    first.names += staying_sum_;
    first.may_repeat = on_cycle(r_.next);
    push(first);
    for (;;) {
      if (const std::optional<FlatteningEnd> end = step()) return *end;
      if (!advance()) return FlatteningEnd::kDone;
    }
  }

 private:
  const NameInfo& info(NameId id) const { return index_.name(id); }
  bool dead(NameId id) const { return index_.is(id, kWithoutAlternative); }
  // An askable name that can only stay what it is: once it stands in a list, it stands in every
  // later list of the run.
  bool only_stays(NameId id) const { return index_.is(id, kOnlyStays); }
  bool askable(NameId id) const { return index_.is(id, kAskableAtEnd); }
  NameId name_at(Count slot) const { return r_.slots[slot].name; }
  // The names that only stay lie on no cycle, so the moving slots tell.
  bool on_cycle(const std::vector<Count>& moving) const {
    return std::any_of(moving.begin(), moving.end(),
                       [&](Count at) { return index_.is(name_at(at), kOnCycle); });
  }
  const Alternative& chosen(const Pass& p, Count i) const {
    return info(name_at(r_.moving[p.at + i])).alternatives[r_.choice[p.at + i]];
  }

  // A name that only stays comes into the list of pass `pass` (at least 2 for a merge: the
  // rule's conditions are first joined by pass 2).
  void stay(NameId id, Count pass) {
    if (!staying_->mark(static_cast<std::size_t>(id))) {
      first_merge_ = std::min(first_merge_, pass);
      return;
    }
    r_.staying_log.push_back(id);
    staying_sum_ += value_of(id);
  }

  // The first gathering of each number counts: earliest pass first, list order within a pass.
  void gather(int number, int rule_class) {
    if (classes_->mark(static_cast<std::size_t>(rule_class)))
      r_.gathered.push_back({number, rule_class});
  }

  Mark mark() const {
    return {.slots = static_cast<Count>(r_.slots.size()),
            .nodes = static_cast<Count>(r_.nodes.size()),
            .replaced = static_cast<Count>(r_.replaced.size()),
            .staying = static_cast<Count>(r_.staying_log.size()),
            .gathered = static_cast<Count>(r_.gathered.size()),
            .first_merge = first_merge_};
  }

  void undo_to(const Mark& m) {
    for (; r_.replaced.size() > m.replaced; r_.replaced.pop_back()) {
      Slot& s = r_.slots[r_.replaced.back()];
      s.gone = kNever;
      s.node = kNever;
    }
    for (; r_.staying_log.size() > m.staying; r_.staying_log.pop_back()) {
      staying_->unmark(static_cast<std::size_t>(r_.staying_log.back()));
      staying_sum_ -= value_of(r_.staying_log.back());
    }
    for (; r_.gathered.size() > m.gathered; r_.gathered.pop_back())
      classes_->unmark(static_cast<std::size_t>(r_.gathered.back().rule_class));
    r_.slots.resize(m.slots);
    r_.nodes.resize(m.nodes);
    first_merge_ = m.first_merge;
  }

  // Pushes a pass whose moving slots are those of `next`.
  void push(Pass p) {
    p.at = static_cast<Count>(r_.moving.size());
    p.moving = static_cast<Count>(r_.next.size());
    r_.moving.insert(r_.moving.end(), r_.next.begin(), r_.next.end());
    r_.choice.resize(r_.moving.size(), 0);
    p.mark = mark();
    p.serial = ++pushed_;
    if (p.may_repeat) r_.on_path.add(p.names);
    r_.passes.push_back(p);
  }

  void pop() {
    if (r_.passes.back().may_repeat) r_.on_path.remove(r_.passes.back().names);
    r_.moving.resize(r_.passes.back().at);
    r_.choice.resize(r_.passes.back().at);
    r_.passes.pop_back();
  }

  const std::vector<NameId>& names_of(const std::vector<Count>& slots) {
    r_.moving_names.clear();
    for (Count s : slots) r_.moving_names.push_back(name_at(s));
    return r_.moving_names;
  }

  // Writes out the list of pass `u` into `out`: the tree read as that pass reads it, each name
  // that only stays kept where its merges left it (keep_merged).
  void write(Count u, std::vector<NameId>& out) {
    out.clear();
    r_.read.clear();
    std::vector<ReadFrame>& stack = r_.frames;
    stack.clear();
    stack.push_back({0, 0, (u - r_.nodes[0].born) % 2 == 0});
    while (!stack.empty()) {
      ReadFrame& f = stack.back();
      const Node& n = r_.nodes[f.node];
      if (f.next == n.size) {
        stack.pop_back();
        continue;
      }
      const Count at = n.first + (f.forward ? f.next : n.size - 1 - f.next);
      ++f.next;
      ++written_;
      const Slot& s = r_.slots[at];
      if (s.node != kNever && r_.nodes[s.node].born <= u) {
        stack.push_back({s.node, 0, (u - r_.nodes[s.node].born) % 2 == 0});
        continue;
      }
      if (s.gone <= u) continue;
      r_.read.push_back(at);
    }
    if (first_merge_ <= u) keep_merged(u);
    for (Count at : r_.read)
      if (at != kNever) out.push_back(name_at(at));
  }

  // Of each name that only stays and stands in several places of the list read, drops all but
  // the place its merges keep. Two places of such a name both stand from the first pass of the
  // later one on (the rule's conditions are first joined by pass 2), and that pass keeps the
  // later of them in its order; every pass reverses the order of what stands, so that is the
  // later in the order of pass `u` when the passes between are even. The places of one name are
  // merged in the order they were born; those born in one pass all at once, which comes to the
  // same as one after another, each keeping the later of two.
  void keep_merged(Count u) {
    names_->clear();
    r_.merged.clear();
    for (Count i = 0; i < r_.read.size(); ++i) {
      const NameId id = name_at(r_.read[i]);
      if (only_stays(id) && !names_->mark(static_cast<std::size_t>(id)))
        r_.merged.push_back({id, 0});
    }
    if (r_.merged.empty()) return;
    // Every place of the names met twice, by name, then by the pass it was born in.
    names_->clear();
    for (const auto& m : r_.merged) names_->mark(static_cast<std::size_t>(m.first));
    r_.merged.clear();
    for (Count i = 0; i < r_.read.size(); ++i) {
      const NameId id = name_at(r_.read[i]);
      if (only_stays(id) && names_->marked(static_cast<std::size_t>(id)))
        r_.merged.push_back({id, i});
    }
    std::stable_sort(r_.merged.begin(), r_.merged.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      return r_.slots[r_.read[a.second]].born < r_.slots[r_.read[b.second]].born;
    });
    for (std::size_t i = 0; i < r_.merged.size();) {
      Count kept = r_.merged[i].second;
      std::size_t j = i + 1;
      for (; j < r_.merged.size() && r_.merged[j].first == r_.merged[i].first; ++j) {
        Count other = r_.merged[j].second;
        const Count merged_in = std::max<Count>(r_.slots[r_.read[other]].born, 2);
        const bool later_kept = (u - merged_in) % 2 == 0;
        if ((other > kept) == later_kept) std::swap(kept, other);
        r_.read[other] = kNever;
      }
      i = j;
    }
  }

  // Finishes the current choices of the last pass: a flattening to visit, a further pass, or a
  // dead end. Returns the end of the run, if it ends here.
  std::optional<FlatteningEnd> step() {
    for (;;) {
      const Pass& p = r_.passes.back();
      undo_to(p.mark);
      const Count next_pass = p.number + 1;
      std::uint64_t work = join(p, next_pass);

      if (std::all_of(r_.next.begin(), r_.next.end(),
                      [&](Count at) { return askable(name_at(at)); })) {
        Flattening& f = r_.flattening;
        write(next_pass, f.flat);
        f.used.clear();
        for (auto g = r_.gathered.rbegin(); g != r_.gathered.rend(); ++g)
          f.used.push_back(g->number);
        if (!spend(work + f.flat.size() + f.used.size())) return FlatteningEnd::kOverBudget;
        if (visit_(f)) return FlatteningEnd::kAccepted;
        return std::nullopt;
      }
      if (std::any_of(r_.next.begin(), r_.next.end(),
                      [&](Count at) { return dead(name_at(at)); })) {
        if (!spend(work)) return FlatteningEnd::kOverBudget;
        return std::nullopt;
      }
      const std::size_t passes_left = pass_limit_ - r_.passes.size();
      written_next_ = false;
      unfiltered_ += work;
      // The filter reads the whole list, the pass only the names that may change: it is asked
      // once the passes since it was last asked have done as much work as the list is long, so
      // that it costs no more than they. A run it is not asked about is followed, as it may be.
      if (filter_ && unfiltered_ >= r_.staying_log.size() + r_.next.size()) {
        unfiltered_ = 0;
        write(next_pass, r_.list);
        written_next_ = true;
        const RunCourse course = filter_(r_.list, passes_left);
        if (!spend(work)) return FlatteningEnd::kOverBudget;
        work = 0;
        if (course == RunCourse::kPassOver) return std::nullopt;
        if (course == RunCourse::kCut) return FlatteningEnd::kCut;
      }
      std::uint64_t names = staying_sum_;
      for (Count at : r_.next) names += value_of(name_at(at));
      const bool may_repeat = on_cycle(r_.next);
      const bool cut = r_.passes.size() >= pass_limit_ ||
                       (may_repeat && repeats(next_pass, names)) ||
                       (cut_ && cut_(names_of(r_.next), passes_left));
      if (!spend(work)) return FlatteningEnd::kOverBudget;
      if (cut) return FlatteningEnd::kCut;
      Pass deeper;
      if (written_next_) {
        deeper.order = hash_of(r_.list);
        deeper.ordered = true;
      }
      deeper.number = next_pass;
      deeper.staying = p.staying || r_.staying_log.size() > p.mark.staying;
      deeper.names = names;
      deeper.may_repeat = may_repeat;
      if (!p.staying && deeper.staying) deeper.zero_at = first_staying_place();
      push(deeper);
    }
  }

  // Gathers the numbers of the current choices of pass `p` and joins their replacements into
  // the next list, as the moving slots of `next` and the places of the tree; returns the work.
  std::uint64_t join(const Pass& p, Count next_pass) {
    for (Count i = 0; i < p.moving; ++i) {
      if (i == p.zero_at) gather(0, 0);
      const Alternative& a = chosen(p, i);
      gather(a.number, a.rule_class);
    }
    if (p.zero_at == p.moving) gather(0, 0);
    // The moving names of the next list, joined last condition first; while no list has held
    // a name that only stays, also every place of the next list in order, to find where the
    // first such name stands.
    const bool first_stay = !p.staying;
    r_.next.clear();
    r_.places.clear();
    std::uint64_t work = 1 + p.moving;
    for (Count i = p.moving; i-- > 0;) {
      const Count at = r_.moving[p.at + i];
      const Alternative& a = chosen(p, i);
      if (info(name_at(at)).stays_itself(a)) {
        r_.next.push_back(at);
        if (first_stay) r_.places.push_back(at);
        continue;
      }
      r_.slots[at].gone = next_pass;
      r_.slots[at].node = static_cast<Count>(r_.nodes.size());
      r_.replaced.push_back(at);
      r_.nodes.push_back({.born = next_pass,
                          .first = static_cast<Count>(r_.slots.size()),
                          .size = static_cast<Count>(a.size)});
      work += a.size;
      for (std::size_t k = 0; k < a.size; ++k) {
        const NameId id = a.expansion[k];
        const Count slot = static_cast<Count>(r_.slots.size());
        if (only_stays(id))
          stay(id, next_pass);
        else
          r_.next.push_back(slot);
        if (first_stay) r_.places.push_back(slot);
        r_.slots.push_back({.name = id, .born = next_pass});
      }
    }
    keep_last_moving(next_pass);
    return work;
  }

  // Each moving name of the next list once, at its last place.
  void keep_last_moving(Count next_pass) {
    names_->clear();
    std::size_t kept = r_.next.size();
    for (std::size_t i = r_.next.size(); i-- > 0;) {
      const Count at = r_.next[i];
      if (names_->mark(static_cast<std::size_t>(name_at(at)))) {
        r_.next[--kept] = at;
        continue;
      }
      r_.slots[at].gone = next_pass;
      r_.replaced.push_back(at);
    }
    r_.next.erase(r_.next.begin(), r_.next.begin() + static_cast<std::ptrdiff_t>(kept));
  }

  // In the list just made, the first of its run to hold a name that only stays: how many moving
  // places stand before the first place of such a name that its merges keep (the last).
  Count first_staying_place() {
    names_->clear();
    std::size_t first = r_.places.size();
    for (std::size_t i = r_.places.size(); i-- > 0;) {
      const NameId id = name_at(r_.places[i]);
      if (only_stays(id) && names_->mark(static_cast<std::size_t>(id))) first = i;
    }
    Count moving = 0;
    for (std::size_t i = 0; i < first; ++i) {
      const Slot& s = r_.slots[r_.places[i]];
      if (!only_stays(s.name) && s.gone == kNever) ++moving;
    }
    return moving;
  }

  // Whether the list of pass `u`, of the names summed in `names`, is the list of a pass on the
  // path: only lists of the same names are written out and compared.
  bool repeats(Count u, std::uint64_t names) {
    if (!r_.on_path.contains(names)) return false;
    if (!written_next_) write(u, r_.list);
    written_next_ = true;
    const std::uint64_t order = hash_of(r_.list);
    for (Pass& p : r_.passes) {
      if (p.names != names) continue;
      if (!p.ordered) {
        write_earlier(p);
        p.order = hash_of(r_.earlier);
        p.ordered = true;
      }
      if (p.order != order) continue;
      write_earlier(p);
      if (r_.earlier == r_.list) return true;
    }
    return false;
  }

  // Writes out the list of a pass on the path into `earlier`, unless it holds it already.
  void write_earlier(const Pass& p) {
    if (earlier_serial_ == p.serial) return;
    write(p.number, r_.earlier);
    earlier_serial_ = p.serial;
  }

  bool spend(std::uint64_t work) {
    work += written_;
    written_ = 0;
    return budget_.spend(work);
  }

  // The next choices, the last moving name of the last pass changing first; passes whose choices
  // are used up are left. False when none is left.
  bool advance() {
    while (!r_.passes.empty()) {
      const Pass& p = r_.passes.back();
      for (Count i = p.moving; i-- > 0;) {
        std::uint32_t& choice = r_.choice[p.at + i];
        if (choice + 1 < info(name_at(r_.moving[p.at + i])).alternatives.size()) {
          ++choice;
          std::fill(r_.choice.begin() + static_cast<std::ptrdiff_t>(p.at + i) + 1, r_.choice.end(),
                    0);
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
  const RunFilter& filter_;
  const CutTest& cut_;
  LeasedRun lease_;
  FlatteningRunState& r_;
  LeasedMarks names_;    // scratch
  LeasedMarks staying_;  // the names that only stay and stand in the list of the last pass
  LeasedMarks classes_;  // the rule classes gathered
  std::size_t pass_limit_;
  std::uint64_t staying_sum_ = 0;  // value_of summed over the names in `staying_`
  std::uint64_t written_ = 0;      // the work of the lists written out since the last spending
  bool written_next_ = false;      // whether `list` holds the list the last pass just made
  Count first_merge_ = kNever;     // the first pass whose list merges two places of a name
  Count pushed_ = 0;               // the passes pushed so far
  Count earlier_serial_ = 0;       // the pass whose list `earlier` holds, if any
  std::uint64_t unfiltered_ = 0;   // the work of the passes since the filter was last asked
};

}  // namespace

FlatteningEnd splaszcz(RuleIndex& index, std::span<const NameId> conditions, WorkBudget& budget,
                       const FlatteningVisitor& visit, const RunFilter& filter,
                       const CutTest& cut) {
  return Producer(index, budget, visit, filter, cut).run(conditions);
}

}  // namespace qorm::verification
