// make_section: a fact-file section from the bindings of its tables.
#include "store/section_binding.h"

#include <memory>

namespace qorm::store {

Section make_section(std::vector<Binding> tables) {
  // Shared so the bindings live as long as any copy of the each closure; the tables they refer to
  // are not owned.
  auto bindings = std::make_shared<std::vector<Binding>>(std::move(tables));
  Section section;
  for (const Binding& b : *bindings) {
    section.tables.push_back(b.decl);
    section.read.push_back(b.read);
  }
  section.each = [bindings](const std::function<void(const FactLine&)>& out) {
    // i is also the table's place in tables and read.
    for (std::size_t i = 0; i < bindings->size(); ++i) {
      (*bindings)[i].each([&](std::vector<Value>&& args) { out(FactLine{i, std::move(args)}); });
    }
  };
  return section;
}

}  // namespace qorm::store
