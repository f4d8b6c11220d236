// The fact-file examples of the user's guide: each is a base of one small knowledge base, and
// all seven load without a fault, so the guide never shows a form the program refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "shell/task_window.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "ui/ids.h"

namespace qorm::shell {
namespace {

std::string read_guide() {
  std::ifstream in(QORM_GUIDE, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string unescape(std::string text) {
  for (const auto& [entity, character] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), character);
  }
  return text;
}

// Writes every example of the guide, a <pre> block titled with its file's path, into `dir`;
// returns how many there were.
int write_examples(const testing::TempDir& dir) {
  const std::string guide = read_guide();
  const std::regex block(R"re(<pre title="([^"]+)">\n([\s\S]*?)</pre>)re");
  int count = 0;
  for (std::sregex_iterator it(guide.begin(), guide.end(), block), end; it != end; ++it, ++count) {
    // A bare "<" would start a tag and spoil the page from there on.
    EXPECT_EQ((*it)[2].str().find('<'), std::string::npos) << (*it)[1].str();
    dir.write((*it)[1].str(), unescape((*it)[2].str()));
  }
  return count;
}

TEST(GuideExamples, EveryBaseOfTheExampleKnowledgeBaseLoads) {
  testing::TempDir dir;
  ASSERT_EQ(write_examples(dir), 10);
  // The graphics and sound bases need their files to be there; their content is not read.
  for (const char* name : {"GRAPHICS/LAMP/bulb.bmp", "GRAPHICS/LAMP/socket.bmp",
                           "SOUNDS/LAMP/click.wav", "SOUNDS/LAMP/hum.wav"})
    dir.write(name, "");
  testing::InDirectory here(dir.path());
  testing::TestSession<Session> t(
      "file BASES/RULAMP.AUB\nyes\nyes\nyes\n"
      "file MOLAMP.AUB\n"
      "file ECLAMP.AUB\nyes\n"
      "file UCLAMP.AUB\nyes\n"
      "file ADLAMP.AUB\nfile GRLAMP.AUB\nfile SOLAMP.AUB\n");
  TaskWindow task(t.s);
  task.start();
  task.close_intro();
  for (int load :
       {ui::menu::kRuleBaseLoading, ui::menu::kModelBaseLoading, ui::menu::kConstraintBaseLoading,
        ui::menu::kUncertainConstraintBaseLoading, ui::menu::kAdviceBaseLoading,
        ui::menu::kGraphicsBaseLoading, ui::menu::kSoundBaseLoading})
    EXPECT_TRUE(task.command(load)) << load << "\n" << t.transcript();
  const std::string seen = t.transcript();
  for (const auto* loaded : {&t.s.store.nazwa_re, &t.s.store.nazwa_mo, &t.s.store.nazwa_og,
                             &t.s.store.nazwa_op, &t.s.store.nazwa_ra, &t.s.store.nazwa_gr,
                             &t.s.store.nazwa_me})
    EXPECT_NE(loaded->first(), nullptr) << seen;
  EXPECT_TRUE(task.enabled(ui::menu::kForwardChaining)) << seen;
  EXPECT_TRUE(task.enabled(ui::menu::kBackwardChaining)) << seen;
}

}  // namespace
}  // namespace qorm::shell
