// The main menu as data: the desktop backend builds its menu bar from this tree, whose items take
// their captions from the command table.
#include "shell/main_menu.h"

#include "shell/commands.h"
#include "ui/ids.h"

namespace qorm::shell {
namespace {

using ui::MenuItem;

namespace menu = ui::menu;

// Builds a command leaf: the id stays with the item and the caption is read from the command table
// through command(id). The result is dereferenced without a check, so every id passed here needs
// an entry in that table before the menu is first built. The children list is left empty, which is
// what separates a command from a pop-up.
MenuItem item(int id) { return {id, command(id)->caption, {}}; }

// Builds a pop-up. Its id is 0 and its caption is the literal passed in, not a command-table
// lookup, so renaming a pop-up is done here. Renaming a command is done in the command table. The
// children are moved in, so the temporary vector built at each call site is consumed.
MenuItem popup(const char* caption, std::vector<MenuItem> items) {
  return {0, caption, std::move(items)};
}

// Builds the whole tree once. Each top-level element is one entry of the bar. Twelve are pop-ups
// and the last two, Help and About, are plain commands placed directly on the bar. Nesting goes at
// most three levels deep: the Model Base pop-up holds "Model Base inspection", which holds
// "Inspecting a single model".
std::vector<MenuItem> build() {
  // Within each initializer the order of the elements is the order the entries appear on screen.
  // Moving a line moves the entry, and leaving an id out takes its command off the menu without
  // touching the command table. The ampersands in the top-level captions are passed to the backend
  // exactly as written.
  return {
      popup("Uncertain Rule &Base",
            {
                item(menu::kRuleBaseLoading),
                item(menu::kImportingAskableData),
                popup("Rule Base inspection",
                      {
                          item(menu::kInspectingASingleRule),
                          item(menu::kInspectingAllRules),
                      }),
                item(menu::kAskableConditions),
                item(menu::kRuleBaseEditing),
                item(menu::kRuleBaseCreating),
                item(menu::kRuleBaseDeleting),
                item(menu::kDiagnosingExternalInconsistencies),
                item(menu::kDiagnosingInternalInconsistencies),
                item(menu::kDiagnosingRedundancies),
            }),
      popup("Uncertain Model &Base",
            {
                item(menu::kModelBaseLoading),
                popup("Model Base inspection",
                      {
                          popup("Inspecting a single model",
                                {
                                    item(menu::kInspectingLinearModels),
                                    item(menu::kInspectingBasicModels),
                                    item(menu::kInspectingExtendedModels),
                                    item(menu::kInspectingPolynomialModels),
                                }),
                          item(menu::kInspectingAllModels),
                      }),
                item(menu::kModelBaseAskables),
                item(menu::kJointAskables),
                item(menu::kModelBaseEditing),
                item(menu::kModelBaseCreating),
                item(menu::kModelBaseDeleting),
                item(menu::kDiagnosingModelBaseInconsistencies),
                item(menu::kDiagnosingJointModelAndRuleInconsistencies),
            }),
      popup("Exact Constraint &Base",
            {
                item(menu::kConstraintBaseLoading),
                popup("Constraint Base inspection",
                      {
                          item(menu::kInspectingASingleConstraint),
                          item(menu::kInspectingAllConstraints),
                      }),
                item(menu::kConstraintBaseEditing),
                item(menu::kConstraintBaseCreating),
                item(menu::kConstraintBaseDeleting),
                item(menu::kDiagnosingJointConstraintInconsistencies),
                item(menu::kDiagnosingJointConstraintRedundancies),
            }),
      popup("Uncertain &Constraint Base",
            {
                item(menu::kUncertainConstraintBaseLoading),
                popup("Uncertain Constraint Base inspection",
                      {
                          item(menu::kInspectingASingleUncertainConstraint),
                          item(menu::kInspectingAllUncertainConstraints),
                      }),
                item(menu::kUncertainConstraintBaseEditing),
                item(menu::kUncertainConstraintBaseCreating),
                item(menu::kUncertainConstraintBaseDeleting),
                item(menu::kDiagnosingJointUncertainConstraintInconsistencies),
                item(menu::kDiagnosingJointUncertainConstraintRedundancies),
            }),
      popup("Uncertain Advice &Base",
            {
                item(menu::kAdviceBaseLoading),
                item(menu::kAdviceBaseInspection),
                item(menu::kAdviceBaseEditing),
                item(menu::kAdviceBaseCreating),
                item(menu::kAdviceBaseDeleting),
                item(menu::kAdviceTextFileInspection),
                item(menu::kAdviceSubdirectoriesAndTextFiles),
                item(menu::kAdviceSubdirectoryCreating),
                item(menu::kAdviceSubdirectoryDeleting),
                item(menu::kAdviceTextFileCreating),
                item(menu::kAdviceTextFileDeleting),
            }),
      popup("Graphics &Base",
            {
                item(menu::kGraphicsBaseLoading),
                item(menu::kGraphicsBaseInspection),
                item(menu::kGraphicsBaseEditing),
                item(menu::kGraphicsBaseCreating),
                item(menu::kGraphicsBaseDeleting),
                item(menu::kGraphicsFileInspection),
                item(menu::kGraphicsSubdirectoriesAndFiles),
                item(menu::kGraphicsSubdirectoryCreating),
                item(menu::kGraphicsSubdirectoryDeleting),
                item(menu::kGraphicsFileDeleting),
            }),
      popup("Sound &Base",
            {
                item(menu::kSoundBaseLoading),
                item(menu::kSoundBaseInspection),
                item(menu::kSoundBaseEditing),
                item(menu::kSoundBaseCreating),
                item(menu::kSoundBaseDeleting),
                item(menu::kSoundFilePlaying),
                item(menu::kSoundSubdirectoriesAndFiles),
                item(menu::kSoundSubdirectoryCreating),
                item(menu::kSoundSubdirectoryDeleting),
                item(menu::kSoundFileDeleting),
            }),
      popup("&Knowledge Base Analysis",
            {
                popup("Rule Base flattening",
                      {
                          item(menu::kFlatteningAChosenRule),
                          item(menu::kFlatteningAllRules),
                      }),
                item(menu::kTestingExclusionToOne),
                item(menu::kTestingExclusionToNone),
                item(menu::kTestingNonExclusion),
            }),
      popup("&Reports",
            {
                item(menu::kReportInspection),
                item(menu::kReportDeleting),
                item(menu::kAbstractInspection),
                item(menu::kAbstractEditing),
                item(menu::kAbstractCreating),
                item(menu::kAbstractDeleting),
                item(menu::kSummaryReading),
                item(menu::kSummaryDeleting),
            }),
      popup("&Askables",
            {
                item(menu::kAskablesFileCreating),
                item(menu::kAskablesFileReading),
                item(menu::kAskablesFileDeleting),
            }),
      popup("&Chaining",
            {
                item(menu::kForwardChaining),
                item(menu::kBackwardChaining),
            }),
      popup("&Set-up",
            {
                item(menu::kMessageWindowCreating),
                item(menu::kPathToBasesSetup),
            }),
      item(menu::kHelp),
      item(menu::kAbout),
  };
}

}  // namespace

// Every caller gets a reference to the same vector, and it stays valid for the rest of the
// program. Captions are copied from the command table at the first call only, so later changes to
// that table do not show in the returned tree.
const std::vector<MenuItem>& main_menu() {
  // A function-local static is built on the first call, and the language makes that initialisation
  // happen once even if several threads call at the same time. Every later call skips build()
  // entirely.
  static const std::vector<MenuItem> menu = build();
  // Returning by const reference avoids copying the tree on each call and stops callers from
  // editing the shared menu.
  return menu;
}

}  // namespace qorm::shell
