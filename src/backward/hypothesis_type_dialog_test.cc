// Tests of the dialog "Type of hypothesis".
#include "backward/hypothesis_type_dialog.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::backward {
namespace {

// Cancelling keeps the preset narrow-sense type rather than ending the consultation.
TEST(HypothesisTypeDialog, TheLastChoiceStandsAsTheOnlyAnswer) {
  const struct {
    const char* answer;
    int type;
  } cases[] = {{"radio 1", 1}, {"radio 2", 2}, {"cancel", 1}};
  for (const auto& c : cases) {
    testing::TestSession<Session> t(c.answer);
    // The stale facts 5 and 6 are added first, so the size check shows that the dialog replaces
    // the dane_int facts instead of adding to them.
    t.s.dialogs.dane_int.add({5});
    t.s.dialogs.dane_int.add({6});
    dlg_hipoteza_wybor_Create(t.s);
    // The transcript holds the title, the prompt and the options joined by escaped newlines,
    // followed by the scripted answer.
    EXPECT_EQ(t.transcript(),
              "dialog| Type of hypothesis | Pick type of tested hypothesis\\nNarrow-sense "
              "hypothesis\\nWide-sense hypothesis -> " +
                  std::string(c.answer) + "\n");
    ASSERT_EQ(t.s.dialogs.dane_int.size(), 1u) << c.answer;
    EXPECT_EQ(t.s.dialogs.dane_int.first()->value, c.type) << c.answer;
  }
}

}  // namespace
}  // namespace qorm::backward
