// The joint inconsistency verdicts after a constraint base has been loaded.
#include "constraints/joint_inconsistency.h"
#include "constraints/text_blocks.h"
#include "verification/test_stops.h"

namespace qorm::constraints {
namespace {

// The texts of one twin's verdict.
struct VerdictTexts {
  Block before_search;
  // `consistent` and its note answer a search that finished with no finding.
  Block consistent;
  Note consistent_note;
  Line before_finding;  // written once more for every finding while the constraint base is unnamed
  // `inconsistent` and its note are given only for the first finding, and only when the constraint
  // base has a name.
  Block inconsistent;
  Note inconsistent_note;
};

// The same title as the report notes.
constexpr const char* kTitle = "Diagnostic Report on joint rule-constraint inconsistencies";

// Texts for kExact; its inconsistent block also tells that chaining and the loading of the
// constraint base are refused, lines the uncertain block leaves out.
const VerdictTexts kExactTexts{
    .before_search = {{Channel::kLine, "  Augmented Uncertain Rule Base:           {R}"},
                      {Channel::kLine, "  and Exact Constraint Base: {C}"},
                      {Channel::kLine, "  are tested for joint inconsistencies"},
                      {Channel::kLine, ""}},
    .consistent = {{Channel::kLine, "  Augmented Uncertain Rule Base:           {R}"},
                   {Channel::kLine, "  and Exact Constraint Base: {C}"},
                   {Channel::kLine, "  are not jointly inconsistent."}},
    .consistent_note = {kTitle,
                        "Augmented Uncertain Rule Base\n   {R}\nand Exact Constraint Base\n   "
                        "{C}\nare not jointly inconsistent!"},
    .before_finding = {Channel::kLine, ""},
    .inconsistent = {{Channel::kLine, " Augmented Uncertain Rule Base:           {R}"},
                     {Channel::kLine, " and Exact Constraint Base: {C}"},
                     {Channel::kLine, " are {T}-inconsistent."},
                     {Channel::kLine, ""},
                     {Channel::kLine,
                      " The loaded rule base may be only edited, but not used for chaining."},
                     {Channel::kLine,
                      " Neither is it possible to load the corresponding constraint base."},
                     {Channel::kLine, " You may run a diagnostic check revealing the nature of "},
                     {Channel::kLine, " inconsistency."},
                     {Channel::kLine, " For this enter the option: "},
                     {Channel::kLine, " 'Exact Constraint Base/Diagnosing Joint Inconsistencies'"},
                     {Channel::kLine, ""},
                     {Channel::kLine, " where a detailed message highlighting the nature "},
                     {Channel::kLine, " of inconsistencies is to be found."},
                     {Channel::kLine, ""}},
    .inconsistent_note = {kTitle,
                          "Augmented Uncertain Rule Base\n   {R}\nand Exact Constraint Base\n   "
                          "{C}\nare jointly {T}-inconsistent.\n\nThe loaded  bases may be only "
                          "edited, but not used for chaining.\nNeither is it possible to load the "
                          "remaining bases.\nYou may however run a diagnostic check "
                          "revealing\nthe nature of inconsistency. For this enter the option:\n   "
                          "'Exact Constraint Base\n     Diagnosing Joint Inconsistencies'\nwhere a "
                          "detailed message highlighting the nature \nof inconsistencies is to be "
                          "found."},
};

// Texts for kUncertain; its before_finding line goes to Channel::kWindowLine rather than
// Channel::kLine.
const VerdictTexts kUncertainTexts{
    .before_search = {{Channel::kLine, "  Augmented Uncertain Rule Base:           {R}"},
                      {Channel::kLine, "  and Uncertain Constraint Base: {C}"},
                      {Channel::kLine, "  are tested for joint inconsistencies"},
                      {Channel::kLine, ""}},
    .consistent = {{Channel::kLine, "  Augmented Uncertain Rule Base:           {R}"},
                   {Channel::kLine, "  and Uncertain Constraint Base: {C}"},
                   {Channel::kLine, "  are not jointly inconsistent."}},
    .consistent_note = {kTitle,
                        "Augmented Uncertain Rule Base\n   {R}\nand Uncertain Constraint Base\n  "
                        " {C}\nare not jointly inconsistent!"},
    .before_finding = {Channel::kWindowLine, ""},
    .inconsistent = {{Channel::kLine, " Augmented Uncertain Rule Base:           {R}"},
                     {Channel::kLine, " and Uncertain Constraint Base: {C}"},
                     {Channel::kLine, " are {T}-inconsistent."},
                     {Channel::kLine, ""},
                     {Channel::kLine, " You may run a diagnostic check revealing the nature of "},
                     {Channel::kLine, " inconsistency. "},
                     {Channel::kLine, " For this enter the option: "},
                     {Channel::kLine,
                      " 'Uncertain Constraint Base/Diagnosing Joint Inconsistencies'"},
                     {Channel::kLine, ""},
                     {Channel::kLine, " where a detailed message highlighting the nature "},
                     {Channel::kLine, " of inconsistencies is to be found."},
                     {Channel::kLine, ""}},
    .inconsistent_note =
        {kTitle,
         "Augmented Uncertain Rule Base\n   {R}\nand Uncertain Constraint Base\n"
         "   {C}\nare jointly {T}-inconsistent.\n\nYou may run a diagnostic check "
         "revealing the nature of inconsistency.\nFor this enter the option:\n   "
         "'Uncertain Constraint Base\n     Diagnosing Joint Inconsistencies'\nwhere "
         "a detailed message highlighting the nature  of inconsistencies is to be "
         "found."},
};

// While the findings stand, the bases may be edited and the report read, nothing else.
void block_menu(Session& s, const Twin& twin) {
  namespace menu = ui::menu;
  // The report item of this twin is enabled first, then ten items are greyed: the loading of both
  // constraint bases and of the model, advice, graphics and sound bases, both chainings and both
  // flattenings.
  s.port.set_menu_enabled(twin.inconsistency_report, true);
  for (int item : {menu::kConstraintBaseLoading, menu::kUncertainConstraintBaseLoading,
                   menu::kModelBaseLoading, menu::kAdviceBaseLoading, menu::kGraphicsBaseLoading,
                   menu::kSoundBaseLoading, menu::kForwardChaining, menu::kBackwardChaining,
                   menu::kFlatteningAChosenRule, menu::kFlatteningAllRules})
    s.port.set_menu_enabled(item, false);
}

// The search runs only when the rule base is not externally inconsistent and both base names are
// known; otherwise control goes straight to the verdict on whatever findings are already stored,
// which with none stored writes nothing and succeeds.
bool tell_verdict(Session& s, const Twin& twin, const VerdictTexts& t) {
  Values v{.type = twin.inconsistency_type};
  bool stopped = false;
  if (!externally_inconsistent(s) && base_names(s, twin, v.rule_base, v.constraint_base)) {
    write(s, t.before_search, v);
    verification::forget_stop(s, twin.inconsistency_test);
    verification::WorkBudget budget(s.port, twin.inconsistency_test.name);
    const bool consistent = search_joint_inconsistencies(s, twin, budget, stopped);
    budget.close();
    // Consistency needs both a true result and a finished search, since a stopped search can
    // return true with nothing found yet.
    if (consistent && !stopped) {
      write(s, t.consistent, v);
      show(s, t.consistent_note, v);
      return true;
    }
    // A search that could not finish refuses nothing: the load goes on as though the test had
    // not run, and what it found before it stopped waits for the report as a partial list.
    if (stopped) {
      // Only the report item is enabled here; nothing is greyed, so loading and chaining stay
      // open.
      const bool partial = !(s.constraints.*twin.findings).empty();
      verification::report_unfinished(s, twin.inconsistency_test, v.constraint_base, budget.stop(),
                                      partial);
      if (partial) s.port.set_menu_enabled(twin.inconsistency_report, true);
      return true;
    }
  }
  // The names are read again from the store because the search branch may have been skipped and
  // left v without them; with no rule base name no finding is told.
  const facts::Str* rule_base = s.store.nazwa_re.first();
  const facts::Str* constraint_base = (s.store.*twin.name).first();
  if (rule_base != nullptr) {
    v.rule_base = rule_base->value;
    // The body goes past its first line at most once: with a named constraint base the first
    // finding gives the verdict and returns false; unnamed, each finding only adds before_finding,
    // e.g. three findings give three lines and then success.
    for (std::size_t i = 0; i < (s.constraints.*twin.findings).size(); ++i) {
      write(s, {t.before_finding}, v);
      if (constraint_base == nullptr) continue;
      v.constraint_base = constraint_base->value;
      write(s, t.inconsistent, v);
      show(s, t.inconsistent_note, v);
      block_menu(s, twin);
      return false;
    }
  }
  // Every stopped search has returned above, so this is reached with stopped false and the verdict
  // succeeds.
  return !stopped;
}

}  // namespace

// The exact twin; the function below does the same with the uncertain twin and its texts.
bool informuj_sprzecznosc_2(Session& s) { return tell_verdict(s, kExact, kExactTexts); }

bool informuj_sprzecznosc_2p(Session& s) { return tell_verdict(s, kUncertain, kUncertainTexts); }

}  // namespace qorm::constraints
