// The pending lists and firing marks of the agenda's rules, as the cycle sees them.
#include "forward/rule_state.h"

#include "forward/agenda.h"
#include "inference/rule_groups.h"
#include "store/rule_names.h"

namespace qorm::forward {
namespace {

store::PendingLists& lists(Session& s, bool disjunctive) {
  return disjunctive ? s.store.lista_numerow_regul_dysjunktywnych
                     : s.store.lista_numerow_regul_kumulatywnych;
}

// The rules left in each conclusion's first pending list, taken again when the table has
// changed since the cycle last looked.
std::vector<std::int32_t>& rules_left(Session& s, bool disjunctive) {
  Tables& t = s.forward;
  const store::PendingLists& table = lists(s, disjunctive);
  std::vector<std::int32_t>& left = t.rules_left[disjunctive];
  if (table.changes() == t.rules_left_of[disjunctive]) return left;
  const inference::ResultantTable& names = s.inference.wypadkowa_prbd;
  left.assign(names.names(), -1);
  // Only the conclusions of the agenda's rules are asked about, and they all have numbers: the
  // lists' own, when both tables number the names as the rule names do.
  const bool same_numbers =
      names.numbered_from() != nullptr && table.numbered_by() == names.numbered_from();
  lists(s, disjunctive).walk_numbered([&](const facts::pending_list& p, std::uint32_t number) {
    const inference::NameId name =
        same_numbers && number != store::RuleNames::kNone ? number : names.find(p.conclusion);
    if (name != inference::kNoName && left[name] < 0)
      left[name] = static_cast<std::int32_t>(p.rule_numbers.size());
  });
  t.rules_left_of[disjunctive] = table.changes();
  return left;
}

// The firing marks by the position of the first rule of each number, taken again when the marks
// have changed since the cycle last looked.
std::vector<bool>& marks(Session& s) {
  Tables& t = s.forward;
  const auto& table = s.inference.regula_zastosowana;
  if (table.changes() == t.fired_of) return t.fired;
  t.fired.assign(t.rules.size(), false);
  s.inference.regula_zastosowana.walk([&](const facts::regula_zastosowana& m) {
    if (const std::uint32_t at = first_rule_numbered(t, m.rule_no); at != Tables::kNone)
      t.fired[at] = true;
  });
  t.fired_of = table.changes();
  return t.fired;
}

}  // namespace

bool group_done(Session& s, bool disjunctive, inference::NameId conclusion) {
  const std::vector<std::int32_t>& left = rules_left(s, disjunctive);
  return conclusion < left.size() && left[conclusion] == 0;
}

bool reduce_pending(Session& s, bool disjunctive, std::size_t position) {
  std::vector<std::int32_t>& left = rules_left(s, disjunctive);
  const AgendaRule& r = s.forward.rules[position];
  const bool reduced =
      disjunctive ? inference::redukuj_liste_regul_dysjunktywnych(s, r.conclusion, r.row->no)
                  : inference::redukuj_liste_regul_kumulatywnych(s, r.conclusion, r.row->no);
  if (!reduced) return false;
  // A conclusion has one pending list: the one reduced is the one counted.
  --left[r.conclusion];
  s.forward.rules_left_of[disjunctive] = lists(s, disjunctive).changes();
  return true;
}

bool fired_at(Session& s, std::size_t position) {
  return marks(s)[s.forward.rules[position].number_at];
}

bool number_fired(Session& s, std::uint32_t number_at) { return marks(s)[number_at]; }

void mark_fired(Session& s, std::size_t position) {
  std::vector<bool>& fired = marks(s);
  const AgendaRule& r = s.forward.rules[position];
  s.inference.regula_zastosowana.add({r.row->no});
  fired[r.number_at] = true;
  s.forward.fired_of = s.inference.regula_zastosowana.changes();
}

std::span<const std::uint32_t> rules_using(const Tables& t, inference::NameId condition) {
  if (condition + 1 >= t.users_from.size()) return {};
  return {t.user_positions.data() + t.users_from[condition],
          t.user_positions.data() + t.users_from[condition + 1]};
}

void index_rules_using(Tables& t, std::size_t names) {
  t.users_from.assign(names + 1, 0);
  for (const inference::NameId c : t.condition_names) ++t.users_from[c + 1];
  for (std::size_t c = 0; c < names; ++c) t.users_from[c + 1] += t.users_from[c];
  t.user_positions.resize(t.condition_names.size());
  std::vector<std::uint32_t> next(t.users_from.begin(), t.users_from.end() - 1);
  for (std::uint32_t position = 0; position < t.rules.size(); ++position)
    for (const inference::NameId c : conditions_of(t, position))
      t.user_positions[next[c]++] = position;
}

bool unmark_users(Session& s, int no, inference::NameId name, double x) {
  std::vector<bool>& fired = marks(s);
  const auto& table = s.inference.regula_zastosowana;
  const std::uint64_t before = table.changes();
  inference::skasuj_zastosowane_reguly(s, no, std::string(s.inference.wypadkowa_prbd.name(name)),
                                       x);
  if (table.changes() == before) return false;
  for (const std::uint32_t user : rules_using(s.forward, name))
    fired[s.forward.rules[user].number_at] = false;
  s.forward.fired_of = table.changes();
  return true;
}

}  // namespace qorm::forward
