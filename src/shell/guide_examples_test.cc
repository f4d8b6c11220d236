// The fact-file examples of the user's guide are the knowledge base LAMP shipped in examples/:
// every example is that file, every file the bases name is there, and all seven bases load
// without a fault, so the guide never shows a form the program refuses nor one a user cannot try.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>

#include "shell/task_window.h"
#include "testing/in_directory.h"
#include "testing/test_session.h"
#include "ui/ids.h"

namespace qorm::shell {
namespace {

const std::filesystem::path kExamples = QORM_EXAMPLES;

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text of a <pre> block as the file holds it: the entities the guide needs undone, and each
// line ended with a carriage return and a line feed, as the system writes its files.
std::string as_file(std::string text) {
  for (const auto& [entity, character] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), character);
  }
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.insert(at, "\r");
  return text;
}

// The guide's examples: each <pre> block titled with its file's path under examples/, by path.
std::map<std::string, std::string> guide_examples() {
  const std::string guide = read(QORM_GUIDE);
  const std::regex block(R"re(<pre title="([^"]+)">\n([\s\S]*?)</pre>)re");
  std::map<std::string, std::string> examples;
  for (std::sregex_iterator it(guide.begin(), guide.end(), block), end; it != end; ++it) {
    // A bare "<" would start a tag and spoil the page from there on.
    EXPECT_EQ((*it)[2].str().find('<'), std::string::npos) << (*it)[1].str();
    examples[(*it)[1].str()] = as_file((*it)[2].str());
  }
  return examples;
}

// The text files of LAMP under examples/ (its bases, advice texts and abstract), by path.
std::map<std::string, std::string> shipped_texts() {
  std::map<std::string, std::string> texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kExamples)) {
    const std::string path = entry.path().lexically_relative(kExamples).generic_string();
    const bool of_lamp = path.ends_with("LAMP.AUB") || path.starts_with("ADVICES/LAMP/") ||
                         path == "ABSTRACTS/LAMP.ABS";
    if (entry.is_regular_file() && of_lamp) texts[path] = read(entry.path());
  }
  return texts;
}

TEST(GuideExamples, AreTheFilesOfTheShippedKnowledgeBase) {
  EXPECT_EQ(guide_examples(), shipped_texts());
}

TEST(GuideExamples, EveryBaseLoadsAndEveryFileItNamesIsShipped) {
  testing::InDirectory here(kExamples);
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
  for (const auto* loaded :
       {&t.s.store.nazwa_re, &t.s.store.nazwa_mo, &t.s.store.nazwa_og, &t.s.store.nazwa_op,
        &t.s.store.nazwa_ra, &t.s.store.nazwa_gr, &t.s.store.nazwa_me})
    EXPECT_NE(loaded->first(), nullptr) << seen;
  EXPECT_TRUE(task.enabled(ui::menu::kForwardChaining)) << seen;
  EXPECT_TRUE(task.enabled(ui::menu::kBackwardChaining)) << seen;

  // The side files, each where the shell looks for it, not empty and of its kind: a picture a
  // bitmap, a sound a wave file.
  const std::tuple<FactTable<facts::attachment>*, const char*, const char*> kinds[] = {
      {&t.s.store.advice, "ADVICES", ""},
      {&t.s.store.graphics, "GRAPHICS", "BM"},
      {&t.s.store.ngraphics, "GRAPHICS", "BM"},
      {&t.s.store.sounds, "SOUNDS", "RIFF"},
      {&t.s.store.nsounds, "SOUNDS", "RIFF"}};
  for (const auto& [table, folder, kind] : kinds)
    table->walk([&](const facts::attachment& a) {
      const std::string bytes = read(kExamples / folder / "LAMP" / a.file);
      EXPECT_TRUE(!bytes.empty() && bytes.starts_with(kind)) << folder << " " << a.file;
    });
}

}  // namespace
}  // namespace qorm::shell
