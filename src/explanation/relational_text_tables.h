// The texts of the eight relational model explanations: a basic and an extended model each,
// whose relation holds or fails, explaining its conclusion or a negated goal.
#pragma once

#include "explanation/relational_texts.h"

namespace qorm::explanation {

// The relation holds: determine the CF of the model's conclusion.
extern const RelationalTexts kRelationResolvedBasic;
extern const RelationalTexts kRelationResolvedExtended;
// The relation fails: determine the CF of the negated conclusion.
extern const RelationalTexts kRelationNotResolvedBasic;
extern const RelationalTexts kRelationNotResolvedExtended;
// A negated goal whose model's relation holds.
extern const RelationalTexts kNegatedGoalResolvedBasic;
extern const RelationalTexts kNegatedGoalResolvedExtended;
// A negated goal whose model's relation fails.
extern const RelationalTexts kNegatedGoalNotResolvedBasic;
extern const RelationalTexts kNegatedGoalNotResolvedExtended;

}  // namespace qorm::explanation
