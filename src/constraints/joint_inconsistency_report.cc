// The joint inconsistency reports: every finding with the flattening behind it and the
// constraint it meets, direct findings first.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "constraints/joint_inconsistency.h"
#include "constraints/text_blocks.h"
#include "store/report.h"
#include "verification/test_stops.h"

namespace qorm::constraints {
namespace {

// The texts of one twin's report.
struct ReportTexts {
  // Each block written to the report text comes with a note of the same content passed to `show`;
  // `none` and its note stand in for the whole report when no finding is stored after the search.
  Block none;
  Note none_note;
  Block header;
  Note header_note;
  Block detection;
  Note detection_note;
  // A direct finding: the flattening, then for each constraint of the finding's number.
  Block direct_flattening;
  Block direct_constraint;
  Note direct_note;
  // An indirect finding: the flattening and the constraint together.
  Block indirect;
  Note indirect_note;
  Block end;
  Note end_note;
};

// The title of every note in both text sets of this file.
constexpr const char* kTitle = "Diagnostic Report on joint rule-constraint inconsistencies";

// Texts for the kExact twin; the braced names are filled by `write` and `show` from the Values
// passed with them, and {T}, {R} and {C} are set once in `pisz`.
const ReportTexts kExactTexts{
    .none = {{Channel::kLine, ""},
             {Channel::kLine, " No inconsistencies of type {T} have been detected in "},
             {Channel::kLine, " Augmented Uncertain Rule Base:           {R}"},
             {Channel::kLine, " and Exact Constraint Bbase: {C}"},
             {Channel::kLine, ""}},
    .none_note = {kTitle,
                  " No inconsistencies of type {T}\nhave been detected in  \nAugmented Uncertain "
                  "Rule Base\n   {R} \nand Exact Constraint Base\n   {C}"},
    .header = {{Channel::kLine,
                "  Diagnostic Report on joint rule-constraint inconsistencies between: "},
               {Channel::kLine, " Rule Base:        {R} i "},
               {Channel::kLine, " and Constraint Base:{C}"},
               {Channel::kLine, ""}},
    .header_note = {kTitle,
                    "Diagnostic Report on joint rule-constraint inconsistencies between: "
                    "\nAugmented Uncertain Rule Base\n   {R}\nand Augmented Exact Constraint "
                    "Base\n   {C}."},
    .detection = {{Channel::kLine,
                   " Detection of joint inconsistencies of type {T} is done by flattening rules:"},
                  {Channel::kLine, ""}},
    .detection_note = {kTitle,
                       "Detection of joint inconsistencies of type {T} is done by flattening "
                       "rules:"},
    .direct_flattening = {{Channel::kLine, " The result of flattening rule  {N} is: "},
                          {Channel::kLine, "   rule_flattened({N}, {K}, [{F})"},
                          {Channel::kPart, "Flattening has been done using rules: {U}"}},
    .direct_constraint = {{Channel::kLine,
                           " Rule {N} is directly {T}-inconsistent with constraint  {Q}:"},
                          {Channel::kLine, "   constraint({Q}, [{M})"},
                          {Channel::kLine, ""}},
    .direct_note = {kTitle,
                    "The result of flattening rule {N} is:\n\nrule_flattened({N}, {K}, "
                    "{F})\nFlattening has been done using rules: {U}\n\nRule {N} is directly "
                    "{T}-inconsistent with constraint {Q}:\n\nconstraint({Q}, {M})\n"},
    .indirect = {{Channel::kLine, " The result of flattening rule {N} is: "},
                 {Channel::kLine, "   rule_flattened({N}, {K}, [{F})"},
                 {Channel::kPart, " Flattening has been done using rules: {U}"},
                 {Channel::kLine, " Rule {N} is indirectly {T}-inconsistent with constraint{Q}:"},
                 {Channel::kLine, "   constraint({Q}, [{M})"},
                 {Channel::kLine, ""}},
    .indirect_note = {kTitle,
                      "The result of flattening rule {N} is:\n\nrule_flattened({N}, {K}, "
                      "{F})\n\nFlattening has been done using rules: {U}\n\nRule {N} is "
                      "indirectly {T}-inconsistent with constraint {Q}:\n\nconstraint({Q}, "
                      "{M})\n"},
    .end = {{Channel::kLine, ""},
            {Channel::kLine,
             " End of diagnostic report of joint rule-constraint inconsistencies between"},
            {Channel::kLine, " Rule Base:          {R}"},
            {Channel::kLine, " and Constraint Base:   {C}"}},
    .end_note = {kTitle,
                 "End of diagnostic report of joint rule-constraint inconsistencies "
                 "between\nAugmented Uncertain Rule Base\n   {R}\nand Augmented Exact Constraint "
                 "Base\n   {C}."},
};

// Same shape for the kUncertain twin: it names the uncertain constraint base, writes constraints
// as constraint_u, and starts the `none` block on Channel::kWindowLine rather than Channel::kLine.
const ReportTexts kUncertainTexts{
    .none = {{Channel::kWindowLine, ""},
             {Channel::kLine, " No inconsistencies of type {T} have been detected in "},
             {Channel::kLine, " Augmented Uncertain Rule Base:           {R}"},
             {Channel::kLine, " and Uncertain Constraint Base: {C}"},
             {Channel::kLine, ""}},
    .none_note = {kTitle,
                  "No inconsistencies of type {T}\nhave been detected in \nAugmented Uncertain "
                  "Rule Base\n   {R} \nand Uncertain Constraint Base\n   {C}."},
    .header = {{Channel::kLine,
                "  Diagnostic Report on joint rule-constraint inconsistencies between: "},
               {Channel::kLine, " Augmented Uncertain Rule Base:        {R} i "},
               {Channel::kLine, " and Uncertain Constraint Base:{C}"},
               {Channel::kLine, ""}},
    .header_note = {kTitle,
                    "Diagnostic Report on joint rule-constraint inconsistencies between: "
                    "\nAugmented Uncertain Rule Base\n   {R}\nand Augmented Uncertain Constraint "
                    "Base\n   {C}."},
    .detection = {{Channel::kLine,
                   " Detection of joint inconsistencies of type {T} is done by by flattening "
                   "rules:"},
                  {Channel::kLine, ""}},
    .detection_note = {kTitle,
                       "Detection of joint inconsistencies of type {T} is done by by flattening "
                       "rules:"},
    .direct_flattening = {{Channel::kLine, " The result of flattening rule  {N} is: "},
                          {Channel::kLine, "   rule_flattened({N}, {K}, [{F})"},
                          {Channel::kPart, "Flattening has been done using rules: {U}"}},
    .direct_constraint = {{Channel::kLine,
                           " Rule {N} is directly {T}-inconsistent with constraint  {Q}:"},
                          {Channel::kLine, "   constraint_u({Q}, [{M})"},
                          {Channel::kLine, ""}},
    .direct_note = {kTitle,
                    "The result of flattening rule {N} is:\n\nrule_flattened({N}, {K}, "
                    "{F}\nFlattening has been done using rules: {U})\n\nRule {N}. is directly "
                    "{T}-inconsistent with constraint {Q}:\n\nconstraint_u({Q}, {M})\n"},
    .indirect = {{Channel::kLine, " The result of flattening rule {N} is: "},
                 {Channel::kLine, "   rule_flattened({N}, {K}, [{F})"},
                 {Channel::kPart, " Flattening has been done using rules: {U}"},
                 {Channel::kLine, " Rule {N} is indirectly {T}-inconsistent with constraint{Q}:"},
                 {Channel::kLine, "   constraint_u({Q}, [{M})"},
                 {Channel::kLine, ""}},
    .indirect_note = {kTitle,
                      "The result of flattening rule {N} is:\n\nrule_flattened({N}, {K}, "
                      "{F})\n\nFlattening has been done using rules: {U}\n\nRule {N} is "
                      "indirectly{T}-inconsistent with constraint {Q}:\n\nconstraint_u({Q}, "
                      "{M})\n"},
    .end = {{Channel::kLine, ""},
            {Channel::kLine,
             " End of diagnostic report of joint rule-constraint inconsistencies between"},
            {Channel::kLine, " Augmented Uncertain Rule Base:          {R}"},
            {Channel::kLine, " and Uncertain Constraint Base:   {C}"}},
    .end_note = {kTitle,
                 "End of diagnostic report of joint rule-constraint inconsistencies "
                 "between:\nAugmented Uncertain Rule Base\n   {R}\nandAugmented  Uncertain "
                 "Constraint Base\n   {C}."},
};

using Record = facts::inconsistent_flattening;
using RuleAndConstraint = std::pair<int, int>;

// The kept flattenings by rule and constraint, in storage order, direct or indirect.
std::map<RuleAndConstraint, std::vector<Record>> records(Session& s, const Twin& twin,
                                                         bool direct) {
  // Keyed by (rule number, constraint number), so the groups come out in key order while each
  // vector keeps the store's walk order; the records are copies, so later removals from the store
  // leave them intact.
  std::map<RuleAndConstraint, std::vector<Record>> out;
  (s.constraints.*twin.flattened).walk([&](const Record& r) {
    // A record with no rules used in its flattening is direct; one flattened through other rules
    // is indirect, e.g. the test's 1/5 [b,a] [2], where rule 2 supplied b.
    if (r.used.empty() == direct) out[{r.rule_no, r.constraint_no}].push_back(r);
  });
  return out;
}

// Writes one twin's report from snapshots taken at construction: the constraints and stored
// findings are copied into const vectors, so clearing the findings store in `run` does not disturb
// the loops over findings_.
class Report {
 public:
  Report(Session& s, const Twin& twin, const ReportTexts& texts, Values values)
      : s_(s),
        twin_(twin),
        t_(texts),
        v_(std::move(values)),
        constraints_((s.store.*twin.constraints).rows()),
        findings_((s.constraints.*twin.findings).rows()) {
    // Several constraints may share a number; each number maps to pointers into constraints_ in
    // base order, which stay valid because that vector is const and lives as long as the Report.
    for (const facts::constraint& c : constraints_) numbered_[c.no].push_back(&c);
  }

