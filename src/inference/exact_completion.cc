// Completion of an exact constraint once one member has a CF: exactly one member is true.
#include "inference/exact_completion.h"

#include "inference/cf_dialog.h"
#include "inference/chaining_state.h"
#include "inference/constraints.h"
#include "inference/explanation_output.h"
#include "inference/rule_explanation.h"
#include "store/askable_conditions.h"
#include "store/lists.h"
#include "store/report.h"

namespace qorm::inference {
namespace {

using inference::add_dialog_lines;
using inference::write_line;

// Only the first list in lista_bez_warunku is read; with no list the result is empty.
facts::Strings remaining_members(Session& s) {
  const facts::StrList* list = s.inference.lista_bez_warunku.first();
  return list ? list->items : facts::Strings();
}

// Mode -1.0: k is true, so every other member is false.
bool set_others_false(Session& s) {
  // Unlike remaining_members, this walks every list. A member already at -1 is skipped, and so is
  // its negation: with the list [d, e] and e at -1, only d=-1 and nd=1 are added. In this mode k
  // itself is not recorded.
  s.inference.lista_bez_warunku.walk([&](const facts::StrList& list) {
    for (const std::string& x : list.items) {
      if (has_entry(s, x, -1.0)) continue;
      append(s, x, -1.0);
      append(s, store::negacja(x), 1.0);
    }
  });
  return true;
}

// Mode 1.0: k is false, so exactly one of the others is true: explain, then ask.
bool ask_others(Session& s, const std::string& k) {
  // A k that already has a resultant fails before anything is recorded or shown.
  if (resultant(s, k)) return false;
  append(s, k, -1.0);
  write_line(s, {"Condition(CF): "});
  write_line(s, {"    ", k, "(-1)"});
  write_line(s,
             {"is on the list of mutually exclusive conditions ", "of the exact constraint base."});
  write_line(s, {"The remaining conditions from this list are:"});
  // The dialog below shows every member, but the report and the questions cover only `unknown`,
  // the members without a CF. With d already at -1, the report lists f and e while the dialog
  // lists d, e and f.
  const facts::Strings members = remaining_members(s);
  const facts::Strings unknown = usun_warunki_o_znanym_cf(s, members);
  store::pisz_liste(s, unknown);
  write_line(s, {"Only one of them should have CF=1, the remaining ones should have CF=-1. "});
  write_line(s, {"Declare CF values for those conditions. "});

  add_dialog_lines(
      s, {"Condition(CF):  ", "    " + k + "(-1)",
          "is on the list of mutually exactly exclusive conditions ",
          "of the exact constraint base.", "The remaining conditions from this list are:"});
  pokazanie_listy_warunkow_nieukonkretnionych(s, members);
  add_dialog_lines(s,
                   {"Only one of them should have CF=1, the remaining ones should have CF=-1. "});
  inference::add_heading(s, "CF for mutually exclusive conditions from the exact constraint base");
  inference::show_step_dialog(s);
  // show_step_dialog returns only after the dialog is closed, so the questions come after it.
  return pamietaj_warunki_pozostale_dalej(s, unknown);
}

// The line before each member's question.
void prompt(Session& s) {
  // Written before every question, a repeated one included, and also for a member that is not
  // asked.
  write_line(s, {"For conditions from exact constraint base CF =1 or -1"});
  store::piszcr(s);
}

// One member answered -1: it is false, its negation true, and a two-member partner true.
bool record_false(Session& s, const std::string& m) {
  append(s, m, -1.0);
  const std::string nm = store::negacja(m);
  // One earlier -1 entry for the negation is dropped before the negation is set to 1, so it does
  // not hold both values; in the partner test an earlier nf=-1 disappears from the store.
  s.inference.wypadkowa_prbd.remove_first_with(
      nm, [](const facts::wypadkowa_prbd& r) { return r.cf == -1.0; });
  append(s, nm, 1.0);
  // The result is that of the partner step, which fails only for a two-member constraint that
  // lists m twice.
  return pamietaj_dychotomiczne(s, m, -1.0);
}

}  // namespace

bool pamietaj_warunki_pozostale(Session& s, const std::string& k, double mode) {
  // Modes are compared exactly; 0.5 fails with nothing recorded.
  if (mode == -1.0) return set_others_false(s);
  if (mode == 1.0) return ask_others(s, k);
  return false;
}

bool pamietaj_warunki_pozostale_dalej(Session& s, const facts::Strings& members) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::string& m = members[i];
    // Members with a resultant are not asked. One at 1 counts as the true member, and any other
    // value fails the whole completion. In the tests this is a member set to 1 during this loop by
    // the two-member partner of a member answered -1.
    if (resultant(s, m)) {
      prompt(s);
      if (!has_entry(s, m, 1.0)) return false;
    } else {
      // Each answer is echoed and then checked by kontrola_cf; a rejected value asks the same
      // member again after a fresh prompt.
      const TypedCf answer = ask_cf_until_accepted(
          s, m, [&] { prompt(s); },
          [&](const TypedCf& a) {
            write_line(s, {"    CF(", m, ") = ", a.value});
            store::piszcr(s);
            return kontrola_cf(s, m, a.value);
          });
      // Any accepted answer other than -1 makes this member the true one.
      if (answer.value == -1.0) {
        if (!record_false(s, m)) return false;
        continue;
      }
      append(s, m, 1.0);
    }
    // Only the members after the true one are set to -1, without negations; the members before it
    // were already answered -1.
    pamietaj_warunki_pozostale_koniec(s, facts::Strings(members.begin() + i + 1, members.end()));
    return true;
  }
  // No member turned out true: every asked member keeps its -1 and its negation's 1.
  return false;
}

void pamietaj_warunki_pozostale_koniec(Session& s, const facts::Strings& members) {
  if (!members.empty()) ustaw_pozostale_cf(s, members);
}

void ustaw_pozostale_cf(Session& s, const facts::Strings& members) {
  for (const std::string& x : members) append(s, x, -1.0);
  // Clears the member lists once the constraint is complete; the first test expects
  // lista_bez_warunku to be empty afterwards.
  kasowanie_listy_bez_warunku(s);
}

bool pamietaj_dychotomiczne(Session& s, const std::string& condition, double cf) {
  // Only a -1 has a consequence; any other cf succeeds with nothing changed.
  if (cf != -1.0) return true;
  // Only the first two conditions are compared, and only the first matching constraint is used.
  const facts::constraint* c = s.store.constraint.first([&](const facts::constraint& c) {
    return ograniczenie_dychotomiczne(c.conditions) &&
           (c.conditions[0] == condition || c.conditions[1] == condition);
  });
  // A condition that is in no such constraint succeeds with nothing set.
  if (c == nullptr) return true;
  const facts::Strings members = c->conditions;
  // The first member other than condition gets 1: for [b, c] and c, b=1. When both members equal
  // condition, as in [a, a], nothing is set and the call fails.
  for (const std::string& x : members) {
    if (x == condition) continue;
    append(s, x, 1.0);
    return true;
  }
  return false;
}

}  // namespace qorm::inference
