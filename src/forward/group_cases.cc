// Cases 4 to 7 of the cycle: the resultant CF of a conclusion once all its rules have been applied.
#include "forward/group_cases.h"

#include <optional>
#include <string>
#include <vector>

#include "inference/attachments.h"
#include "inference/cf_store.h"
#include "inference/chaining_state.h"
#include "inference/explanation_output.h"
#include "inference/group_resultant.h"
#include "store/lists.h"
#include "store/report.h"

namespace qorm::forward {
namespace {

// How a case announces its resultant: in the report, and in the step dialog.
struct Wording {
  bool line_end_first;
  const char* report_heading;
  const char* dialog_title;
  const char* dialog_first_line;
  const char* dialog_third_line;
};

const Wording kCumulativeWording{true, "From all cumulative rules (from a single rule) for ",
                                 "Final CF for conclusion of cumulative rules (of a single rule)",
                                 "From all cumulative rules (from a single rule) for  ",
                                 "follows: "};
const Wording kCancellingWording{
    false, kCumulativeWording.report_heading, kCumulativeWording.dialog_title,
    kCumulativeWording.dialog_first_line, kCumulativeWording.dialog_third_line};
const Wording kDisjunctiveWording{false, "From all disjunctive rules for ",
                                  "Final CF for conclusion of disjunctive rules ",
                                  "From all disjunctive rules for: ", "follows:  "};
const Wording kMixedWording{
    false, kDisjunctiveWording.report_heading, "Final CF for conclusion of disjunctive rules",
    "From all disjunctive rules  for: ", kDisjunctiveWording.dialog_third_line};

// Reports the resultant r of k (numbered kid), records k and its negation, and offers k's picture
// and sound. Fails when the negation of k's negation is not k and has no resultant of its own.
bool combine(Session& s, const Wording& w, inference::NameId kid, const std::string& k, double r) {
  if (w.line_end_first) store::piszcr(s);
  const std::string value = store::real_text(r);
  inference::write_lines(
      s, {{w.report_heading}, {"    ", k}, {"follows:  "}, {"    ", k, "(", value, ")"}});
  store::piszcr(s);
  s.dialogs.tytul.clear();
  s.dialogs.dane_str.clear();
  inference::show_lines(
      s, {w.dialog_first_line, "    " + k, w.dialog_third_line, "    " + k + "(" + value + ")"},
      w.dialog_title);
  inference::pamietaj_wniosek_wypadkowy(s, kid, r);
  // Stored once more from the negation's side, so that k's row comes last.
  const inference::NameId negation = s.inference.wypadkowa_prbd.negation(kid);
  if (!inference::pamietaj_wniosek_wypadkowy(s, negation, 0.0 - r)) return false;
  inference::wyswietl_grafike(s, k, r);
  inference::przesluchaj_melodie(s, k, r);
  return true;
}

// The first group of the queue whose conclusion has no resultant, combined with the resultant
// `of` gives it (from the conclusion's number and name). The groups ahead of it all have
// resultants and are never looked at again.
template <class Resultant>
bool take(Session& s, std::size_t queue, const std::vector<inference::NameId>& groups,
          const Wording& w, Resultant of) {
  std::size_t& head = s.forward.group_heads[queue];
  for (std::size_t i = head; i < groups.size(); ++i) {
    if (inference::resultant(s, groups[i])) {
      if (i == head) ++head;
      continue;
    }
    const std::string k(s.inference.wypadkowa_prbd.name(groups[i]));
    const std::optional<double> r = of(groups[i], k);
    if (r && combine(s, w, groups[i], k, *r)) return true;
  }
  return false;
}

}  // namespace

bool combine_cumulative_group(Session& s) {
  return take(s, 0, s.forward.cumulative_groups, kCumulativeWording,
              [&](inference::NameId k, const std::string&) {
                return std::optional<double>(inference::complete_cumulative_resultant(s, k));
              });
}

bool combine_cancelling_cumulative_group(Session& s) {
  return take(s, 1, s.forward.cumulative_cancelling, kCancellingWording,
              [](inference::NameId, const std::string&) { return std::optional<double>(0.0); });
}

bool combine_disjunctive_group(Session& s) {
  return take(s, 2, s.forward.disjunctive_one_sign, kDisjunctiveWording,
              [&](inference::NameId, const std::string& k) {
                return inference::complete_disjunctive_resultant(s, k);
              });
}

bool combine_mixed_disjunctive_group(Session& s) {
  return take(s, 3, s.forward.disjunctive_mixed, kMixedWording,
              [&](inference::NameId, const std::string& k) {
                return inference::complete_disjunctive_resultant(s, k);
              });
}

}  // namespace qorm::forward