  // The report text is cleared before the header, direct findings go before indirect ones, and the
  // findings store is cleared only after both passes, so the next `pisz` searches afresh; the
  // result is store::raport's, false when the save was cancelled.
  bool run() {
    store::kasowanie_tekst_raportu(s_);
    write(s_, t_.header, v_);
    show(s_, t_.header_note, v_);
    write(s_, t_.detection, v_);
    show(s_, t_.detection_note, v_);
    // The cut flag is set by the search when ListLimits was reached; the count printed is the
    // snapshot's size, e.g. 1000 with the default limits.
    if (s_.constraints.*twin_.cut) {
      const std::string cut = " Only the first " + std::to_string(findings_.size()) +
                              " findings are listed: the search stopped there, and there may be "
                              "more.";
      // The temporary block points at cut's buffer, which lives until the end of this branch.
      write(s_, {{Channel::kLine, cut.c_str()}, {Channel::kLine, ""}}, v_);
    }
    direct();
    indirect();
    (s_.constraints.*twin_.findings).clear();
    write(s_, t_.end, v_);
    show(s_, t_.end_note, v_);
    return store::raport(s_);
  }

 private:
  // Only pointers to the record's lists go into v_, so the record must outlive the writes that
  // follow; both callers pass elements of a local map.
  void flattening(const Record& r) {
    v_.rule = r.rule_no;
    v_.conclusion = r.conclusion;
    v_.flat = &r.conditions;
    v_.used = &r.used;
  }
  void constraint(const facts::constraint& c) {
    v_.constraint = c.no;
    v_.members = &c.conditions;
  }

