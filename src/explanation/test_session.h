// The scripted test session of the model explanations: what they wrote read back as pane lines,
// report lines and step dialogs.
#pragma once

#include "explanation/session.h"
#include "inference/explanation_test_session.h"

namespace qorm::explanation {

using inference::Dialog;
using inference::kNegatedConclusionHeading;
using inference::Lines;
using TestSession = inference::ExplanationTest<Session>;

}  // namespace qorm::explanation
