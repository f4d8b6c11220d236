// RuleNames: one walk over the rule table numbers every name it meets.
#include "store/rule_names.h"

#include <array>

namespace qorm::store {
namespace {

// Numbers the names of a walk over the rule table in the order they are met. The index of a large
// rule base lies far outside the cache, so each name is looked up only a few dozen names after it
// was met, while its index entry, view and text are being fetched (see NameIndex's prefetching);
// the numbers, and the order in which they are given, are those of looking each name up at once.
class Builder {
 public:
  explicit Builder(RuleNames& x) : x_(x) {}

  // Asks for the number of `name` to be written to list[at]. A name met for the first time is
  // copied once; a `part` is a piece of a name already copied, of which a view is enough.
  void request(std::string_view name, std::vector<std::uint32_t>& list, std::size_t at,
               bool part = false) {
    const std::size_t hash = NameIndex::hash(name);
    x_.numbers.prefetch_entry(hash);
    ring_[queued_ % kRing] = Request{name, hash, &list, at, part};
    ++queued_;
    if (queued_ > kStep) x_.numbers.prefetch_view(ring_[(queued_ - 1 - kStep) % kRing].hash);
    if (queued_ > 2 * kStep) x_.numbers.prefetch_text(ring_[(queued_ - 1 - 2 * kStep) % kRing].hash);
    if (queued_ - resolved_ == kRing) resolve_oldest();
  }

  // Asks for the number of `name` at the end of `list`.
  void append(std::string_view name, std::vector<std::uint32_t>& list) {
    list.push_back(RuleNames::kNone);
    request(name, list, list.size() - 1);
  }

  // Writes every number still asked for.
  void finish() {
    while (resolved_ < queued_) resolve_oldest();
  }

 private:
  static constexpr std::size_t kStep = 8;
  static constexpr std::size_t kRing = 3 * kStep;

  struct Request {
    std::string_view name;
    std::size_t hash = 0;
    std::vector<std::uint32_t>* list = nullptr;
    std::size_t at = 0;
    bool part = false;
  };

  void resolve_oldest() {
    const Request& r = ring_[resolved_ % kRing];
    std::uint32_t n = x_.numbers.find(r.name, r.hash);
    if (n == RuleNames::kNone) {
      n = static_cast<std::uint32_t>(x_.numbers.size());
      x_.numbers.insert(r.part ? r.name : x_.texts.keep(r.name), n, r.hash);
    }
    (*r.list)[r.at] = n;
    ++resolved_;
  }

  RuleNames& x_;
  std::array<Request, kRing> ring_{};
  std::size_t queued_ = 0;
  std::size_t resolved_ = 0;
};

std::shared_ptr<RuleNames> build(Session& s) {
  auto x = std::make_shared<RuleNames>();
  x->built_from = s.store.rule.changes();
  const std::size_t rules = s.store.rule.size();
  x->rule_no.reserve(rules);
  x->conclusion.reserve(rules);
  x->condition_start.reserve(rules + 1);
  // Pages reserved but never written cost nothing; a few conditions a rule is the rule.
  x->conditions.reserve(4 * rules);
  // Rule bases name about one thing for every two rules; growing past that costs a rehash or two.
  x->numbers.reserve(rules / 2);
  Builder b(*x);
  x->condition_start.push_back(0);
  s.store.rule.walk([&](const facts::rule& r) {
    x->rule_no.push_back(r.no);
    b.append(r.conclusion, x->conclusion);
    for (const std::string& c : r.conditions) b.append(c, x->conditions);
    x->condition_start.push_back(static_cast<std::uint32_t>(x->conditions.size()));
  });
  b.finish();
  // Each condition without its "n", in the order the conditions are first met.
  const std::size_t named = x->names();
  x->without_n.assign(named, RuleNames::kNone);
  std::vector<bool> asked(named);
  for (const std::uint32_t c : x->conditions) {
    if (asked[c]) continue;
    asked[c] = true;
    const std::string_view name = x->name(c);
    if (!name.empty() && name.front() == 'n')
      b.request(name.substr(1), x->without_n, c, true);
    else
      x->without_n[c] = c;
  }
  b.finish();
  x->without_n.resize(x->names(), RuleNames::kNone);
  return x;
}

}  // namespace

std::shared_ptr<const RuleNames> rule_names(Session& s) {
  std::shared_ptr<const RuleNames>& kept = s.store.rule_names;
  if (!kept || kept->built_from != s.store.rule.changes()) kept = build(s);
  return kept;
}

}  // namespace qorm::store
