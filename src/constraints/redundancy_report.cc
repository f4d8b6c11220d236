// The joint redundancy reports: every stored group, its members with their flattenings, then
// the constraint they differ in.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "constraints/joint_redundancy.h"
#include "constraints/text_blocks.h"
#include "store/report.h"
#include "verification/test_stops.h"

namespace qorm::constraints {
namespace {

// The texts of one twin's report.
struct ReportTexts {
  // Shown only when pisz finds no stored group and starts a search.
  Note testing;
  // The Blocks go to write and the Notes to show; both are filled from the Values passed with
  // them. none and none_note are used only when no group is left after the search.
  Block none;
  Note none_note;
  // header and introduction open every report that has groups, before any group is written.
  Block header;
  Note header_note;
  Block introduction;
  Note introduction_note;
  // Written once for each member of a group, after the rule, conclusion, flattened list and used
  // rules of that member are set in the Values.
  Block member;
  Note member_note;
  // Written once for each stored constraint row whose number matches the group's number.
  Block constraint;
  Note constraint_note;
  // end closes the report after every group has been walked.
  Block end;
  Note end_note;
};

// Shared as the note title by most notes of both twins.
constexpr const char* kTitle = "Diagnosing joint redundancies";

// Used by pisz_nadmiar_2p together with the kExact twin.
const ReportTexts kExactTexts{
    .testing = {kTitle, "Testing in progress"},
    .none = {{Channel::kWindowLine, ""},
             {Channel::kLine, " Rule Base:           {R}"},
             {Channel::kLine, "  and Constraint Base: {C}"},
             {Channel::kPart, "  have no joint redundancies of type {T}."}},
    .none_note = {kTitle,
                  "Augmented Uncertain Rule Base\n   {R}\nand Exact Constraint Base\n   {C}\nhave "
                  "no joint redundancies of type {T}."},
    .header = {{Channel::kLine,
                " Diagnostic report on joint rule-constraint redundancies between:"},
               {Channel::kLine, "Rule Base:            {R}"},
               {Channel::kLine, " and Constraint Base:  {C}"},
               {Channel::kLine, ""}},
    .header_note = {kTitle,
                    "Diagnostic report on joint rule-constraint redundancies "
                    "between:\nAugmented Uncertain Rule Base\n   {R}\nand Exact Constraint Base\n "
                    "  {C}."},
    .introduction = {{Channel::kLine,
                      " Joint redundancies of type  {T} are detected by flattening rules and "
                      "comparing their list of conditions"},
                     {Channel::kLine, " with those in the constraint base: "}},
    .introduction_note = {kTitle,
                          "Joint redundancies of type  {T} are detected\nby flattening rules "
                          "and comparing their list of conditions\nwith those in the constraint "
                          "base:"},
    .member = {{Channel::kLine, " The result of flattening rule {N} is: "},
               {Channel::kLine, "   rule_flattened({N}, {K}, [{F})"},
               {Channel::kPart, " The flattening has been done using rules:  {U}"}},
    .member_note = {kTitle,
                    "The result of flattening rule  {N} is:\n\nrule_flattened({N}, {K}, "
                    "{F})\n\nThe flattening has been done using rules: {U}"},
    .constraint = {{Channel::kLine, " The quoted rules and the constraint {Q} o postaci"},
                   {Channel::kLine, "   constraint({Q}, [{M})"},
                   {Channel::kLine, " contain redundancy of type {T}."}},
    .constraint_note = {kTitle,
                        "The quoted rules and the constraint {Q}\nconstraint({Q}, {M})\ncontain "
                        "redundancy of type  {T}."},
    .end = {{Channel::kLine, ""},
            {Channel::kLine,
             " End of diagnostic report of joint rule-constraint redundancies between"},
            {Channel::kLine, " Rule Base:       {R}"},
            {Channel::kLine, "and Constraint Base: {C}"}},
    .end_note = {kTitle,
                 "End of diagnostic report of joint rule-constraint redundancies "
                 "between\nAugmented Uncertain Rule Base\n   {R}\nand Augmented Exact Constraint "
                 "Base\n   {C}."},
};

// Used by pisz_nadmiar_2pp together with the kUncertain twin. Its testing note has an empty title,
// and its none_note title differs from kTitle by a trailing space.
const ReportTexts kUncertainTexts{
    .testing = {"", "Testing of joint redundancies in progress"},
    .none = {{Channel::kWindowLine, ""},
             {Channel::kPart, " The augmented uncertain rule base: {R}"},
             {Channel::kWindowLine, ""},
             {Channel::kPart, " and uncertain constraint base:     {C}"},
             {Channel::kWindowLine, ""},
             {Channel::kPart, " have no joint redundancies of type {T}."}},
    .none_note = {"Diagnosing joint redundancies ",
                  "Augmented Uncertain Rule Base\n   {R}\nand Uncertain Constraint Base\n   "
                  "{C}\nhave no joint redundancies of type {T}."},
    .header = {{Channel::kLine,
                " Diagnostic Report on joint rule-constraint redundancies between:"},
               {Channel::kLine, " augmented uncertain rule base: {R}"},
               {Channel::kLine, " and uncertain constraint base: {C}"},
               {Channel::kLine, ""}},
    .header_note = {kTitle,
                    "Diagnostic Report on joint rule-constraint redundancies "
                    "between:\nAugmented Uncertain Rule Base\n   {R}\nand Uncertain Constraint "
                    "Base\n   {C}."},
    .introduction = {{Channel::kLine, " Joint redundancies of type {T} are detected"},
                     {Channel::kLine,
                      " by flattening rules and comparing their list of conditions"},
                     {Channel::kLine, " with those in the uncertain constraint base:"}},
    .introduction_note = {kTitle,
                          "Joint redundancies of type {T} are detected \nby flattening rules "
                          "and comparing their list of conditions \nwith those in the "
                          "uncertain constraint base:"},
    .member = {{Channel::kLine, " The result of flattening rule {N} is: "},
               {Channel::kLine, "   rule_flattened({N}, {K}, [{F})"},
               {Channel::kPart, " The flattening has been done using rules: {U}"}},
    .member_note = {kTitle,
                    "The result of flattening rule {N} is:\n\nrule_flattened({N}, {K}, "
                    "{F})\n\nThe flattening has been done using rules: {U}"},
    .constraint = {{Channel::kLine, "The rules and the uncertain constraint {Q} of  the form:"},
                   {Channel::kLine, "   constraint_u({Q}, [{M})"},
                   {Channel::kLine, "may contain redundancy of type {T}."}},
    .constraint_note = {kTitle,
                        "The rules and the uncertain constraint  {Q} of  the "
                        "form:\n\nconstraint_u({Q}, {M})\n\nmay contain redundancy of type {T}."},
    .end = {{Channel::kLine, ""},
            {Channel::kLine,
             " End of diagnostic report on joint rule-constraint redundancies between"},
            {Channel::kLine, " elementary uncertain rule base: {R}"},
            {Channel::kLine, " and uncertain constraint base: {C}"},
            {Channel::kLine, ""}},
    .end_note = {kTitle,
                 "End of diagnostic report on joint rule-constraint redundancies "
                 "between\nAugmented Uncertain Rule Base\n   {R}\nand Augmented Uncertain "
                 "Constraint Base\n   {C}."},
};

using Member = facts::redundant_group_member;
using Group = facts::redundant_group;

// Writes one full report from the stored groups of a twin, matching each group member to its
// stored flattening record. It is built and run once by pisz, then dropped.
class Report {
 public:
  // The constraint rows are copied once, and the member records are indexed by rule number and
  // flattened conditions, so that each group looks up its members directly.
  Report(Session& s, const Twin& twin, const ReportTexts& texts, Values values)
      : s_(s),
        twin_(twin),
        t_(texts),
        v_(std::move(values)),
        constraints_((s.store.*twin.constraints).rows()) {
    (s.constraints.*twin.members).walk([&](const Member& m) {
      // Records with the same key keep the order of the walk. write_group relies on this order to
      // match the first taking of a rule with the first record, and so on.
      members_[{m.rule_no, m.conditions}].push_back(m);
    });
  }

