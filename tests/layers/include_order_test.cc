// The libraries of src/ include and link one another only downwards, in the order of the layer
// list in docs/ARCHITECTURE.md, and only the desktop backend includes Qt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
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

// The layers from the bottom up: the numbered lines "N. `name`: ..." of the layer list.
std::vector<std::string> layers() {
  std::vector<std::string> order;
  std::istringstream doc(read(kSource / "docs/ARCHITECTURE.md"));
  const std::regex entry(R"(^\d+\. `([a-z_/]+)`)");
  for (std::string line; std::getline(doc, line);) {
    std::smatch m;
    if (std::regex_search(line, m, entry)) order.push_back(m[1]);
  }
  return order;
}

// The layer of a path below src/ ("inference/cf_store.h" is "inference", "ui/qt/x.cc" "ui/qt").
std::string layer_of(const std::string& path) {
  for (const std::string backend : {"ui/qt", "ui/scripted"})
    if (path.rfind(backend + "/", 0) == 0) return backend;
  return path.substr(0, path.find('/'));
}

class Layers : public ::testing::Test {
 protected:
  // The position of `layer` in the order; the list's size when it is not listed.
  std::size_t rank(const std::string& layer) const {
    return static_cast<std::size_t>(std::find(order_.begin(), order_.end(), layer) -
                                    order_.begin());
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

  const std::vector<std::string> order_ = layers();
};

TEST_F(Layers, EveryLibraryIsListed) {
  ASSERT_GE(order_.size(), 10u) << "the layer list of docs/ARCHITECTURE.md was not found";
  for (const auto& [path, layer] : sources())
    EXPECT_LT(rank(layer), order_.size()) << path << ": its folder is not in the layer list";
}

TEST_F(Layers, IncludesGoOnlyDownwards) {
  const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  for (const auto& [path, layer] : sources()) {
    std::istringstream text(read(path));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, include) || !fs::exists(kSource / "src" / m[1].str()))
        continue;
      const std::string used = layer_of(m[1]);
      EXPECT_LE(rank(used), rank(layer))
          << path.string() << ":" << number << ": " << layer << " includes " << m[1]
          << ", which lies above it in docs/ARCHITECTURE.md; move the shared piece down a layer";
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

TEST_F(Layers, LibrariesLinkOnlyDownwards) {
  const std::regex library(R"(qorm_([a-z_]+))");
  for (const std::string& layer : order_) {
    const fs::path lists = kSource / "src" / layer / "CMakeLists.txt";
    if (!fs::exists(lists)) continue;
    const std::string text = read(lists);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), library);
         it != std::sregex_iterator(); ++it) {
      std::string used = (*it)[1];
      if (used.rfind("ui_", 0) == 0) used = "ui/" + used.substr(3);
      // The folder's own library, and the test helpers of tests/, are no layer below it.
      if (used == layer || rank(used) == order_.size()) continue;
      EXPECT_LT(rank(used), rank(layer))
          << lists << ": " << layer << " links qorm_" << (*it)[1] << ", which is not below it";
    }
  }
}

}  // namespace
}  // namespace qorm
