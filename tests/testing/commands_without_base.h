// The commands that the task window enables when the intro window closes: those that need no
// loaded base. Written out here, apart from the menu's own data, so the tests check that data.
#pragma once

#include <set>

#include "ui/ids.h"

namespace qorm::testing {

inline const std::set<int> kCommandsThatNeedNoBase{
    ui::menu::kRuleBaseLoading,
    ui::menu::kRuleBaseEditing,
    ui::menu::kRuleBaseCreating,
    ui::menu::kRuleBaseDeleting,
    ui::menu::kModelBaseEditing,
    ui::menu::kModelBaseCreating,
    ui::menu::kModelBaseDeleting,
    ui::menu::kConstraintBaseEditing,
    ui::menu::kConstraintBaseCreating,
    ui::menu::kConstraintBaseDeleting,
    ui::menu::kUncertainConstraintBaseEditing,
    ui::menu::kUncertainConstraintBaseCreating,
    ui::menu::kUncertainConstraintBaseDeleting,
    ui::menu::kAdviceBaseEditing,
    ui::menu::kAdviceBaseCreating,
    ui::menu::kAdviceBaseDeleting,
    ui::menu::kAdviceSubdirectoryCreating,
    ui::menu::kAdviceTextFileCreating,
    ui::menu::kGraphicsBaseEditing,
    ui::menu::kGraphicsBaseCreating,
    ui::menu::kGraphicsBaseDeleting,
    ui::menu::kGraphicsSubdirectoryCreating,
    ui::menu::kGraphicsFileDeleting,
    ui::menu::kSoundBaseEditing,
    ui::menu::kSoundBaseCreating,
    ui::menu::kSoundBaseDeleting,
    ui::menu::kSoundSubdirectoryCreating,
    ui::menu::kSoundFileDeleting,
    ui::menu::kReportInspection,
    ui::menu::kReportDeleting,
    ui::menu::kAbstractInspection,
    ui::menu::kAbstractEditing,
    ui::menu::kAbstractCreating,
    ui::menu::kAbstractDeleting,
    ui::menu::kSummaryReading,
    ui::menu::kSummaryDeleting,
    ui::menu::kAskablesFileReading,
    ui::menu::kAskablesFileDeleting,
    ui::menu::kMessageWindowCreating,
    ui::menu::kPathToBasesSetup,
    ui::menu::kHelp,
    ui::menu::kAbout,
};

}  // namespace qorm::testing