  // Writes the header and introduction, then each group, then the end. Afterwards it clears the
  // groups and members, so the next call of pisz finds the groups empty and searches again.
  bool run() {
    write(s_, t_.header, v_);
    show(s_, t_.header_note, v_);
    (s_.constraints.*twin_.examined).clear();
    write(s_, t_.introduction, v_);
    show(s_, t_.introduction_note, v_);
    FactTable<Group>& groups = s_.constraints.*twin_.groups;
    // A group that writes fully removes itself and every other group with the same rule numbers
    // and constraint number, so duplicates are reported once. A group that fails stays stored,
    // while whatever it already wrote remains written.
    groups.walk([&](const Group& g) {
      if (!write_group(g)) return;
      groups.remove_all([&](const Group& other) {
        return other.rule_numbers == g.rule_numbers && other.constraint_no == g.constraint_no;
      });
    });
    write(s_, t_.end, v_);
    show(s_, t_.end_note, v_);
    // Any groups that failed to write are dropped here too.
    groups.clear();
    (s_.constraints.*twin_.members).clear();
    // The result of the report comes from store::raport.
    return store::raport(s_);
  }

 private:
  using Key = std::pair<int, facts::Strings>;

  // The members, then each constraint of the group's number; false, with the rest left out,
  // when a member has no record or no constraint has the number.
  bool write_group(const Group& g) {
    // A rule taken into a group twice with one flattened list has two records: the first taking
    // of it is shown with the first, the second with the second.
    std::map<Key, std::size_t> taken;
    // Rule numbers and flattened lists are paired by position, and the loop stops at the shorter
    // of the two.
    for (std::size_t i = 0; i < g.rule_numbers.size() && i < g.conditions.size(); ++i) {
      const Key key{g.rule_numbers[i], g.conditions[i]};
      const auto found = members_.find(key);
      // The n-th taking of the same key uses the n-th record. If rule 5 appears twice with one
      // list but has only one record, the second taking gets n = 1, which is not below the size 1,
      // so the group fails.
      const std::size_t n = taken[key]++;
      // The members written before this point are not taken back.
      if (found == members_.end() || n >= found->second.size()) return false;
      const Member& m = found->second[n];
      v_.rule = m.rule_no;
      v_.conclusion = m.conclusion;
      v_.flat = &m.conditions;
      v_.used = &m.used;
      write(s_, t_.member, v_);
      show(s_, t_.member_note, v_);
    }
    // A group with fewer flattened lists than rule numbers has already written the members that
    // have lists, and then fails without its constraint.
    if (g.conditions.size() < g.rule_numbers.size()) return false;
    bool any = false;
    // Every stored row with the group's constraint number is written, so repeated numbers are each
    // shown.
    for (const facts::constraint& c : constraints_) {
      if (c.no != g.constraint_no) continue;
      any = true;
      v_.constraint = c.no;
      v_.members = &c.conditions;
      write(s_, t_.constraint, v_);
      show(s_, t_.constraint_note, v_);
    }
    // When no row matches, false keeps the group from being removed in run.
    return any;
  }

