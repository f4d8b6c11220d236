// The reports of a repeated number.
#include "validation/unique_numbers_report.h"

#include "validation/unique_numbers.h"

namespace qorm::validation {
namespace {

// The rule, model and advice reports differ in wording and spacing throughout, so each keeps
// its own text.
void rule_base(Session& s, const std::string& f, const std::string& n) {
  // The pane text puts the base name and "has" on the first line and a single space before the
  // number. The note, unlike the model, constraint and advice notes, continues "has" on the line
  // of the name. unique_numbers_test pins every character of these texts, so a change to wording
  // or spacing must be made there too.
  s.port.pane_write("Rule Base " + f + " has \n" + "at least two rules having number " + n + ".\n" +
                    "This may disturb the chaining process.\n" +
                    "Therefore no chaining is allowed with rules \n" +
                    "having non-unique numbers.\n" + "\n" +
                    "Proceed to option 'Rule Base Activities/Rule Base Editing'\n" +
                    "and correct the rule numbering.\n" + "\n");
  // The first argument is the note's title; the body names the base on its own line, indented by
  // three spaces after the heading line.
  s.port.note("Faulty Rule Base",
              "Augmented Uncertain Rule Base\n   " + f + " has at least two rules having number " +
                  n + ".\nThis may disturb the chaining process." +
                  "\nTherefore no chaining is allowed with rules " +
                  "\nhaving non-unique numbers." +
                  "\nProceed to option\n   'Uncertain Rule Base\n   Rule Base Editing'" +
                  "\nand correct the rule numbering.");
}

// Unlike the rule report, the pane line has two spaces before the number, and the note moves "has"
// to a new line after the name.
void model_base(Session& s, const std::string& f, const std::string& n) {
  s.port.pane_write("Model base " + f + " has \n" + "at least two models having number  " + n +
                    ".\n" + "This may disturb the chaining process.\n" +
                    "Therefore no chaining is allowed with models\n" +
                    "having non-unique numbers.\n" + "\n" +
                    "Proceed to option 'Model Base Activities/Model Base Editing'\n" +
                    "and correct the model numbering.\n" + "\n");
  s.port.note("Faulty Model Base",
              "Augmented Uncertain Model Base\n   " + f +
                  "\nhas at least two models having number " + n +
                  ".\nThis may disturb the chaining process." + "\n" +
                  "Therefore no chaining is allowed with models " + "\nhaving non-unique numbers." +
                  "\nProceed to option\n   'Uncertain Model Base\n   Model Base Editing'" +
                  "\nand correct the model numbering.");
}

// The exact and the uncertain constraint base differ only in the texts that name them.
void constraint_base(Session& s, const std::string& first_line, const std::string& note_head,
                     const std::string& option, const std::string& n) {
  // `first_line` already ends in "has ", so for an exact base named ECcar.AUB the pane opens with
  // "Constraint base ECcar.AUB has \n".
  s.port.pane_write(first_line + "\n" + "at least two constraints having number  " + n + ".\n" +
                    "This may disturb the chaining process.\n" +
                    "Therefore no chaining is allowed with constraints\n" +
                    "having non-unique numbers.\n" + "\n" +
                    "Proceed to option 'Constraintl Base Activities/Constraintl Base Editing'\n" +
                    "and correct the constraint numbering.\n" + "\n");
  // `option` begins with its own line break, so it sits between "having non-unique numbers." and
  // the closing "\nand correct ..." line without further separators.
  s.port.note("Faulty Constraint Base", note_head +
                                            "\nhas at least two constraints having number " + n +
                                            ".\nThis may disturb the chaining process." +
                                            "\nTherefore no chaining is allowed with constraints " +
                                            "\nhaving non-unique numbers." + option +
                                            "\nand correct the constraint numbering.");
}

// The advice report speaks of the explaining process, and its note breaks the line before the
// number, as "\n " + n.
void advice_base(Session& s, const std::string& f, const std::string& n) {
  s.port.pane_write("Advice base " + f + " has \n" + "at least two advices having number  " + n +
                    ".\n" + "This may disturb the explaining process.\n" +
                    "Therefore no chaining is allowed with advices\n" +
                    "having non-unique numbers.\n" + "\n" +
                    "Proceed to option 'Advice Base Activities/Advice Base Editing'\n" +
                    "and correct the advice numbering.\n" + "\n");
  s.port.note(
      "Faulty Advice Base",
      "Augmented Uncertain Advice Base\n   " + f + "\nhas at least two advices having number\n " +
          n + ".\nThis may disturb the explaining process." +
          "\nTherefore no chaining is allowed with advices " + "\nhaving non-unique numbers." +
          "\nProceed to option\n   'Uncertain Advice Base\n   Advice Base Editing'" +
          "\nand correct the advice numbering.");
}

// Returns the address of the value inside the record that first() yields, not a copy. Returns
// nullptr when the name table has no record, so the caller writes nothing then.
const std::string* first_name(const FactTable<facts::Str>& names) {
  const facts::Str* name = names.first();
  return name == nullptr ? nullptr : &name->value;
}

}  // namespace

// std::to_string renders the number in decimal; INT_MAX, for instance, becomes "2147483647". Only
// the first name record of the base's table is used.
bool write_duplicate_report(Session& s, const std::string& kind, int number) {
  const std::string n = std::to_string(number);
  const store::Tables& st = s.store;
  const std::string* f = nullptr;
  // `kind` is a std::string, so each == compares text with the C string constant, not pointers. A
  // kind matching none of the five leaves `f` null.
  if (kind == kRuleBaseKind) {
    if ((f = first_name(st.nazwa_re))) rule_base(s, *f, n);
  } else if (kind == kModelBaseKind) {
    if ((f = first_name(st.nazwa_mo))) model_base(s, *f, n);
  } else if (kind == kConstraintBaseKind) {
    // The exact and the uncertain constraint base share constraint_base and pass only their own
    // heading, note head and option texts.
    if ((f = first_name(st.nazwa_og)))
      constraint_base(
          s, "Constraint base " + *f + " has ", "Augmented Exact Constraint Base\n   " + *f,
          "\nProceed to option\n   'Exact Constraint Base\n   Constraint Base Editing'", n);
  } else if (kind == kUncertainConstraintBaseKind) {
    if ((f = first_name(st.nazwa_op)))
      constraint_base(
          s, "Uncertain Constraint base " + *f + " has ",
          "Augmented Uncertain Constraint Base\n   " + *f,
          "\nProceed to option\n   'Uncertain Constraint Base\n   Constraint Base Editing'", n);
  } else if (kind == kAdviceBaseKind) {
    if ((f = first_name(st.nazwa_ra))) advice_base(s, *f, n);
  }
  // True exactly when a report was written, since each branch writes only once it has found a
  // name; an unknown kind or an empty name table gives false.
  return f != nullptr;
}

}  // namespace qorm::validation
