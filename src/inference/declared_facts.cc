// Exclusive conditions among the declared facts: their completion when a consultation starts,
// and the test that two members of one exact constraint are not both declared true.
#include "inference/declared_facts.h"

#include <algorithm>

#include "explanation/explanation_output.h"
#include "inference/chaining_state.h"
#include "inference/constraints.h"
#include "inference/exact_completion.h"
#include "inference/number_form.h"
#include "inference/uncertain_completion.h"
#include "store/lists.h"

namespace qorm::inference {
namespace {

bool holds(const facts::Strings& members, const std::string& x) {
  return std::find(members.begin(), members.end(), x) != members.end();
}

// The members of the first exact constraint, in table order, that holds x and, as `two`
// says, has or has not exactly two members.
std::optional<facts::Strings> exact_holding(Session& s, const std::string& x, bool two) {
  const facts::constraint* c = s.store.constraint.first([&](const facts::constraint& c) {
    return ograniczenie_dychotomiczne(c.conditions) == two && holds(c.conditions, x);
  });
  if (c == nullptr) return std::nullopt;
  return c->conditions;
}

// The others of `members` (all but every occurrence of x) set false through the scratch list.
bool set_others_false(Session& s, const std::string& x, const facts::Strings& others) {
  kasowanie_listy_bez_warunku(s);
  s.inference.lista_bez_warunku.add_front({others});
  const bool done = pamietaj_warunki_pozostale(s, x, -1.0);
  kasowanie_listy_bez_warunku(s);
  return done;
}

}  // namespace

bool uzupelnienie_wykluczajacych(Session& s, const std::string& x, double v) {
  Constraints& exact = s.store.constraint;
  const auto not_at = [&](double cf) {
    return [&s, cf](const std::string& y) { return !has_entry(s, y, cf); };
  };
  if (v == 1.0) {
    if (const std::optional<std::string> y = two_member_partner(exact, x, not_at(-1.0))) {
      append(s, *y, -1.0);
      return true;
    }
    if (const std::optional<facts::Strings> members = exact_holding(s, x, false))
      return set_others_false(s, x, store::usun(x, *members));
  }
  if (v == -1.0) {
    if (const std::optional<facts::Strings> members = exact_holding(s, x, false))
      return szukaj_w_liscie(s, x, *members);
    if (const std::optional<std::string> y = two_member_partner(exact, x, not_at(1.0))) {
      append(s, *y, 1.0);
      return true;
    }
  }
  if (!(v >= -1.0 && v <= 1.0)) return false;
  if (const std::optional<facts::Strings> members = first_constraint_holding(s.store.constraint_u, x))
    return complete_uncertain_constraint(s, *members);
  append(s, store::negacja(x), 0.0 - v);
  return true;
}

bool szukaj_w_liscie(Session& s, const std::string& x, const facts::Strings& members) {
  facts::Strings candidates;
  for (const std::string& m : members) {
    if (m == x) continue;
    const bool other_cf = s.inference.wypadkowa_prbd.contains_with(
        m, [](const facts::wypadkowa_prbd& r) { return r.cf != 1.0; });
    if (!other_cf) candidates.push_back(m);
  }
  const auto at_one = std::find_if(candidates.begin(), candidates.end(),
                                   [&](const std::string& m) { return has_entry(s, m, 1.0); });
  if (at_one == candidates.end()) return false;
  const facts::Strings others = store::usun(*at_one, candidates);
  if (others.empty()) return false;
  return set_others_false(s, x, others);
}

namespace {

// The texts by which the two clash tests differ.
struct ClashTexts {
  const char* declared;  // the end of the fourth line
  const char* impossible;
  const char* option;
  const char* remove;
  const char* title;
  const char* note_impossible;
  const char* note_option;
  const char* note_remove;
};

constexpr ClashTexts kRuleBase{
    " haved been declared in the rule base as facts.",
    "Chaining is not possible! To correct the rule base, enter the option:",
    "      'Rule Base/Rule Base Editing' ",
    "and remove the superflous fact.",
    "Rule base error! ",
    "Chaining is not possible! To correct the rule base, enter the option:",
    "\n     'Uncertain Rule Base/Rule Base Editing'",
    "and remove the superflous fact.",
};

constexpr ClashTexts kModelBase{
    " haved been declared in the model base as m_facts.",
    "Chaining is not possible! To correct the model base, enter the option:",
    "      'Uncertain Model Base/Model Base Editing' ",
    "and remove the superflous m_fact.",
    "Model base error!",
    "Chaining cannot be done! To correct the rule base, enter the option:",
    "\n     'Uncertain Model Base/Model Base Editing'",
    "and remove the superflous fact.",
};

struct Clash {
  int constraint = 0;
  std::string other;
};

// The first exact constraint holding n with another member declared with the text t, and in it
// the first such member.
template <class Declared>
std::optional<Clash> find_clash(Session& s, FactTable<Declared>& declared, const std::string& n,
                                const std::string& t) {
  std::optional<Clash> clash;
  s.store.constraint.walk_until([&](const facts::constraint& c) {
    if (!holds(c.conditions, n)) return false;
    for (const std::string& y : c.conditions) {
      if (y == n) continue;
      if (declared.contains([&](const Declared& f) { return f.name == y && f.cf == t; })) {
        clash = Clash{c.no, y};
        return true;
      }
    }
    return false;
  });
  return clash;
}

// Reports the clash; the model base's report reaches the message window alone.
void report_clash(Session& s, const ClashTexts& texts, const std::string& n, const Clash& clash,
                  bool to_report) {
  const std::string number = std::to_string(clash.constraint);
  const std::vector<std::string> lines{"Two mutually exclusive conditions:",
                                       "     " + n,
                                       "     " + clash.other,
                                       "from constraint " + number + texts.declared,
                                       "",
                                       texts.impossible,
                                       texts.option,
                                       texts.remove};
  for (const std::string& line : lines) {
    if (to_report)
      explanation::write_line(s, {line});
    else
      s.port.pane_write(line + "\n");
  }
  s.port.note(texts.title, std::string("Two mutually exclusive conditions:") + "\n    " + n +
                               "\n    " + clash.other + "\nfrom constraint " + number +
                               texts.declared + texts.note_impossible + texts.note_option +
                               texts.note_remove);
}

template <class Declared>
bool test_clash(Session& s, FactTable<Declared>& declared, const ClashTexts& texts,
                const std::string& n, const std::string& t, bool to_report) {
  if (reads_one(t)) {
    if (const std::optional<Clash> clash = find_clash(s, declared, n, t)) {
      s.inference.blad_wykluczajacych.add({"YES"});
      report_clash(s, texts, n, *clash, to_report);
      return false;
    }
  }
  return !s.inference.blad_wykluczajacych.contains([](const facts::Str& f) { return f.value == "YES"; });
}

}  // namespace

bool testuj_wykluczajace(Session& s, const std::string& n, const std::string& t) {
  return test_clash(s, s.store.fact, kRuleBase, n, t, true);
}

bool testuj_m_wykluczajace(Session& s, const std::string& n, const std::string& t) {
  return test_clash(s, s.store.m_fact, kModelBase, n, t, false);
}

}  // namespace qorm::inference
