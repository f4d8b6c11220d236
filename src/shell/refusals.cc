// Refusals: the reasons the verdicts of earlier loads give, and how they are told.
#include "shell/refusals.h"

#include <array>
#include <cctype>

#include "platform/paths.h"
#include "store/bases.h"
#include "validation/unique_numbers.h"
#include "verification/diagnosed_tests.h"
#include "windows/record_window.h"

namespace qorm::shell {
namespace {

// The file name of the first fact of a base-name table, "" when the base is not loaded.
std::string name_of(const FactTable<facts::Str>& names) {
  // first() gives a pointer that is null for an empty table. Otherwise only the file-name part is
  // kept, so "/kb/BASES/ADx.AUB" becomes "ADx.AUB".
  const facts::Str* name = names.first();
  return name == nullptr ? "" : platform::file_name_part(name->value);
}

// The model base a verdict was given on: the loaded one, or the one refused and unloaded since.
std::string model_base(const Session& s) {
  const std::string loaded = name_of(s.store.nazwa_mo);
  // The loaded name wins whenever it is non-empty; only when nazwa_mo is empty is
  // duplikat_nazwy_mo consulted.
  return loaded.empty() ? name_of(s.store.duplikat_nazwy_mo) : loaded;
}

// A verdict table counts only when store::holds finds "YES" in it.
bool holds_yes(const FactTable<facts::Str>& verdict) { return store::holds(verdict, "YES"); }

// The remedy of a verdict that a diagnosing command explains: `run` it, then `repair`; once its
// report has been shown, what is left is the repair.
std::string remedy(const Session& s, const verification::StoppableTest& test,
                   const std::string& run, std::string repair) {
  // Before the diagnosis has run, the two parts are joined, for example "Run 'Diagnosing external
  // inconsistencies', " followed by "remove the inconsistencies ...". repair is taken by value so
  // its first letter can be changed in place.
  if (!verification::diagnosed(s, test)) return run + repair;
  // After the diagnosis, "remove ..." becomes "Remove ...". The cast to unsigned char keeps
  // toupper's argument in its defined range. Every caller passes a non-empty literal, so repair[0]
  // exists.
  repair[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(repair[0])));
  return repair;
}

Refusal externally_inconsistent_rules(const Session& s) {
  return {"the Rule Base " + name_of(s.store.nazwa_re) + " is externally inconsistent",
          remedy(s, verification::kExternalTest, "Run 'Diagnosing external inconsistencies', ",
                 "remove the inconsistencies with 'Rule Base editing' and load the Rule Base "
                 "again")};
}

Refusal jointly_inconsistent_models(const Session& s) {
  return {"the Model Base " + model_base(s) + " and the Rule Base " + name_of(s.store.nazwa_re) +
              " are jointly inconsistent",
          remedy(s, verification::kJointModelTest,
                 "Run 'Diagnosing joint Model- and Rule Base inconsistencies', then ",
                 "load a corrected Model Base, or the Rule Base again to chain without models")};
}

}  // namespace

void tell_refusal(Session& s, const std::string& refused, const Refusal& refusal) {
  s.port.pane_write(refused + ": " + refusal.why + ". " + refusal.remedy + ".\n");
  // The note spreads the same text over separate lines: what was refused, then the reason, then a
  // blank line, then the remedy.
  s.port.note("Attention!", refused + ":\n" + refusal.why + ".\n\n" + refusal.remedy + ".");
}

std::optional<Refusal> further_base_refusal(const Session& s, bool models_and_rules_block) {
  // External inconsistency is tested first, so it is the reason given when both verdicts hold.
  if (holds_yes(s.verification.sprzecznosc_1z)) return externally_inconsistent_rules(s);
  if (models_and_rules_block && holds_yes(s.verification.sprzecznosc_mr))
    return jointly_inconsistent_models(s);
  return std::nullopt;
}

Refusal repeated_numbers(const Session& s) {
  // The four model tables are merged into one list, so number 21 used once by a basic model and
  // once by a linear model counts as repeated.
  facts::Ints models = windows::record_numbers(s.store.model_b);
  for (const facts::Ints& more :
       {windows::record_numbers(s.store.model_e), windows::record_numbers(s.store.model_lin),
        windows::record_numbers(s.store.model_poly)})
    models.insert(models.end(), more.begin(), more.end());
  // Base holds a reference to the session's name table. The array below lives only for this call,
  // so the references never outlive the session.
  struct Base {
    const char* kind;
    const char* editing;
    const FactTable<facts::Str>& name;
    facts::Ints numbers;
  };
  const std::array<Base, 5> bases{{
      {"Rule Base", "Rule Base editing", s.store.nazwa_re, windows::record_numbers(s.store.rule)},
      {"Model Base", "Model Base editing", s.store.nazwa_mo, models},
      {"Constraint Base", "Constraint Base editing", s.store.nazwa_og,
       windows::record_numbers(s.store.constraint)},
      {"Uncertain Constraint Base", "Uncertain Constraint Base editing", s.store.nazwa_op,
       windows::record_numbers(s.store.constraint_u)},
      {"Advice Base", "Advice Base editing", s.store.nazwa_ra,
       windows::record_numbers(s.store.advice)},
  }};
  // The first base in this fixed order that has a repeat decides the message. Bases whose name
  // table is empty are skipped even when their numbers repeat.
  for (const Base& base : bases) {
    if (base.name.empty()) continue;
    if (const std::optional<int> number = validation::first_repeated(base.numbers))
      return {"number " + std::to_string(*number) + " stands twice in the " + base.kind + " " +
                  name_of(base.name),
              std::string("Give each entry a number of its own with '") + base.editing +
                  "' and load the base again"};
  }
  // This generic reason is reached only when no named base has a repeated number.
  return {"a loaded base gives one number to two entries",
          "Give each entry a number of its own and load the base again"};
}

// Needs no session: the reason and remedy are fixed text.
Refusal exclusive_facts() {
  return {"two mutually exclusive conditions of one exact constraint are both declared as facts",
          "Remove the superfluous fact with 'Rule Base editing' or 'Model Base editing' and load "
          "the Rule Base again"};
}

std::optional<Refusal> inconsistency(const Session& s) {
  const verification::Tables& v = s.verification;
  // The order is rule base, then the three model verdicts, then the joint verdict; the first that
  // holds is the one reported.
  if (holds_yes(v.sprzecznosc_1z)) return externally_inconsistent_rules(s);
  // The verdict takes the model base's name away; the refused base is named by its record.
  if (holds_yes(v.model_aryt_sprzeczny) || holds_yes(v.model_sprzeczny_gleboko) ||
      holds_yes(v.model_rela_sprzeczny))
    return Refusal{
        "the Model Base " + model_base(s) + " has been refused as inconsistent",
        remedy(s, verification::kModelTest, "Run 'Diagnosing Model Base inconsistencies', ",
               "correct the base with 'Model Base editing' and load it again, or load "
               "the Rule Base again to chain without models")};
  if (holds_yes(v.sprzecznosc_mr)) return jointly_inconsistent_models(s);
  return std::nullopt;
}

}  // namespace qorm::shell
