// The pending lists and firing marks of the agenda's rules, as the cycle sees them.
#include "forward/rule_state.h"

#include "inference/rule_groups.h"
#include "store/rule_groups.h"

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
  // Only the conclusions of the agenda's rules are asked about, and they all have numbers.
  lists(s, disjunctive).walk([&](const facts::lista_numerow_regul& p) {
    const inference::NameId name = names.find(p.conclusion);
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
    if (const auto it = t.position_of.find(m.rule_no); it != t.position_of.end())
      t.fired[it->second] = true;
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
  const std::string& k = r.row->conclusion;
  const bool reduced = disjunctive
                           ? inference::redukuj_liste_regul_dysjunktywnych(s, k, r.row->no)
                           : inference::redukuj_liste_regul_kumulatywnych(s, k, r.row->no);
  if (!reduced) return false;
  // A conclusion has one pending list: the one reduced is the one counted.
  --left[r.conclusion];
  s.forward.rules_left_of[disjunctive] = lists(s, disjunctive).changes();
  return true;
}

bool fired_at(Session& s, std::size_t position) {
  return marks(s)[s.forward.rules[position].number_at];
}

bool fired(Session& s, int no, std::uint32_t position) {
  if (position == Tables::kNone) return s.inference.regula_zastosowana.first_with(no) != nullptr;
  return marks(s)[position];
}

void mark_fired(Session& s, std::size_t position) {
  std::vector<bool>& fired = marks(s);
  const AgendaRule& r = s.forward.rules[position];
  s.inference.regula_zastosowana.add({r.row->no});
  fired[r.number_at] = true;
  s.forward.fired_of = s.inference.regula_zastosowana.changes();
}

RuleUsers rules_using(Session& s, inference::NameId condition) {
  Tables& t = s.forward;
  if (condition >= t.condition_users.size())
    t.condition_users.resize(s.inference.wypadkowa_prbd.names());
  Tables::ConditionUsers& users = t.condition_users[condition];
  if (users.numbers == nullptr) {
    users.numbers = &store::rules_with_condition(s, s.inference.wypadkowa_prbd.name(condition));
    users.first = static_cast<std::uint32_t>(t.user_positions.size());
    for (int no : *users.numbers) {
      const auto it = t.position_of.find(no);
      t.user_positions.push_back(it == t.position_of.end() ? Tables::kNone
                                                           : static_cast<std::uint32_t>(it->second));
    }
  }
  return {*users.numbers, {t.user_positions.data() + users.first, users.numbers->size()}};
}

bool unmark_users(Session& s, int no, inference::NameId name, double x) {
  std::vector<bool>& fired = marks(s);
  const auto& table = s.inference.regula_zastosowana;
  const std::uint64_t before = table.changes();
  const RuleUsers users = rules_using(s, name);
  inference::skasuj_zastosowane_reguly(s, no, s.inference.wypadkowa_prbd.name(name), x,
                                       users.numbers);
  if (table.changes() == before) return false;
  for (const std::uint32_t position : users.positions)
    if (position != Tables::kNone) fired[position] = false;
  s.forward.fired_of = table.changes();
  return true;
}

}  // namespace qorm::forward
