// The fact-file text of a list of names, made by the fact-file writer itself.
#include "store/list_text.h"

#include "store/fact_file.h"

namespace qorm::store {

std::string list_text(const facts::Strings& names) {
  // A section of one nameless table with one fact: its line is "(" + the list + ")\r\n".
  const Section one{{TableDecl{"", {ArgType::StringList}}},
                    nullptr,
                    [&](const std::function<void(const FactLine&)>& out) {
                      out(FactLine{0, {names}});
                    }};
  const std::optional<std::string> line = section_text(one);
  return line->substr(1, line->size() - 4);
}

}  // namespace qorm::store