  // Each finding, every copy of it, with its direct flattenings under each constraint of its
  // number.
  void direct() {
    // Runs once per stored finding, duplicates included, so a finding stored three times prints
    // its direct flattenings three times; each flattening is then repeated under every constraint
    // sharing the finding's number.
    const auto direct = records(s_, twin_, true);
    for (const facts::sprzecznosc_2& f : findings_) {
      const auto it = direct.find({f.rule_no, f.constraint_no});
      // A finding whose pair has only indirect flattenings has no entry here and is left to
      // `indirect`.
      if (it == direct.end()) continue;
      for (const Record& r : it->second) {
        flattening(r);
        write(s_, t_.direct_flattening, v_);
        // An empty list, for a number no constraint of the base carries, leaves the flattening
        // lines without any constraint lines.
        for (const facts::constraint* c : numbered(f.constraint_no)) {
          constraint(*c);
          write(s_, t_.direct_constraint, v_);
          show(s_, t_.direct_note, v_);
        }
      }
    }
  }

  // The indirect flattenings of a rule and constraint, all under the first finding of the pair,
  // each then taken out of the table.
  void indirect() {
    // Not const: entries are erased once printed, so a pair stored as several findings is printed
    // under its first finding only.
    auto indirect = records(s_, twin_, false);
    for (const facts::sprzecznosc_2& f : findings_) {
      const auto it = indirect.find({f.rule_no, f.constraint_no});
      if (it == indirect.end()) continue;
      const std::vector<const facts::constraint*>& with_number = numbered(f.constraint_no);
      // With no constraint of that number the pair is skipped without erasing, and its records
      // stay in the store.
      if (with_number.empty()) continue;
      // Unlike `direct`, only the first constraint of the number is shown, once for each of the
      // pair's flattenings.
      constraint(*with_number.front());
      for (const Record& r : it->second) {
        flattening(r);
        write(s_, t_.indirect, v_);
        show(s_, t_.indirect_note, v_);
        (s_.constraints.*twin_.flattened).remove_all([&](const Record& kept) {
          return kept.rule_no == r.rule_no && kept.constraint_no == r.constraint_no &&
                 kept.conclusion == r.conclusion && kept.conditions == r.conditions &&
                 kept.used == r.used;
        });
      }
      indirect.erase(it);
    }
  }

