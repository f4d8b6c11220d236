// The libraries of src/ include and link only their ancestors, by the parents of each in the
// library list of docs/ARCHITECTURE.md, and only the desktop backend includes Qt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qorm {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = QORM_SOURCE_DIR;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One entry of the library list: "N. `name`: what it holds. Parents: `a`, `b`." (or "none"),
// over as many lines as it takes.
struct Library {
  std::string name;
  std::vector<std::string> parents;
};

// The libraries in the order of the list.
std::vector<Library> libraries() {
  std::vector<Library> list;
  std::vector<std::string> texts;  // each entry's lines joined
  bool in_entry = false;
  std::istringstream doc(read(kSource / "docs/ARCHITECTURE.md"));
  const std::regex entry(R"(^\d+\. `([a-z_/]+)`)");
  for (std::string line; std::getline(doc, line);) {
    std::smatch m;
    if (std::regex_search(line, m, entry)) {
      list.push_back({m[1], {}});
      texts.push_back(line);
      in_entry = true;
    } else if (in_entry && line.rfind("   ", 0) == 0) {
      texts.back() += line;
    } else {
      in_entry = false;
    }
  }
  const std::regex name(R"(`([a-z_/]+)`)");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::size_t at = texts[i].find("Parents:");
    if (at == std::string::npos) continue;
    const std::string parents = texts[i].substr(at);
    for (auto it = std::sregex_iterator(parents.begin(), parents.end(), name);
         it != std::sregex_iterator(); ++it)
      list[i].parents.push_back((*it)[1]);
  }
  return list;
}

// The layer of a path below src/ ("inference/cf_store.h" is "inference", "ui/qt/x.cc" "ui/qt").
std::string layer_of(const std::string& path) {
  for (const std::string backend : {"ui/qt", "ui/scripted"})
    if (path.rfind(backend + "/", 0) == 0) return backend;
  return path.substr(0, path.find('/'));
}

// Test code: the *_test.cc files and the test helpers beside them, which may use the scripted
// backend besides the library's ancestors.
bool is_test_code(const fs::path& path) {
  return path.filename().string().find("test") != std::string::npos;
}
const std::string kTestBackend = "ui/scripted";

class Layers : public ::testing::Test {
 protected:
  bool listed(const std::string& library) const { return ancestors_.count(library) != 0; }

  // Whether `library` may include or link `used`: itself, or one of its ancestors.
  bool may_use(const std::string& library, const std::string& used) const {
    return used == library || (listed(library) && ancestors_.at(library).count(used) != 0);
  }

  // Every source file of src/, tests beside their code included, with its layer.
  std::vector<std::pair<fs::path, std::string>> sources() const {
    std::vector<std::pair<fs::path, std::string>> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(kSource / "src")) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cc")) continue;
      const std::string relative = fs::relative(e.path(), kSource / "src").generic_string();
      files.emplace_back(e.path(), layer_of(relative));
    }
    return files;
  }

  const std::vector<Library> list_ = libraries();
  // Each library's ancestors: its parents, their parents, and so on. Built in the order of the
  // list, so a parent listed after its child has no ancestors yet, which ParentsComeFirst reports.
  const std::map<std::string, std::set<std::string>> ancestors_ = [this] {
    std::map<std::string, std::set<std::string>> all;
    for (const Library& library : list_) {
      std::set<std::string>& mine = all[library.name];
      for (const std::string& parent : library.parents) {
        mine.insert(parent);
        if (all.count(parent) != 0) mine.insert(all[parent].begin(), all[parent].end());
      }
    }
    return all;
  }();
};

TEST_F(Layers, EveryLibraryIsListed) {
  ASSERT_GE(list_.size(), 10u) << "the library list of docs/ARCHITECTURE.md was not found";
  for (const auto& [path, layer] : sources())
    EXPECT_TRUE(listed(layer)) << path << ": its folder is not in the library list";
}

TEST_F(Layers, ParentsComeFirst) {
  std::set<std::string> before;
  for (const Library& library : list_) {
    for (const std::string& parent : library.parents)
      EXPECT_TRUE(before.count(parent) != 0)
          << library.name << " has the parent " << parent
          << ", which does not stand before it in the library list of docs/ARCHITECTURE.md";
    before.insert(library.name);
  }
}

TEST_F(Layers, IncludesStayWithinTheAncestors) {
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  for (const auto& [path, layer] : sources()) {
    const bool test = is_test_code(path);
    std::istringstream text(read(path));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, include) || !fs::exists(kSource / "src" / m[1].str()))
        continue;
      const std::string used = layer_of(m[1]);
      EXPECT_TRUE(may_use(layer, used) || (test && used == kTestBackend))
          << path.string() << ":" << number << ": " << layer << " includes " << m[1] << ", and "
          << used << " is none of its ancestors in docs/ARCHITECTURE.md; move the "
          << "shared piece down into a library both use, or make " << used << " a parent";
    }
  }
}

TEST_F(Layers, OnlyTheDesktopBackendIncludesQt) {
  const std::regex qt(R"(^\s*#\s*include\s+<Q[A-Za-z]*>)");
  for (const auto& [path, layer] : sources()) {
    if (layer == "ui/qt") continue;
    std::istringstream text(read(path));
    for (std::string line; std::getline(text, line);)
      EXPECT_FALSE(std::regex_search(line, qt)) << path << " includes Qt: " << line;
  }
}

TEST_F(Layers, LibrariesLinkOnlyTheirAncestors) {
  const std::regex library(R"(qorm_([a-z_]+))");
  for (const Library& entry : list_) {
    const fs::path lists = kSource / "src" / entry.name / "CMakeLists.txt";
    if (!fs::exists(lists)) continue;
    const std::string text = read(lists);
    const std::size_t tests_from = text.find("TEST_DEPS");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), library);
         it != std::sregex_iterator(); ++it) {
      std::string used = (*it)[1];
      if (used.rfind("ui_", 0) == 0) used = "ui/" + used.substr(3);
      // The test helpers of tests/ are no library of src/.
      if (!listed(used)) continue;
      const bool test =
          static_cast<std::size_t>(it->position()) > tests_from && tests_from != std::string::npos;
      EXPECT_TRUE(may_use(entry.name, used) || (test && used == kTestBackend))
          << lists << ": " << entry.name << " links qorm_" << (*it)[1]
          << ", which is none of its ancestors in docs/ARCHITECTURE.md";
    }
  }
}

}  // namespace
}  // namespace qorm
