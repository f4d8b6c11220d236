// RuleNames: one walk over the rule table numbers every name it meets.
#include "store/rule_names.h"

#include <optional>

#include "store/real_reading.h"

namespace qorm::store {
namespace {

class Builder {
 public:
  explicit Builder(RuleNames& x) : x_(x) {}

  // Numbers the names of a rule; the rule must stay where it is until flush().
  void add_rule(const facts::rule& r) {
    batch_.push_back(&r);
    if (batch_.size() == kRulesABatch) flush();
  }

  // Numbers the names of the rules added since the last flush, in their order.
  void flush() {
    names_.clear();
    for (const facts::rule* r : batch_) {
      names_.push_back(r->conclusion);
      names_.insert(names_.end(), r->conditions.begin(), r->conditions.end());
    }
    found_.resize(names_.size());
    x_.numbers.find_each(names_, found_);
    std::size_t at = 0;
    for (const facts::rule* r : batch_) {
      x_.rule_no.push_back(r->no);
      x_.cf.push_back(read_cf(r->cf));
      x_.conclusion.push_back(number(at++));
      for (std::size_t c = 0; c < r->conditions.size(); ++c) x_.conditions.push_back(number(at++));
      x_.condition_start.push_back(static_cast<std::uint32_t>(x_.conditions.size()));
    }
    batch_.clear();
  }

  // The number of a part of a name already copied: a view into that copy is enough.
  std::uint32_t number_of_part(std::string_view part) {
    return x_.numbers.insert(part, static_cast<std::uint32_t>(x_.numbers.size()));
  }

 private:
  // Rules enough for a hundred names or so: the look-ups of a batch overlap their cache misses.
  static constexpr std::size_t kRulesABatch = 32;

  // The number of the batch's name `at`; a name met for the first time is copied once. A name
  // new to the index before the batch may have been numbered by an earlier name of the batch.
  std::uint32_t number(std::size_t at) {
    if (found_[at] != RuleNames::kNone) return found_[at];
    return x_.numbers.insert(names_[at], static_cast<std::uint32_t>(x_.numbers.size()),
                             [&](std::string_view name) { return x_.texts.keep(name); });
  }

  RuleNames& x_;
  std::vector<const facts::rule*> batch_;
  std::vector<std::string_view> names_;
  std::vector<std::uint32_t> found_;
};

std::shared_ptr<RuleNames> build(Session& s) {
  auto x = std::make_shared<RuleNames>();
  x->built_from = s.store.rule.changes();
  const std::size_t rules = s.store.rule.size();
  x->rule_no.reserve(rules);
  x->cf.reserve(rules);
  x->conclusion.reserve(rules);
  x->condition_start.reserve(rules + 1);
  // Pages reserved but never written cost nothing; a few conditions a rule is the rule.
  x->conditions.reserve(4 * rules);
  // Rule bases name about one thing for every two rules; growing past that costs a rehash or two.
  x->numbers.reserve(rules / 2);
  Builder b(*x);
  x->condition_start.push_back(0);
  s.store.rule.walk([&](const facts::rule& r) { b.add_rule(r); });
  b.flush();
  x->without_n.assign(x->names(), RuleNames::kNone);
  for (const std::uint32_t c : x->conditions) {
    if (x->without_n[c] != RuleNames::kNone) continue;
    const std::string_view name = x->name(c);
    x->without_n[c] = !name.empty() && name.front() == 'n' ? b.number_of_part(name.substr(1)) : c;
  }
  x->without_n.resize(x->names(), RuleNames::kNone);
  return x;
}

}  // namespace

CfReading read_cf(std::string_view cf) {
  const std::optional<double> r = read_real(cf);
  // Written so that NAN, which compares false with everything, is faulty.
  if (!r || !(*r >= -1 && *r <= 1)) return CfReading::kFaulty;
  return *r == 1 ? CfReading::kOne : CfReading::kInRange;
}

std::shared_ptr<const RuleNames> rule_names(Session& s) {
  std::shared_ptr<const RuleNames>& kept = s.store.rule_names;
  if (!kept || kept->built_from != s.store.rule.changes()) kept = build(s);
  return kept;
}

}  // namespace qorm::store
