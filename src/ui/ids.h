// The ids the core and the backends share: the main-menu commands and the dialog resources.
#pragma once

namespace qorm::ui {

// The commands of the main menu (menu resource 10065), in menu order.
namespace menu {

// Uncertain Rule Base.
constexpr int kRuleBaseLoading = 10067;
// Every id in this namespace is what TaskEvents::command receives and what Port::set_menu_enabled
// and menu_enabled take, so no two commands may share a value; each is positive, as MenuItem needs
// for a command rather than a pop-up.
constexpr int kImportingAskableData = 10068;
constexpr int kInspectingASingleRule = 10070;
constexpr int kInspectingAllRules = 10071;
constexpr int kAskableConditions = 10072;
constexpr int kRuleBaseEditing = 10073;
constexpr int kRuleBaseCreating = 10074;
constexpr int kRuleBaseDeleting = 10075;
constexpr int kDiagnosingExternalInconsistencies = 10076;
constexpr int kDiagnosingInternalInconsistencies = 10077;
constexpr int kDiagnosingRedundancies = 10078;

// Uncertain Model Base.
constexpr int kModelBaseLoading = 10080;
// Like every command item, these start greyed in the task window's menu and stay so until some
// operation enables them by id.
constexpr int kInspectingLinearModels = 10083;
constexpr int kInspectingBasicModels = 10084;
constexpr int kInspectingExtendedModels = 10085;
constexpr int kInspectingPolynomialModels = 10086;
constexpr int kInspectingAllModels = 10087;
constexpr int kModelBaseAskables = 10088;
constexpr int kJointAskables = 10089;
constexpr int kModelBaseEditing = 10090;
constexpr int kModelBaseCreating = 10091;
constexpr int kModelBaseDeleting = 10092;
constexpr int kDiagnosingModelBaseInconsistencies = 10093;
constexpr int kDiagnosingJointModelAndRuleInconsistencies = 10094;

// Exact Constraint Base.
constexpr int kConstraintBaseLoading = 10096;
constexpr int kInspectingASingleConstraint = 10098;
constexpr int kInspectingAllConstraints = 10099;
constexpr int kConstraintBaseEditing = 10100;
constexpr int kConstraintBaseCreating = 10101;
constexpr int kConstraintBaseDeleting = 10102;
constexpr int kDiagnosingJointConstraintInconsistencies = 10103;
constexpr int kDiagnosingJointConstraintRedundancies = 10104;

// Uncertain Constraint Base.
constexpr int kUncertainConstraintBaseLoading = 10106;
// The uncertain constraint commands follow the exact ones above them item for item, in the same
// order.
constexpr int kInspectingASingleUncertainConstraint = 10108;
constexpr int kInspectingAllUncertainConstraints = 10109;
constexpr int kUncertainConstraintBaseEditing = 10110;
constexpr int kUncertainConstraintBaseCreating = 10111;
constexpr int kUncertainConstraintBaseDeleting = 10112;
constexpr int kDiagnosingJointUncertainConstraintInconsistencies = 10113;
constexpr int kDiagnosingJointUncertainConstraintRedundancies = 10114;

// Uncertain Advice Base.
constexpr int kAdviceBaseLoading = 10116;
// The advice, graphics and sound groups share the same first five commands, loading through
// deleting, before their side-file commands.
constexpr int kAdviceBaseInspection = 10117;
constexpr int kAdviceBaseEditing = 10118;
constexpr int kAdviceBaseCreating = 10119;
constexpr int kAdviceBaseDeleting = 10120;
constexpr int kAdviceTextFileInspection = 10121;
constexpr int kAdviceSubdirectoriesAndTextFiles = 10122;
constexpr int kAdviceSubdirectoryCreating = 10123;
constexpr int kAdviceSubdirectoryDeleting = 10124;
constexpr int kAdviceTextFileCreating = 10125;
constexpr int kAdviceTextFileDeleting = 10126;

// Graphics Base.
constexpr int kGraphicsBaseLoading = 10128;
constexpr int kGraphicsBaseInspection = 10129;
constexpr int kGraphicsBaseEditing = 10130;
constexpr int kGraphicsBaseCreating = 10131;
constexpr int kGraphicsBaseDeleting = 10132;
constexpr int kGraphicsFileInspection = 10133;
constexpr int kGraphicsSubdirectoriesAndFiles = 10134;
constexpr int kGraphicsSubdirectoryCreating = 10135;
constexpr int kGraphicsSubdirectoryDeleting = 10136;
constexpr int kGraphicsFileDeleting = 10137;

// Sound Base.
constexpr int kSoundBaseLoading = 10139;
constexpr int kSoundBaseInspection = 10140;
constexpr int kSoundBaseEditing = 10141;
constexpr int kSoundBaseCreating = 10142;
constexpr int kSoundBaseDeleting = 10143;
constexpr int kSoundFilePlaying = 10144;
constexpr int kSoundSubdirectoriesAndFiles = 10145;
constexpr int kSoundSubdirectoryCreating = 10146;
constexpr int kSoundSubdirectoryDeleting = 10147;
constexpr int kSoundFileDeleting = 10148;

// Knowledge Base Analysis.
constexpr int kFlatteningAChosenRule = 10151;
constexpr int kFlatteningAllRules = 10152;
constexpr int kTestingExclusionToOne = 10153;
constexpr int kTestingExclusionToNone = 10154;
constexpr int kTestingNonExclusion = 10155;

// Reports and askables files.
constexpr int kReportInspection = 10157;
constexpr int kReportDeleting = 10158;
constexpr int kAbstractInspection = 10159;
constexpr int kAbstractEditing = 10160;
constexpr int kAbstractCreating = 10161;
constexpr int kAbstractDeleting = 10162;
constexpr int kSummaryReading = 10163;
constexpr int kSummaryDeleting = 10164;
constexpr int kAskablesFileCreating = 10166;
constexpr int kAskablesFileReading = 10167;
constexpr int kAskablesFileDeleting = 10168;

// Chaining, set-up, help.
constexpr int kForwardChaining = 10170;
constexpr int kBackwardChaining = 10171;
constexpr int kMessageWindowCreating = 10173;
constexpr int kPathToBasesSetup = 10174;
constexpr int kHelp = 10175;
constexpr int kAbout = 10176;

}  // namespace menu

// The dialog resources of the typed dialogs.
namespace dialog {

// Goes in EntryDialog::resource, as kArgumentValue does; the typed text comes back from
// entry_dialog.
constexpr int kDeclareCfValue = 10000;
// A one-entry ListDialog for pick_one, whose answer is the 1-based position of the chosen rule.
constexpr int kPickARuleForFlattening = 10005;
// The resource of an ImportChoiceDialog; its list starts with its first entry selected.
constexpr int kExternalDataSources = 10019;
// A RadioDialog resource, as are kLevelOfDetail and kFactDeclarationMode; radio_dialog returns the
// 1-based choice, starting at `chosen`.
constexpr int kTypeOfHypothesis = 10020;
constexpr int kArgumentValue = 10028;
// Used with pick_many: nothing starts selected, and the answer lists 0-based positions in
// ascending order.
constexpr int kPickFacts = 10033;
// Used with pick_one: the first entry starts selected, and the answer is 1-based, unlike
// kPickFacts.
constexpr int kPickAFact = 10034;
constexpr int kLevelOfDetail = 10036;
constexpr int kFactDeclarationMode = 10037;
// This and the next two go in SideFileDialog::resource, which both tells the sound, graphics and
// advice dialogs apart and places their controls.
constexpr int kMelodyInspection = 10038;
// Shares its name with menu::kGraphicsFileInspection (10133) only through separate namespaces, so
// an unqualified use must name the right one.
constexpr int kGraphicsFileInspection = 10044;
constexpr int kAdviceFileInspection = 10045;

}  // namespace dialog

}  // namespace qorm::ui
