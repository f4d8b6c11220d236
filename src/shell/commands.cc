// The commands of the main menu as one table, and the handlers of those the shell runs itself.
#include "shell/commands.h"

#include <string>

#include "analysis/exclusivity_tests.h"
#include "analysis/flattening_mode.h"
#include "constraints/constraint_diagnosis.h"
#include "dialogs/advice_viewers.h"
#include "shell/base_file_commands.h"
#include "shell/help.h"
#include "shell/inspection_commands.h"
#include "shell/main_menu_option.h"
#include "shell/report_commands.h"
#include "shell/rule_flattening.h"
#include "shell/side_file_commands.h"
#include "store/attachment_bases.h"
#include "ui/ids.h"
#include "verification/model_base_diagnosis.h"
#include "verification/rule_base_diagnosis.h"
#include "windows/external_data_import.h"
#include "windows/message_pane.h"
#include "windows/side_file_viewers.h"

namespace qorm::shell {
namespace {

namespace menu = ui::menu;

// The load of a base kind through `opcja_z_menu_glownego`; completed when a file was loaded.
// The rule-base load starts with the dialog parameters cleared.
bool load(Session& s, int option) {
  // Only the rule-base load empties the four dialog parameter tables; the other kinds start with
  // whatever the last dialog left there.
  if (option == kLoadRuleBase) {
    // Emptying all four means no earlier answer, string or number, single or list, can be read as
    // an answer during this load.
    s.dialogs.dane_str.clear();
    s.dialogs.dane_lista_str.clear();
    s.dialogs.dane_int.clear();
    s.dialogs.dane_lista_int.clear();
  }
  // The option number chooses the base kind; the chaining commands below go through the same entry
  // point with their own options.
  const std::optional<std::string> file = opcja_z_menu_glownego(s, option);
  // Example: no value or an empty name counts as not completed, while a name such as "RUx.AUB"
  // counts as completed.
  return file && !file->empty();
}

// The chaining commands start with a cleared message window.
bool forward_chaining(Session& s) {
  // The window is emptied before the option runs, so it starts clean for the new consultation even
  // when chaining is then refused.
  s.port.pane_clear();
  // Any value counts as completed here, the empty string included, whereas load asks for a
  // non-empty file name.
  return opcja_z_menu_glownego(s, kStartForwardChaining).has_value();
}

bool backward_chaining(Session& s) {
  // Same order as forward_chaining: the window first, then the option.
  s.port.pane_clear();
  return opcja_z_menu_glownego(s, kStartBackwardChaining).has_value();
}

// "Message Window Creating": a new, empty message window.
bool message_window_creating(Session& s) {
  // Always completes; the command has no failure case of its own.
  windows::renew_message_pane(s);
  return true;
}

// "Path-to-Bases Set-up": the path to the bases is the directory of the last base loaded.
bool path_to_bases_setup(Session& s) {
  // Only shows the note: no path is changed by this command, and it always completes.
  s.port.note("Attention", "The path to bases is set-up as a result of loading the Rule Base");
  return true;
}

// "Advice Text  File inspection": the choice of an advice file, while an advice base that names
// files is loaded.
bool advice_text_file_inspection(Session& s) {
  // The action on the advice base returns its file list; whether that text is empty decides
  // whether any file can be offered.
  const std::optional<store::ActionResult> base =
      store::dzialanie_w_bazie_rad(s, store::kAdviceFileList);
  // A missing result and a result with empty text both end the command unfinished, with no dialog
  // opened.
  if (!base || base->text.empty()) return false;
  // Reached only with a non-empty list, so the dialog has files to choose from.
  dialogs::dlg_obejrzenie_pliku_tekstowego_rady_Create(s);
  return true;
}

// "Graphics File inspection" and "Sound File playing": the choice of a file, while a base of the
// kind that names files is loaded.
bool graphics_file_inspection(Session& s) {
  // Graphics keeps the same check as advice: the picture file list from the graphics base action
  // must be present and non-empty.
  const std::optional<store::ActionResult> base =
      store::dzialanie_w_bazie_grafiki(s, store::kPictureFileList);
  if (!base || base->text.empty()) return false;
  windows::dlg_obejrzenie_pliku_graficznego_Create(s);
  return true;
}

// Sound uses its own base action and sound file list, with the same missing-or-empty rule before
// the playing dialog opens.
bool sound_file_playing(Session& s) {
  const std::optional<store::ActionResult> base =
      store::dzialanie_w_bazie_melodii(s, store::kSoundFileList);
  // As with advice and graphics, false means no dialog was opened, and true means the playing
  // dialog has run.
  if (!base || base->text.empty()) return false;
  windows::dlg_przesluchanie_dzwieku_Create(s);
  return true;
}

// Always completes once the base-choice dialog has run; its outcome is not looked at here.
bool importing_askable_data(Session& s) {
  windows::dlg_wybor_bazy_Create(s);
  return true;
}

// The diagnosis commands of the rule base: options 6, 9 and 7 of the rule-base action.
bool rule_base_diagnosis(Session& s, int option) {
  // Completed whenever the diagnosis returns a value; the report option picks which rule-base
  // report is made, and no value ends the command unfinished.
  return verification::rule_base_diagnosis(s, option).has_value();
}

// The diagnosis commands of the model base: options 7 and 8 of the model-base action.
bool model_base_diagnosis(Session& s, int option) {
  // Same rule for the model base: any returned value means completed.
  return verification::model_base_diagnosis(s, option).has_value();
}

// The joint diagnosis commands of the constraint bases: options 5 and 6 of the exact base's
// action, 6 and 7 of the uncertain base's.
bool constraint_base_diagnosis(Session& s, int option) {
  // The exact and the uncertain constraint bases have separate diagnoses; each entry below passes
  // its report option to the diagnosis of its own base.
  return constraints::constraint_base_diagnosis(s, option).has_value();
}

bool uncertain_constraint_base_diagnosis(Session& s, int option) {
  // The uncertain base's own diagnosis; its options are those of the uncertain base's action, not
  // the exact base's.
  return constraints::uncertain_constraint_base_diagnosis(s, option).has_value();
}

bool flattening_all_rules(Session& s) {
  // Always completes; nothing the flattening mode leaves is checked here.
  analysis::tryb_splaszczenia(s);
  return true;
}

// The About dialog likewise always completes.
bool about(Session& s) {
  dlg_about_dialog_Create(s);
  return true;
}

// Each entry pairs a menu id with its caption and, for most, the handler that runs it; members
// left out of an entry take their defaults, and only the seven loading entries fill enables.
std::vector<Command> build() {
  // The designated initializers keep the member order id, caption, at_start, enables, run; C++
  // requires them to follow declaration order, so a new entry must keep it too.
  return {
      {.id = menu::kRuleBaseLoading,
       .caption = "Rule Base loading",
       .at_start = true,
       .enables = {menu::kImportingAskableData, menu::kInspectingASingleRule,
                   menu::kInspectingAllRules, menu::kAskableConditions,
                   menu::kFlatteningAChosenRule, menu::kFlatteningAllRules, menu::kModelBaseLoading,
                   menu::kConstraintBaseLoading, menu::kUncertainConstraintBaseLoading,
                   menu::kAdviceBaseLoading, menu::kGraphicsBaseLoading, menu::kSoundBaseLoading,
                   menu::kForwardChaining, menu::kBackwardChaining, menu::kAskablesFileCreating},
       .run = [](Session& s) { return load(s, kLoadRuleBase); }},
      {.id = menu::kImportingAskableData,
       .caption = "Importing askable conditions and argument values from external data sources",
       .run = importing_askable_data},
      {.id = menu::kInspectingASingleRule,
       .caption = "Inspecting a single rule",
       .run = inspecting_a_single_rule},
      {.id = menu::kInspectingAllRules,
       .caption = "Inspecting all rules",
       .run = inspecting_all_rules},
      {.id = menu::kAskableConditions, .caption = "Askable conditions", .run = askable_conditions},
      {.id = menu::kRuleBaseEditing,
       .caption = "Rule Base editing",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kRuleBaseEditing); }},
      {.id = menu::kRuleBaseCreating,
       .caption = "Rule Base creating",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kRuleBaseCreating); }},
      {.id = menu::kRuleBaseDeleting,
       .caption = "Rule Base deleting",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kRuleBaseDeleting); }},
      {.id = menu::kDiagnosingExternalInconsistencies,
       .caption = "Diagnosing external inconsistencies",
       .run =
           [](Session& s) {
             // External and internal inconsistencies and redundancies all go through
             // rule_base_diagnosis, differing only in the report option passed.
             return rule_base_diagnosis(s, verification::kExternalInconsistencyReport);
           }},
      {.id = menu::kDiagnosingInternalInconsistencies,
       .caption = "Diagnosing interrnal inconsistencies",
       .run =
           [](Session& s) {
             return rule_base_diagnosis(s, verification::kInternalInconsistencyReport);
           }},
      {.id = menu::kDiagnosingRedundancies,
       .caption = "Diagnosing redundancies",
       .run = [](Session& s) { return rule_base_diagnosis(s, verification::kRedundancyReport); }},
      {.id = menu::kModelBaseLoading,
       .caption = "Model Base loading",
       .enables = {menu::kInspectingLinearModels, menu::kInspectingExtendedModels,
                   menu::kInspectingBasicModels, menu::kInspectingPolynomialModels,
                   menu::kInspectingAllModels, menu::kModelBaseAskables, menu::kJointAskables},
       .run = [](Session& s) { return load(s, kLoadModelBase); }},
      {.id = menu::kInspectingLinearModels,
       .caption = "Linear models",
       .run = inspecting_linear_models},
      {.id = menu::kInspectingBasicModels,
       .caption = "Basic models",
       .run = inspecting_basic_models},
      {.id = menu::kInspectingExtendedModels,
       .caption = "Extended models",
       .run = inspecting_extended_models},
      {.id = menu::kInspectingPolynomialModels,
       .caption = "Polynomial models",
       .run = inspecting_polynomial_models},
      {.id = menu::kInspectingAllModels,
       .caption = "Inspecting all models",
       .run = inspecting_all_models},
      {.id = menu::kModelBaseAskables,
       .caption = "Model Base askable conditions and arguments",
       .run = model_base_askables},
      {.id = menu::kJointAskables,
       .caption = "Joint Model- and Rule Base askable conditions and arguments",
       .run = joint_askables},
      {.id = menu::kModelBaseEditing,
       .caption = "Model Base editing",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kModelBaseEditing); }},
      {.id = menu::kModelBaseCreating,
       .caption = "Model Base creating",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kModelBaseCreating); }},
      {.id = menu::kModelBaseDeleting,
       .caption = "Model Base deleting",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kModelBaseDeleting); }},
      {.id = menu::kDiagnosingModelBaseInconsistencies,
       .caption = "Diagnosing Model Base inconsistencies",
       .run =
           [](Session& s) {
             // The model-base report and the joint model-and-rule report share
             // model_base_diagnosis; the option decides which one is made.
             return model_base_diagnosis(s, verification::kModelBaseInconsistencyReport);
           }},
      {.id = menu::kDiagnosingJointModelAndRuleInconsistencies,
       .caption = "Diagnosing joint Model- and Rule Base inconsistencies",
       .run =
           [](Session& s) {
             return model_base_diagnosis(s, verification::kJointModelRuleInconsistencyReport);
           }},
      {.id = menu::kConstraintBaseLoading,
       .caption = "Constraint Base loading",
       .enables = {menu::kInspectingAllConstraints, menu::kInspectingASingleConstraint,
                   menu::kTestingExclusionToOne, menu::kTestingExclusionToNone,
                   menu::kTestingNonExclusion, menu::kDiagnosingJointConstraintInconsistencies,
                   menu::kDiagnosingJointConstraintRedundancies},
       .run = [](Session& s) { return load(s, kLoadConstraintBase); }},
      {.id = menu::kInspectingASingleConstraint,
       .caption = "Inspecting a single constraint",
       .run = inspecting_a_single_constraint},
      {.id = menu::kInspectingAllConstraints,
       .caption = "Inspecting all constraints",
       .run = inspecting_all_constraints},
      {.id = menu::kConstraintBaseEditing,
       .caption = "Constraint Base editing",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kConstraintBaseEditing); }},
      {.id = menu::kConstraintBaseCreating,
       .caption = "Constraint Base creating",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kConstraintBaseCreating); }},
      {.id = menu::kConstraintBaseDeleting,
       .caption = "Constraint  Base deleting",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kConstraintBaseDeleting); }},
      {.id = menu::kDiagnosingJointConstraintInconsistencies,
       .caption = "Diagnosing joint Rule- and Constraint Base inconsistencies",
       .run =
           [](Session& s) {
             // The captions of this entry and the next are repeated word for word by the uncertain
             // constraint entries below, so only the id and the handler tell them apart.
             return constraint_base_diagnosis(s, constraints::kExactJointInconsistencyReport);
           }},
      {.id = menu::kDiagnosingJointConstraintRedundancies,
       .caption = "Diagnosing joint Rule- and Constraint Base redundancies",
       .run =
           [](Session& s) {
             return constraint_base_diagnosis(s, constraints::kExactJointRedundancyReport);
           }},
      {.id = menu::kUncertainConstraintBaseLoading,
       .caption = "Uncertain Constraint Base loading",
       .enables = {menu::kInspectingAllUncertainConstraints,
                   menu::kInspectingASingleUncertainConstraint,
                   menu::kDiagnosingJointUncertainConstraintInconsistencies,
                   menu::kDiagnosingJointUncertainConstraintRedundancies},
       .run = [](Session& s) { return load(s, kLoadUncertainConstraintBase); }},
      {.id = menu::kInspectingASingleUncertainConstraint,
       .caption = "Inspecting a single constraint",
       .run = inspecting_a_single_uncertain_constraint},
      {.id = menu::kInspectingAllUncertainConstraints,
       .caption = "Inspecting all constraints",
       .run = inspecting_all_uncertain_constraints},
      {.id = menu::kUncertainConstraintBaseEditing,
       .caption = "Uncertain Constraint Base editing",
       .at_start = true,
       .run =
           [](Session& s) {
             // Like every base file command, the lambda passes its own menu id, so the id in .id
             // and the one passed to run_base_file_command must stay the same.
             return run_base_file_command(s, menu::kUncertainConstraintBaseEditing);
           }},
      {.id = menu::kUncertainConstraintBaseCreating,
       .caption = "Uncertain Constraint Base creating",
       .at_start = true,
       .run =
           [](Session& s) {
             // Creating runs through the same dispatcher as editing and deleting; only the menu id
             // tells the three apart.
             return run_base_file_command(s, menu::kUncertainConstraintBaseCreating);
           }},
      {.id = menu::kUncertainConstraintBaseDeleting,
       .caption = "Uncertain Constraint  Base deleting",
       .at_start = true,
       .run =
           [](Session& s) {
             return run_base_file_command(s, menu::kUncertainConstraintBaseDeleting);
           }},
      {.id = menu::kDiagnosingJointUncertainConstraintInconsistencies,
       .caption = "Diagnosing joint Rule- and Constraint Base inconsistencies",
       .run =
           [](Session& s) {
             // Calls the uncertain base's diagnosis with its inconsistency report; the exact
             // base's entries above, with the same caption, call the other diagnosis.
             return uncertain_constraint_base_diagnosis(
                 s, constraints::kUncertainJointInconsistencyReport);
           }},
      {.id = menu::kDiagnosingJointUncertainConstraintRedundancies,
       .caption = "Diagnosing joint Rule- and Constraint Base redundancies",
       .run =
           [](Session& s) {
             // Redundancies of the uncertain base; the option constant, not the caption, decides
             // which report is made.
             return uncertain_constraint_base_diagnosis(
                 s, constraints::kUncertainJointRedundancyReport);
           }},
      {.id = menu::kAdviceBaseLoading,
       .caption = "Advice Base loading",
       .enables = {menu::kAdviceBaseInspection, menu::kAdviceTextFileInspection,
                   menu::kAdviceSubdirectoriesAndTextFiles, menu::kAdviceTextFileDeleting},
       .run = [](Session& s) { return load(s, kLoadAdviceBase); }},
      {.id = menu::kAdviceBaseInspection,
       .caption = "Advice Base inspection",
       .run = advice_base_inspection},
      {.id = menu::kAdviceBaseEditing,
       .caption = "Advice Base editing",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kAdviceBaseEditing); }},
      {.id = menu::kAdviceBaseCreating,
       .caption = "Advice Base creating",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kAdviceBaseCreating); }},
      {.id = menu::kAdviceBaseDeleting,
       .caption = "Advice Base deleting",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kAdviceBaseDeleting); }},
      {.id = menu::kAdviceTextFileInspection,
       .caption = "Advice Text  File inspection",
       .run = advice_text_file_inspection},
      {.id = menu::kAdviceSubdirectoriesAndTextFiles,
       .caption = "Advice Subdirectories and Text  Files",
       .run = advice_subdirectories_and_text_files},
      {.id = menu::kAdviceSubdirectoryCreating,
       .caption = "Advice Subdirectory creating",
       .at_start = true,
       .run = advice_subdirectory_creating},
      {.id = menu::kAdviceSubdirectoryDeleting, .caption = "Advice Subdirectory deleting"},
      {.id = menu::kAdviceTextFileCreating,
       .caption = "Advice Text  File creating",
       .at_start = true,
       .run = advice_text_file_creating},
      {.id = menu::kAdviceTextFileDeleting,
       .caption = "Advice Text  Ffile deleting",
       .run = advice_text_file_deleting},
      {.id = menu::kGraphicsBaseLoading,
       .caption = "Graphics Base loading",
       .enables = {menu::kGraphicsBaseInspection, menu::kGraphicsFileInspection,
                   menu::kGraphicsSubdirectoriesAndFiles},
       .run = [](Session& s) { return load(s, kLoadGraphicsBase); }},
      {.id = menu::kGraphicsBaseInspection,
       .caption = "Graphics Base inspection",
       .run = graphics_base_inspection},
      {.id = menu::kGraphicsBaseEditing,
       .caption = "Graphics Base editing",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kGraphicsBaseEditing); }},
      {.id = menu::kGraphicsBaseCreating,
       .caption = "Graphics Base creating",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kGraphicsBaseCreating); }},
      {.id = menu::kGraphicsBaseDeleting,
       .caption = "Graphics Base deleting",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kGraphicsBaseDeleting); }},
      {.id = menu::kGraphicsFileInspection,
       .caption = "Graphics File inspection",
       .run = graphics_file_inspection},
      {.id = menu::kGraphicsSubdirectoriesAndFiles,
       .caption = "Graphics Subdirectories and  Files",
       .run = graphics_subdirectories_and_files},
      {.id = menu::kGraphicsSubdirectoryCreating,
       .caption = "Graphics Subdirectories creating",
       .at_start = true,
       .run = graphics_subdirectory_creating},
      {.id = menu::kGraphicsSubdirectoryDeleting, .caption = "Garphics Subdirectories deleting"},
      {.id = menu::kGraphicsFileDeleting,
       .caption = "Graphic File Deleting",
       .at_start = true,
       .run = graphics_file_deleting},
      {.id = menu::kSoundBaseLoading,
       .caption = "Sound Base loading",
       .enables = {menu::kSoundFilePlaying, menu::kSoundBaseInspection,
                   menu::kSoundSubdirectoriesAndFiles},
       .run = [](Session& s) { return load(s, kLoadSoundBase); }},
      {.id = menu::kSoundBaseInspection,
       .caption = "Sound Base inspection",
       .run = sound_base_inspection},
      {.id = menu::kSoundBaseEditing,
       .caption = "Sound Base editing",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kSoundBaseEditing); }},
      {.id = menu::kSoundBaseCreating,
       .caption = "Sound Base creating",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kSoundBaseCreating); }},
      {.id = menu::kSoundBaseDeleting,
       .caption = "Sound Base deleting",
       .at_start = true,
       .run = [](Session& s) { return run_base_file_command(s, menu::kSoundBaseDeleting); }},
      {.id = menu::kSoundFilePlaying, .caption = "Sound File playing", .run = sound_file_playing},
      {.id = menu::kSoundSubdirectoriesAndFiles,
       .caption = "Sound Subdirectories and Melody Files",
       .run = sound_subdirectories_and_files},
      {.id = menu::kSoundSubdirectoryCreating,
       .caption = "Sound Subdirectory creating",
       .at_start = true,
       .run = sound_subdirectory_creating},
      {.id = menu::kSoundSubdirectoryDeleting, .caption = "Sound Subdirectory deleting"},
      {.id = menu::kSoundFileDeleting,
       .caption = "Sound File deleting",
       .at_start = true,
       .run = sound_file_deleting},
      {.id = menu::kFlatteningAChosenRule,
       .caption = "Flattening a chosen rule",
       .run = flattening_a_chosen_rule},
      {.id = menu::kFlatteningAllRules,
       .caption = "Flattening all rules",
       .run = flattening_all_rules},
      {.id = menu::kTestingExclusionToOne,
       .caption = "Testing  rule conclusions for mutual exclusion to one",
       .run =
           [](Session& s) { return analysis::analiza_bazy_wiedzy(s, analysis::kExclusionToOne); }},
      {.id = menu::kTestingExclusionToNone,
       .caption = "Testing  rule conclusions for mutual exclusion to none",
       .run =
           [](Session& s) { return analysis::analiza_bazy_wiedzy(s, analysis::kExclusionToNone); }},
      {.id = menu::kTestingNonExclusion,
       .caption = "Testing  rule conclusions for non-exclusion",
       .run = [](Session& s) { return analysis::analiza_bazy_wiedzy(s, analysis::kNonExclusion); }},
      {.id = menu::kReportInspection,
       .caption = "Report inspection",
       .at_start = true,
       .run = report_inspection},
      {.id = menu::kReportDeleting,
       .caption = "Report deleting",
       .at_start = true,
       .run = report_deleting},
      {.id = menu::kAbstractInspection,
       .caption = "Abstract inspection",
       .at_start = true,
       .run = abstract_inspection},
      {.id = menu::kAbstractEditing,
       .caption = "Abstract editing",
       .at_start = true,
       .run = abstract_editing},
      {.id = menu::kAbstractCreating,
       .caption = "Abstract creating",
       .at_start = true,
       .run = abstract_creating},
      {.id = menu::kAbstractDeleting,
       .caption = "Abstract deleting",
       .at_start = true,
       .run = abstract_deleting},
      {.id = menu::kSummaryReading,
       .caption = "Summary reading",
       .at_start = true,
       .run = summary_reading},
      {.id = menu::kSummaryDeleting,
       .caption = "Summary deleting",
       .at_start = true,
       .run = summary_deleting},
      {.id = menu::kAskablesFileCreating,
       .caption = "Askable conditions and arguments file creating",
       .run = askables_file_creating},
      {.id = menu::kAskablesFileReading,
       .caption = "Askable conditions and arguments file reading",
       .at_start = true,
       .run = askables_file_reading},
      {.id = menu::kAskablesFileDeleting,
       .caption = "Askable conditions and arguments file deleting",
       .at_start = true,
       .run = askables_file_deleting},
      {.id = menu::kForwardChaining,
       .caption = "Augmented Uncertain Forward Chaining",
       .run = forward_chaining},
      {.id = menu::kBackwardChaining,
       .caption = "Augmented Uncertain Backward Chaining",
       .run = backward_chaining},
      {.id = menu::kMessageWindowCreating,
       .caption = "Message Window Creating",
       .at_start = true,
       .run = message_window_creating},
      {.id = menu::kPathToBasesSetup,
       .caption = "Path-to-Bases Set-up",
       .at_start = true,
       .run = path_to_bases_setup},
      {.id = menu::kHelp, .caption = "&Help", .at_start = true, .run = help_command},
      {.id = menu::kAbout, .caption = "&About", .at_start = true, .run = about},
  };
}

}  // namespace

// The references and pointers handed out by commands() and command() point into one table that
// lives as long as the program, so they stay valid.
const std::vector<Command>& commands() {
  // build() runs once, on the first call; C++ initializes a function-local static only once, even
  // with concurrent callers.
  static const std::vector<Command> table = build();
  return table;
}

// Example: command(menu::kHelp) returns the entry captioned "&Help", whose run is help_command.
const Command* command(int id) {
  // Linear scan in table order; if an id were repeated, the first entry with it would be returned.
  for (const Command& c : commands())
    if (c.id == id) return &c;
  // An id that no entry has yields nullptr, so callers must check before using the command.
  return nullptr;
}

}  // namespace qorm::shell
