// Options 3 and 4: loading the exact or the uncertain constraint base on top of the rule base.
#include "analysis/clearing.h"
#include "analysis/same_result_models.h"
#include "constraints/clearing.h"
#include "constraints/joint_inconsistency.h"
#include "constraints/joint_redundancy.h"
#include "platform/paths.h"
#include "shell/load_frame.h"
#include "shell/load_options.h"
#include "shell/unloaded_bases.h"
#include "store/constraint_bases.h"
#include "store/load_state.h"
#include "store/sections.h"
#include "validation/constraint_checks.h"
#include "validation/unique_numbers.h"

namespace qorm::shell {
namespace {

using NameTable = FactTable<facts::Str> store::Tables::*;

// What tells the two twins apart.
struct ConstraintBase {
  // Gives the section, mask, filters and title that read_base_file uses. Its first filter also
  // names the base in a refusal: "Exact Constraint Base (EC*.AUB)" becomes "The Exact Constraint
  // Base cannot be loaded".
  BaseFile file;
  // load_alternative pushes the file name to the front of this table. further_base_alternatives
  // treats an empty table as an unnamed base, the only case its syntax and read fallbacks handle.
  NameTable name;
  NameTable full_path;
  // Runs before each file is read, and again, followed by clearing the full-path table, when
  // memory runs out.
  void (*reset)(Session&);
  // Its result is not checked. The askable check that follows ends the alternative quietly when it
  // fails.
  void (*size_check)(validation::Session&);
  bool (*askable_check)(validation::Session&);
  // When true, the `jestem_tu` mark is cleared right after the askable check, before the
  // confirmation. When false, it stays until the number and same-result checks have passed.
  bool marks_done_before_confirmation;
  // A failure yields to the next alternative, leaving the base loaded and named.
  bool (*number_check)(validation::Session&);
  // A failure here follows the unloaded bases and ends the option.
  bool (*same_result_check)(analysis::Session&);  // nullptr: none
  // The joint checks run in order, redundancy only after inconsistency succeeds; either one
  // failing ends the option.
  bool (*joint_inconsistency)(constraints::Session&);
  bool (*joint_redundancy)(constraints::Session&);
  // Goes to the pane, while the title and note below go to a note dialog.
  std::string (*confirmation)(const std::string& name);
  std::string confirmation_title;
  std::string (*confirmation_note)(const std::string& name);
  // Placed between the rule-base and constraint-base names in the pane line announcing the joint
  // tests.
  std::string joint_line;
  std::string (*testing_note)(const std::string& rule_base, const std::string& name);
  // Used only when a rule base is loaded and this base has no name: `syntax_error` when `blad`
  // holds "error", `read_error` when `jestem_tu` holds "YES".
  FallbackTexts syntax_error;
  FallbackTexts read_error;
  // Carried in the LoadStoppedForMemory thrown after the unload.
  const char* unloaded_for_memory;  // what a load stopped by memory that ran out tells
};

// Each reset also clears its kind's repeated-number mark: a corrected base of the kind loads and
// is tested afresh, without the rule base loaded again.
void reset_exact(Session& s) {
  // Only the exact reset calls into analysis, and the exact kind alone runs an analysis check.
  store::kasowanie_dogranicz(s);
  store::kasowanie_nazwy_og(s);
  constraints::clear_exact_base_findings(s);
  analysis::kasowanie_opcja(s);
  validation::clear_repeated_numbers_of(s, validation::kConstraintBaseKind);
}

void reset_uncertain(Session& s) {
  store::kasowanie_dogranicz_p(s);
  store::kasowanie_nazwy_op(s);
  constraints::clear_uncertain_base_findings(s);
  validation::clear_repeated_numbers_of(s, validation::kUncertainConstraintBaseKind);
}

// Leaves the done mark until after its checks, and alone has a same-result check.
const ConstraintBase kExact{
    .file = {.section = store::constraint_base_section,
             .mask = "EC*.AUB",
             .filters = {"Exact Constraint Base (EC*.AUB)", "EC*.AUB"},
             .title = "Load Exact Constraint Base"},
    .name = &store::Tables::nazwa_og,
    .full_path = &store::Tables::nazwa_og_pelna,
    .reset = reset_exact,
    .size_check = validation::wykrywanie_ograniczen_pojedynczych,
    .askable_check = validation::kontrola_dopytywalnosci_ograniczen,
    .marks_done_before_confirmation = false,
    .number_check = validation::testuj_numery_ograniczen_dokladnych,
    .same_result_check = analysis::testuj_wyniki_wszystkich_modeli_z_og,
    .joint_inconsistency = constraints::informuj_sprzecznosc_2,
    .joint_redundancy = constraints::testuj_nadmiar_2p,
    .confirmation =
        [](const std::string& name) {
          // For example, the name "EC1.AUB" gives "Exact Constraint Base EC1.AUB\nhas been
          // loaded!\n\n".
          return "Exact Constraint Base " + name + "\nhas been loaded!\n\n";
        },
    .confirmation_title = "Successful loading of Exact Constraint Base",
    .confirmation_note =
        [](const std::string& name) {
          return "Augmented Exact Constraint Base\n   " + name + "\nhas been loaded!";
        },
    .joint_line = " and Exact Constraint Base ",
    .testing_note =
        [](const std::string& r, const std::string& name) {
          return "Augmented Uncertain Rule Base\n     " + r + "\nand Exact Constraint Base\n     " +
                 name +
                 "\nare tested for joint inconsistencies. \n\nThe time needed depends upon the "
                 "bases complexity.";
        },
    .syntax_error =
        {.lines = "Enter 'Exact Constraint Base',\nchoose option 'Constraint Base Editing', "
                  "\nchoose faulty base and remove error.",
         .title = "Attention error!",
         .note = "Enter 'Exact Constraint Base', \nchoose option 'Constraint Base Editing', "
                 "\nchoose faulty base and remove error."},
    .read_error =
        {"Exact Constraint Base error while reading base. Constraint Base has empty "
         "lines!\n\nEnter 'Exact Constraint Base',\nchoose option 'Constraint Base Editing', "
         "\nchoose faulty base and remove empty lineswhich are often found at the end of the base.",
         "Attention error!",
         "Exact Constraint Base error while reading base.\nConstraint Base has empty lines!\nEnter "
         "'Exact Constraint Base',\nchoose option 'Constraint Base Editing'\n choose faulty base "
         "and remove empty lines which \nare often found at the end of the base."},
    .unloaded_for_memory =
        "The Exact Constraint Base being loaded has been unloaded: load it again.",
};

// Clears the done mark before confirming, has no same-result check, and its read-error title is in
// code page 1250.
const ConstraintBase kUncertain{
    .file = {.section = store::uncertain_constraint_base_section,
             .mask = "UC*.AUB",
             .filters = {"Uncertain Constraint Base (UC*.AUB)", "UC*.AUB"},
             .title = "Load Uncertain Constraint Base "},
    .name = &store::Tables::nazwa_op,
    .full_path = &store::Tables::nazwa_op_pelna,
    .reset = reset_uncertain,
    .size_check = validation::wykrywanie_ograniczen_pojedynczych_p,
    .askable_check = validation::kontrola_dopytywalnosci_ograniczen_p,
    .marks_done_before_confirmation = true,
    .number_check = validation::testuj_numery_ograniczen_niepewnych,
    .same_result_check = nullptr,
    .joint_inconsistency = constraints::informuj_sprzecznosc_2p,
    .joint_redundancy = constraints::testuj_nadmiar_2pp,
    .confirmation =
        [](const std::string& name) {
          return "Uncertain Constraint Base " + name + "\nhas been loaded!\n\n";
        },
    .confirmation_title = "Successful  loading of Uncertain Constraint Base",
    .confirmation_note =
        [](const std::string& name) {
          return "Augmented Uncertain Constraint Base\n   " + name + "\nhas been loaded!";
        },
    .joint_line = " and Uncertain Constraint Base ",
    .testing_note =
        [](const std::string& r, const std::string& name) {
          return "Augmented Uncertain Rule Base\n   " + r +
                 "\nand Uncertaint Constraint Base\n   " + name +
                 "\nare tested for joint inconsistencies. \nThe time needed depends upon the bases "
                 "complexity.";
        },
    .syntax_error =
        {.lines = "Enter 'Uncertain Constraint Base',\nchoose option 'Uncertain Constraint Base "
                  "Editing', \nchoose faulty base and remove error.",
         .title = "Attention error!",
         .note = "Enter 'Uncertain Constraint Base', \nchoose option 'Constraint Base "
                 "Editing', \nchoose faulty base and remove error."},
    .read_error =
        {.lines = "Uncertain constraint base error while reading base. Uncertain constraint base "
                  "has empty lines!\n\nEnter 'Uncertain Constraint Base',\nchoose option "
                  "'Uncertain Constraint Base Editing', \nchoose faulty base and remove empty "
                  "lines,which are often found at the end of the base.",
         // "Uwaga błąd!" in code page 1250
         .title = "Uwaga b\xB3\xB9"
                  "d!",
         .note = "Uncertain Constraint Base error while reading base. Uncertain Constraint Base "
                 "has empty lines!\nEnter 'Uncertain Constraint Base',\nchoose option 'Uncertain "
                 "Constraint Base Editing',\nchoose faulty base and remove empty lines, which "
                 "\nare often found at the end of the base."},
    .unloaded_for_memory =
        "The Uncertain Constraint Base being loaded has been unloaded: load it again.",
};

// Tries one load of the kind. It yields to the next alternative on cancel, on a mismatch or parse
// fault, or on a failed early check; it ends the option on a refusal, a late failure or success.
Outcome load_alternative(Session& s, const ConstraintBase& kind) {
  // Yielding here lets the last alternative tell the user to load the rule base first.
  if (s.store.nazwa_re.empty()) return next_alternative();
  // A refusal has already been told; done("") ends the option with no file.
  if (std::optional<Outcome> refused = refused_by_verdict(s, kind.file, true)) return *refused;
  // The base this load replaces is not tested again first: one stopped for a repeated number
  // stays loaded, and testing it here would end every later load before its dialog, so that the
  // corrected file could only be loaded after the rule base.
  kind.reset(s);
  // Set by read_base_file. Its nullopt means the section parsed and the load goes on.
  std::string path;
  if (std::optional<Outcome> stop = read_base_file(s, kind.file, true, path)) return *stop;
  const std::string name = platform::file_name_part(path);
  s.port.pane_write("\n\n");
  (s.store.*kind.name).add_front(facts::Str{name});
  (s.store.*kind.full_path).add_front(facts::Str{path});
  kind.size_check(s);
  // The name is already stored, so the syntax and read fallbacks do not apply; the silent and
  // no-rule-base alternatives are tried next.
  if (!kind.askable_check(s)) return next_alternative();
  if (kind.marks_done_before_confirmation) store::kasowanie_jestem_tu(s);
  s.port.pane_write(kind.confirmation(name));
  s.port.note(kind.confirmation_title, kind.confirmation_note(name));
  // A base stopped here stays loaded and named, as the comment on the reset explains.
  if (!kind.number_check(s)) return next_alternative();
  // From here on a failure ends the option.
  if (kind.same_result_check != nullptr && !kind.same_result_check(s)) {
    // Reports the bases now unloaded before the option fails.
    follow_unloaded_bases(s);
    return fail_option();
  }
  // Reading and the checks are over, so the mark read_base_file set before parsing is cleared.
  store::kasowanie_jestem_tu(s);
  const facts::Str* rule_base = s.store.nazwa_re.first();
  // If the rule-base table has been emptied by now, the option fails instead of testing.
  if (rule_base == nullptr) return fail_option();
  const std::string r = rule_base->value;
  // For example, with rule base R.AUB and EC1.AUB: "Augmented Uncertain Rule Base R.AUB and Exact
  // Constraint Base EC1.AUB are tested for joint inconsistencies…".
  s.port.pane_write("Augmented Uncertain Rule Base " + r + kind.joint_line + name +
                    " are tested for joint inconsistencies.\nThe time needed depends upon the "
                    "bases complexity.\n\n");
  s.port.note("Testing in progress", kind.testing_note(r, name));
  if (!kind.joint_inconsistency(s) || !kind.joint_redundancy(s)) return fail_option();
  // Returns the full path, not the bare name, as the loaded file.
  return done(path);
}

// Checks the findings of both constraint kinds, whichever kind is loading. Any repeated number,
// model contradiction or joint finding yields to the next alternative.
Outcome silent_alternative(Session& s) {
  if (s.store.nazwa_re.empty() || validation::numbers_repeated(s) ||
      store::holds(s.verification.sprzecznosc_1z, "YES") || !s.constraints.sprzecznosc_2.empty() ||
      !s.constraints.sprzecznosc_2p.empty() || !s.constraints.reguly_nadmiarowe_n2p.empty() ||
      !s.constraints.reguly_nadmiarowe_n2pp.empty())
    return next_alternative();
  // An empty file name still counts as Done, so the option ends quietly with "" rather than
  // nullopt.
  return done("");
}

// Memory that runs out at any step leaves no base of the kind, nor its names or its findings with
// the rule base.
std::optional<std::string> load(Session& s, const ConstraintBase& kind) {
  // A std::bad_alloc at any step runs the unload below and surfaces as LoadStoppedForMemory.
  return unloading_when_memory_runs_out(
      [&] {
        // The alternatives run in this order: the load, the syntax fallback, the read fallback,
        // the silent end, and the missing rule base.
        return further_base_alternatives(
            s, s.store.*kind.name, [&] { return load_alternative(s, kind); }, kind.syntax_error,
            kind.read_error, [&] { return silent_alternative(s); });
      },
      [&] {
        // Besides the kind's reset, the full-path table is emptied.
        kind.reset(s);
        (s.store.*kind.full_path).clear();
      },
      kind.unloaded_for_memory);
}

}  // namespace

// Returns the loaded path, "" when the option ended without a file, or nullopt when it failed or
// no alternative applied.
std::optional<std::string> load_constraint_base(Session& s) { return load(s, kExact); }

// Same frame as the exact load, with the uncertain kind's tables, checks and texts.
std::optional<std::string> load_uncertain_constraint_base(Session& s) {
  return load(s, kUncertain);
}

}  // namespace qorm::shell
