// Tests of the end of a backward consultation: result, attachments, listings, closing lines,
// removal of the hypothesis, summary and report.
#include "backward/consultation_end.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "ui/errors.h"

namespace qorm::backward {
namespace {

// A consultation of knowledge base "kb" about h that is about to end: h concluded by rule 1,
// condition x answered, the low level of detail chosen.
struct Ending : testing::TestSession<Session> {
  explicit Ending(const std::string& answers) : testing::TestSession<Session>(answers) {
    s.store.wyroznik.add({"kb"});
    s.dialogs.szczegolowosc.add(
        {"ma\xB3"
         "a"});
    s.store.rule.add({1, "h", {"x"}, 1, "0.9"});
    s.inference.hipoteza.add({"h"});
    for (const auto& [name, cf] :
         {std::pair{"No condition", 1.0}, {"x", 0.5}, {"nx", -0.5}, {"h", 1.0}, {"nh", -1.0}})
      inference::append(s, name, cf);
  }
};

BackwardResult result(double cf, bool narrow = true, bool model_base = true) {
  return {"h", cf, "KB", narrow, model_base};
}

// The whole end in the order of its steps. A CF of 1 is written 1; with no argument value
// determined the listing of values is headed but shows no dialog.
TEST(ConsultationEnd, NarrowSenseWithAModelBase) {
  Ending t("no\nno\n");
  EXPECT_TRUE(end_of_backward_chaining(t.s, result(1.0)));
  EXPECT_EQ(t.transcript(), R"(pane| For the verified narrow-sense hypothesis: 
pane|   h
pane| follows from the knowledge base KB
pane| from declared CF values for askable conditions 
pane| and from declared values of arguments:
pane|     h(1)
pane| 
dialog| Result of backward chaining | For the verified narrow-sense hypothesis: \n    h\nfollows from the knowledge base \n    KB\nfrom declared CF values for askable conditions \nand from declared values of arguments:\n   h(1) -> ok
note| Attention! | A summary of backward chaining follows
pane| 
pane| Following facts have been determined:
pane|     x(0.5)
pane|     h(1)
dialog| Following facts have been determined: |     x(0.5)\n    h(1) -> ok
pane| 
pane| Following values of arguments have been determined:
pane| 
pane| 
pane| 
pane| This is all that may be inferred from the Knowledge Base KB
pane| from declared facts and argument values
pane| while backward chaining for hypothesis:
pane| h
note| End of backward chaining | This is all that may be inferred from the Knowledge Base\n   KB,\nfrom declared facts and declared argument values \nwhile backward chaining for hypothesis\n    h
pane| End of backward chaining
ask| Chaining summary | Save the chaining summary? -> no
pane|  Do you wish to save the report?  
ask| Report of chaining/diagnosing | Do you wish to save the report? -> no
)");
  EXPECT_EQ(t.report(), R"(For the verified narrow-sense hypothesis: 
  h
follows from the knowledge base KB
from declared CF values for askable conditions 
and from declared values of arguments:
    h(1)


Following facts have been determined:
    x(0.5)
    h(1)

Following values of arguments have been determined:



This is all that may be inferred from the Knowledge Base KB
from declared facts and argument values
while backward chaining for hypothesis:
h
End of backward chaining
)");
  EXPECT_TRUE(t.s.inference.hipoteza.empty());
  EXPECT_TRUE(inference::high_detail(t.s));
  EXPECT_TRUE(t.s.dialogs.tytul.empty());
  EXPECT_TRUE(t.s.dialogs.dane_str.empty());
}

// The three texts that differ between the four kinds of consultation.
TEST(ConsultationEnd, TextsOfEachKindOfConsultation) {
  const char* narrow = "For the verified narrow-sense hypothesis: ";
  const char* wide = "For the verified wide-sense hypothesis: ";
  const char* inferred = "This is all that may be inferred from the Knowledge Base ";
  const char* derived = "This is all that has been derived from the Knowledge Base ";
  const std::string inferred_note =
      "note| End of backward chaining | This is all that may be inferred from the Knowledge "
      "Base\\n   KB,\\nfrom declared facts and declared argument values \\nwhile backward "
      "chaining for hypothesis\\n    h\n";
  const std::string derived_note =
      "note| End of backward chaining | This is all that has been derived from the Knowledge "
      "Base\\n    KB\\nfrom declared facts and argument values\\nwhile backward chaining for "
      "hypothesis\\n    h\n";
  const struct {
    bool narrow;
    bool model_base;
    const char* first;
    const char* closing;
    const std::string& note;
  } cases[] = {
      {true, true, narrow, inferred, inferred_note},
      {true, false, narrow, derived, derived_note},
      {false, true, wide, derived, derived_note},
      {false, false, wide, derived, derived_note},
  };
  for (const auto& c : cases) {
    Ending t("no\nno\n");
    EXPECT_TRUE(end_of_backward_chaining(t.s, result(-0.5, c.narrow, c.model_base)));
    const std::string seen = t.transcript();
    EXPECT_NE(
        seen.find("dialog| Result of backward chaining | " + std::string(c.first) + "\\n    h\\n"),
        std::string::npos)
        << seen;
    EXPECT_NE(seen.find(c.note), std::string::npos) << seen;
    EXPECT_EQ(t.report().find(c.first), 0u);
    EXPECT_NE(t.report().find("    h(-0.5)\n"), std::string::npos);
    EXPECT_NE(t.report().find(std::string(c.closing) + "KB\n"), std::string::npos);
  }
}

// The advice is offered whatever the sign of the CF; a negative CF draws the picture and the
// sound from the tables of the negated conclusion, a CF of 0 from the plain ones.
TEST(ConsultationEnd, AttachmentsFollowTheSignOfTheCf) {
  testing::TempDir dir;
  dir.write("ADVICES/kb/h.hlp", "advice");
  for (const char* file : {"GRAPHICS/kb/p.bmp", "GRAPHICS/kb/np.bmp"}) dir.write(file, "BM");
  for (const char* file : {"SOUNDS/kb/s.wav", "SOUNDS/kb/ns.wav"}) dir.write(file, "x");
  testing::InDirectory bases(dir.write("BASES/RUkb.AUB", "").parent_path());
  const struct {
    double cf;
    const char* text;
    const char* picture;
    const char* sound;
  } cases[] = {{-0.3, "h(-0.3)", "np.bmp", "ns.wav"},
               {0.0, "h(0)", "p.bmp", "s.wav"},
               {-0.0, "h(0)", "p.bmp", "s.wav"}};  // a negative zero is written 0 too
  for (const auto& c : cases) {
    Ending t("no\nyes\nyes\nno\nno\n");
    t.s.store.advice.add({1, "h.hlp"});
    t.s.store.graphics.add({1, "p.bmp"});
    t.s.store.ngraphics.add({1, "np.bmp"});
    t.s.store.sounds.add({1, "s.wav"});
    t.s.store.nsounds.add({1, "ns.wav"});
    EXPECT_TRUE(end_of_backward_chaining(t.s, result(c.cf)));
    const std::string seen = t.transcript();
    EXPECT_NE(
        seen.find("ask| Choose: | Do you wish to be advised? -> no\npane|     NO\n"
                  "ask| Choose: | Do you wish to  see the graphics? -> yes\n"
                  "picture| dialog | ..\\GRAPHICS\\kb\\" +
                  std::string(c.picture) +
                  " | 600x325\ndialog| Graphics file inspection | ..\\GRAPHICS\\kb\\" + c.picture +
                  " -> ok\n"
                  "ask| Choose: | Do you wish to listen to the sound? -> yes\n"
                  "sound| ..\\SOUNDS\\kb\\" +
                  c.sound + "\n"),
        std::string::npos)
        << seen;
    EXPECT_NE(t.report().find(std::string("\n    ") + c.text + "\n"), std::string::npos);
    EXPECT_NE(seen.find(std::string("\\n   ") + c.text + " -> ok\n"), std::string::npos);
    EXPECT_TRUE(t.script.done());
  }
}

// A report that is to be saved but gets no file name fails the end, after the summary offer and
// with everything before it done.
TEST(ConsultationEnd, NoReportFileFailsAtTheVeryEnd) {
  Ending t("no\nyes\nfile\n");
  t.s.inference.hipoteza.add({"other"});
  t.s.inference.hipoteza.add({"h"});
  EXPECT_FALSE(end_of_backward_chaining(t.s, result(0.7)));
  EXPECT_NE(t.transcript().find("ask| Chaining summary | Save the chaining summary? -> no\n"
                                "pane|  Do you wish to save the report?  \n"
                                "ask| Report of chaining/diagnosing | Do you wish to save the "
                                "report? -> yes\n"),
            std::string::npos);
  EXPECT_NE(t.report().find("End of backward chaining\n"), std::string::npos);
  EXPECT_TRUE(inference::high_detail(t.s));
  // Only the first record of the hypothesis goes.
  std::vector<std::string> left;
  t.s.inference.hipoteza.walk([&](const facts::Str& h) { left.push_back(h.value); });
  EXPECT_EQ(left, (std::vector<std::string>{"other", "h"}));
}

TEST(ConsultationEnd, EndAnsweredYesInTheResultDialogEndsTheProgram) {
  Ending t("end yes\n");
  t.s.store.advice.add({1, "h.hlp"});
  EXPECT_THROW(end_of_backward_chaining(t.s, result(0.7)), ui::EndProgram);
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("ask| Attention! | Do you really wish to close the program? -> yes\n"),
            std::string::npos);
  EXPECT_EQ(seen.find("advised"), std::string::npos);
}

}  // namespace
}  // namespace qorm::backward
