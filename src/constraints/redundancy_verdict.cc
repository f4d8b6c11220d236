// The joint redundancy prompts after a constraint base has been loaded, and their verdicts.
#include <cstddef>
#include <optional>

#include "constraints/joint_redundancy.h"
#include "constraints/text_blocks.h"
#include "verification/test_stops.h"

namespace qorm::constraints {
namespace {

// The texts of one twin's prompt and verdict.
struct VerdictTexts {
  Block before_names;  // written even when a base is missing
  // Written by offer_test only after the base names are found, just before the question.
  Block explanation;
  // Filled with the Values and asked with the answers Yes and No. The default is an empty text.
  const char* question = "";
  // Written by tell_verdict when no group is stored, right before the search starts.
  Block before_search;
  // Shown only when set: the exact twin has none, and the uncertain twin has a note.
  std::optional<Note> before_search_note;
  // Used only when the search finished, stored no group and left nothing undecided.
  Block none;
  Note none_note;
  // Used whenever groups exist, whether they were stored earlier or found by this search. The
  // report menu item is then enabled.
  Block found;
  Note found_note;
  // When true, tell_verdict returns false if the bases are externally inconsistent or their names
  // cannot be had. When false, it returns true in those cases.
  bool fails_without_verdict = false;
};

// The title of the found note for both twins.
constexpr const char* kFoundTitle = "May be joint redundancies have been detected";
// The title of the none note for both twins.
constexpr const char* kNoneTitle = "Result of testing joint redundancies";

// Used by informuj_nadmiar_2p and testuj_nadmiar_2p with the kExact twin. Its before_names is
// empty and it has no before-search note.
const VerdictTexts kExactTexts{
    .before_names = {},
    .explanation = {{Channel::kWindowLine,
                     "The Rule Base and Constraint Base may be tested for joint  redundancies."},
                    {Channel::kWindowLine,
                     "This test may take a lot of time for large and heavily nested "},
                    {Channel::kWindowLine, "rule bases. "},
                    {Channel::kWindowLine, ""},
                    {Channel::kWindowLine,
                     "This test should be used while developing or modifying rule bases."},
                    {Channel::kWindowLine,
                     "For routine uses of the rule- and constraint bases the test should"},
                    {Channel::kWindowLine, "be bypassed."},
                    {Channel::kWindowLine, ""}},
    .question =
        "Augmented Uncertain Rule Base   \n  {R}\nand Augmented Exact Constraint Base \n  "
        " {C}\nmay be tested for joint redundancies.\n\nThis test may take a lot of time "
        "for large and heavily nested rule bases.\nThis test should be used while "
        "developing or modifying rule bases.\nFor routine uses of the rule- and "
        "constraint bases the test should be bypassed.\n\nDo you wish to diagnose the "
        "rule and constraint base for joint redundancies?",
    .before_search = {{Channel::kWindowLine, "  Augmented Uncertain Rule Base:           {R}"},
                      {Channel::kWindowLine, "  and Constraint Base: {C}"},
                      {Channel::kWindowLine, "  are tested for  joint redundancies."},
                      {Channel::kWindowLine, ""}},
    .before_search_note = std::nullopt,
    .none = {{Channel::kWindowLine, "  Rule Base:           {R}"},
             {Channel::kWindowLine, "  and Constraint Base: {C}"},
             {Channel::kWindowPart, "  have no joint redundancies of type {T}."}},
    .none_note = {kNoneTitle,
                  "Augmented Uncertain Rule Base \n   {R}\nand Augmented Exact Constraint Base "
                  "\n   {C}\nhave no joint redundancies of type {T}."},
    .found = {{Channel::kWindowLine, ""},
              {Channel::kWindowLine, " Augmented Uncertain Rule Base:           {R}"},
              {Channel::kWindowLine, " and Excat Constraint Base: {C}"},
              {Channel::kWindowLine, " contain redundancy of type {T}."},
              {Channel::kWindowLine, ""},
              {Channel::kWindowLine,
               " You may use the loaded bases for chaining, because redundant"},
              {Channel::kWindowLine,
               " rules do not cause chaining to break down. However, it may increase"},
              {Channel::kWindowLine,
               " the time necessary for performing the chaining and - what's perhaps"},
              {Channel::kWindowLine,
               " more important - make conclusions depend upon an unnecessarily large"},
              {Channel::kWindowLine, " number of conditions."},
              {Channel::kWindowLine, " Therefore it is advised to remove redundancies."},
              {Channel::kWindowLine, ""},
              {Channel::kWindowLine, " For this  proceed to the option:"},
              {Channel::kWindowLine, " 'Exact Constraint Base/Diagnosing Joint Redundancies'"},
              {Channel::kWindowLine,
               " where a detailed message highlighting the nature of redundancies"},
              {Channel::kWindowLine, " is to be found."},
              {Channel::kWindowLine, ""}},
    .found_note = {kFoundTitle,
                   "In Augmented Uncertain Rule Base: \n{R}\nand Augmented Exact Constraint "
                   "Base: \n{C}\nsome rules and constraints suspicious of being\n{T}-redundant "
                   "have been detected.\n\nThe  redundancy issue must be settled by "
                   "carefully\nanalysing the meaning of the conclusions and conditions.\n\nYou "
                   "may use the loaded bases for chaining, because \nredundant rules do not cause "
                   "chaining to break down.\nHowever, it may increase the time necessary "
                   "for\nperforming the chaining and - what's perhaps\nmore important - falsify "
                   "the conclusions certainty factor.\nTherefore it is advised to remove "
                   "redundancies.\nFor this  proceed  to the option:\n   'Exact Constraint "
                   "Base\n     Diagnosing Joint Redundancies'\nwhere a detailed message "
                   "highlighting the nature of \nredundancies is to be found."},
    .fails_without_verdict = true,
};

// Used by informuj_nadmiar_2pp and testuj_nadmiar_2pp with the kUncertain twin. Most of its texts
// go to the kLine channel instead of the window.
const VerdictTexts kUncertainTexts{
    .before_names = {{Channel::kWindowLine, ""}},
    .explanation =
        {{Channel::kLine,
          "The augmented uncertain rule base and uncertain constraint base may be tested for "
          "redundancies."},
         {Channel::kLine, "This test may take a lot of time for large and heavily nested "},
         {Channel::kLine, "rule bases. "},
         {Channel::kLine, ""},
         {Channel::kLine, "This test should be done while developing or modifying rule bases."},
         {Channel::kLine, "For routine uses of the rule- and constraint bases the test should"},
         {Channel::kLine, "be bypassed."},
         {Channel::kLine, ""}},
    .question =
        "Augmented Uncertain Rule Base\n   {R}\nand Augmented Uncertain Constraint "
        "Base\n   {C}\nmay be tested for joint redundancies. \n\nThis test may take a "
        "lot of time for \nlarge and heavily nested rule bases, \nbecause it is done for "
        "the flattened rule base. \nThis test should be done while developing  \nor "
        "modifying rule bases. \nFor routine uses of the rule- and constraint bases "
        "\nthe test should be bypassed.\n\nDo you wish to test the rule-and constraint "
        "bases  \nfor joint redundancies?",
    .before_search = {{Channel::kLine, " The augmented uncertain rule base: {R}"},
                      {Channel::kLine, " and uncertain constraint base:        {C}"},
                      {Channel::kLine, " are tested for joint {T}-redundancies."},
                      {Channel::kLine, ""}},
    .before_search_note = Note{" Testing in progress",
                               "The Augmented Uncertain Rule Base\n   {R}\nand Augmented "
                               "Uncertain Constraint Base\n   {C}\nare tested for joint "
                               "{T}-redundancies."},
    .none = {{Channel::kLine, " The elementary uncertain rule base: {R}"},
             {Channel::kLine, " and uncertain constraint base:     {C}"},
             {Channel::kLine, " have no joint redundancies of type {T}."},
             {Channel::kLine, ""}},
    .none_note = {kNoneTitle,
                  "The Augmented Uncertain Rule Base\n   {R}\nand Augmented Uncertain "
                  "Constraint Base\n   {C}\nhave no joint redundancies of type  {T}."},
    .found = {{Channel::kWindowLine, ""},
              {Channel::kLine, " The augmented uncertain rule base {R}"},
              {Channel::kLine, " and uncertain constraint base:       {C}"},
              {Channel::kLine, " may contain joint redundancies of type {T}."},
              {Channel::kLine, " Check whether certainty factors of rules used for flattening"},
              {Channel::kLine, " rules suspected of redundancy are different."},
              {Channel::kLine, " If they are different, no redundancies exists."},
              {Channel::kLine, " If they are not different, redundant rules exists."},
              {Channel::kLine, ""},
              {Channel::kLine, " You may use the loaded bases for chaining, because joint "},
              {Channel::kLine,
               " redundancies do not cause chaining to break down. However, it may"},
              {Channel::kLine,
               " make conclusions depend upon an unnecessarily large number of conditions."},
              {Channel::kLine, " Therefore it is advised to remove joint redundancies."},
              {Channel::kLine,
               " To achieve this proceed with the loaded bases to the Main Menu option:"},
              {Channel::kLine,
               " 'Uncertain Constraint Base Activities/Diagnosing Joint Redundancies'"},
              {Channel::kLine, " where a detailed message highlighting the nature of redundancies"},
              {Channel::kLine, " is to be found."}},
    .found_note = {kFoundTitle,
                   "In Augmented Uncertain Rule Base\n   {R}\nand Augmented Uncertain "
                   "Constraint Base\n   {C}\nsome rules and constraints suspicious of "
                   "being\n{T}-redundant have been detected.\n\nThe  redundancy issue must be "
                   "settled by carefully\nanalysing the meaning of the conclusions and "
                   "conditions.\n\nYou may use the loaded bases for chaining, because "
                   "\nredundant rules do not cause chaining to break down.\nHowever, it may "
                   "increase the time necessary for\nperforming the chaining and - what's "
                   "perhaps\nmore important - falsify the conclusions certainty "
                   "factor.\nTherefore it is advised to remove redundancies.\nFor this  proceed  "
                   "to the option:\n   'Uncertain Constraint Base\n     Diagnosing Joint "
                   "Redundancies'\nwhere a detailed message highlighting the nature of "
                   "\nredundancies is to be found."},
    .fails_without_verdict = false,
};

// Gives the verdict on joint redundancies. It searches only when no group is stored, and then
// tells either that there are none or that there are some. A stopped or partly undecided search
// that found nothing tells neither.
bool tell_verdict(Session& s, const Twin& twin, const VerdictTexts& t) {
  Values v{.type = twin.redundancy_type};
  // The exact twin returns false here and the uncertain twin returns true, following
  // fails_without_verdict.
  if (externally_inconsistent(s) || !base_names(s, twin, v.rule_base, v.constraint_base))
    return !t.fails_without_verdict;
  FactTable<facts::redundant_group>& groups = s.constraints.*twin.groups;
  // Groups stored by an earlier search skip straight to the found texts, with no new search.
  if (groups.empty()) {
    write(s, t.before_search, v);
    if (t.before_search_note) show(s, *t.before_search_note, v);
    verification::forget_stop(s, twin.redundancy_test);
    // The budget is opened under the test's name and closed right after the search, before
    // anything is reported.
    verification::WorkBudget budget(s.port, twin.redundancy_test.name);
    bool stopped = false;
    std::size_t undecided = 0;
    // The negation of this result is what report_unfinished is given as whether groups exist.
    const bool none = search_joint_redundancies(s, twin, budget, stopped, undecided);
    budget.close();
    // A redundancy never blocks the bases, so neither does a test that could not finish; the
    // groups it found before it stopped are told as usual, and reported as a partial list.
    if (stopped)
      verification::report_unfinished(s, twin.redundancy_test, v.constraint_base, budget.stop(),
                                      !none);
    else
      report_undecided(s, twin, undecided);
    // A search that found no group but stopped, or left undecided cases, returns true without the
    // none texts, because absence was not shown.
    if (none) {
      if (stopped || undecided > 0) return true;
      write(s, t.none, v);
      show(s, t.none_note, v);
      return true;
    }
  }
  // Reached both with stored groups and with groups found by this search, including a stopped
  // search that found some.
  write(s, t.found, v);
  show(s, t.found_note, v);
  // Enabling the report menu item lets the detailed report follow this verdict.
  s.port.set_menu_enabled(twin.redundancy_report, true);
  return true;
}

// Asks before testing. Missing base names end the prompt with true, and so does any answer other
// than 1. Only answer 1 goes on to tell_verdict.
bool offer_test(Session& s, const Twin& twin, const VerdictTexts& t) {
  Values v{.type = twin.redundancy_type};
  // Written before the names are looked up, so the uncertain twin's blank line appears even when a
  // base is missing.
  write(s, t.before_names, v);
  if (!base_names(s, twin, v.rule_base, v.constraint_base)) return true;
  write(s, t.explanation, v);
  if (s.port.ask("Choose", fill(s, t.question, v), {"Yes", "No"}) != 1) return true;
  return tell_verdict(s, twin, t);
}

}  // namespace

// These entry points give the verdict at once, with no question.
bool informuj_nadmiar_2p(Session& s) { return tell_verdict(s, kExact, kExactTexts); }
bool informuj_nadmiar_2pp(Session& s) { return tell_verdict(s, kUncertain, kUncertainTexts); }

// These entry points ask first and then give the verdict.
bool testuj_nadmiar_2p(Session& s) { return offer_test(s, kExact, kExactTexts); }
bool testuj_nadmiar_2pp(Session& s) { return offer_test(s, kUncertain, kUncertainTexts); }

}  // namespace qorm::constraints