  // The constraints of number `no`, in base order.
  const std::vector<const facts::constraint*>& numbered(int no) const {
    // A static empty list, so the reference returned for an unknown number stays valid after the
    // call.
    static const std::vector<const facts::constraint*> kNone;
    const auto it = numbered_.find(no);
    return it == numbered_.end() ? kNone : it->second;
  }

  Session& s_;
  const Twin& twin_;
  const ReportTexts& t_;
  Values v_;
  const std::vector<facts::constraint> constraints_;
  const std::vector<facts::sprzecznosc_2> findings_;
  std::unordered_map<int, std::vector<const facts::constraint*>> numbered_;
};

// Without the base names nothing is written and the report fails; a search runs only when no
// findings are stored, so findings left by a verdict are reported as they stand.
bool pisz(Session& s, const Twin& twin, const ReportTexts& t) {
  Values v{.type = twin.inconsistency_type};
  if (!base_names(s, twin, v.rule_base, v.constraint_base)) return false;
  if ((s.constraints.*twin.findings).empty()) {
    verification::forget_stop(s, twin.inconsistency_test);
    // The budget opens after forget_stop and is closed before its stop() is read for the
    // unfinished notice, which is told whether any finding was stored before the stop.
    verification::WorkBudget budget(s.port, twin.inconsistency_test.name);
    bool stopped = false;
    search_joint_inconsistencies(s, twin, budget, stopped);
    budget.close();
    if (stopped)
      verification::report_unfinished(s, twin.inconsistency_test, v.constraint_base, budget.stop(),
                                      !(s.constraints.*twin.findings).empty());
  }
  // Checked again after the search: still empty means the `none` block and success.
  if ((s.constraints.*twin.findings).empty()) {
    write(s, t.none, v);
    show(s, t.none_note, v);
    return true;
  }
  verification::mark_partial_list(s, twin.inconsistency_test);
  // The Report is a temporary, so the pointers it keeps into its own snapshots never outlive it.
  return Report(s, twin, t, std::move(v)).run();
}

}  // namespace

// The exact twin; the function below is the same with the uncertain twin and its texts.
bool pisz_sprzecznosc_2(Session& s) { return pisz(s, kExact, kExactTexts); }

bool pisz_sprzecznosc_2p(Session& s) { return pisz(s, kUncertain, kUncertainTexts); }

}  // namespace qorm::constraints