  Session& s_;
  const Twin& twin_;
  const ReportTexts& t_;
  // The base names and type stay fixed for the whole report. The member and constraint fields are
  // overwritten before each block.
  Values v_;
  // flat, used and members in v_ point into these two containers, which the Report owns.
  const std::vector<facts::constraint> constraints_;
  std::map<Key, std::vector<Member>> members_;
};

// Returns false when the base names cannot be had. Otherwise it searches only when no group is
// stored yet, and reuses the stored groups when there are some.
bool pisz(Session& s, const Twin& twin, const ReportTexts& t) {
  Values v{.type = twin.redundancy_type};
  if (!base_names(s, twin, v.rule_base, v.constraint_base)) return false;
  if ((s.constraints.*twin.groups).empty()) {
    show(s, t.testing, v);
    verification::forget_stop(s, twin.redundancy_test);
    verification::WorkBudget budget(s.port, twin.redundancy_test.name);
    bool stopped = false;
    std::size_t undecided = 0;
    search_joint_redundancies(s, twin, budget, stopped, undecided);
    budget.close();
    // A stopped search is reported as unfinished, together with whether it had already stored any
    // group.
    if (stopped)
      verification::report_unfinished(s, twin.redundancy_test, v.constraint_base, budget.stop(),
                                      !(s.constraints.*twin.groups).empty());
    store::kasowanie_tekst_raportu(s);
    // The undecided count is reported only when the search ran to its end.
    if (!stopped) report_undecided(s, twin, undecided);
    // With no group and some undecided cases, it returns without claiming that there are no
    // redundancies.
    if ((s.constraints.*twin.groups).empty() && undecided > 0) return true;
  } else {
    // With stored groups there is no search, and only the earlier report text is cleared.
    store::kasowanie_tekst_raportu(s);
  }
  // This path is reached both with no search and with a stopped search that found no group and had
  // no undecided count.
  if ((s.constraints.*twin.groups).empty()) {
    write(s, t.none, v);
    show(s, t.none_note, v);
    return true;
  }
  verification::mark_partial_list(s, twin.redundancy_test);
  // The Values move into the Report, which fills in the member and constraint fields for each
  // block.
  return Report(s, twin, t, std::move(v)).run();
}

}  // namespace

// The exact twin's report.
bool pisz_nadmiar_2p(Session& s) { return pisz(s, kExact, kExactTexts); }

// The uncertain twin's report.
bool pisz_nadmiar_2pp(Session& s) { return pisz(s, kUncertain, kUncertainTexts); }

}  // namespace qorm::constraints
