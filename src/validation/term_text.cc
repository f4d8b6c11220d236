// The text of a list of strings as a fact file writes it.
#include "validation/term_text.h"

namespace qorm::validation {

std::string string_list_term(const facts::Strings& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    for (char c : items[i]) {
      if (c == '\n')
        out += "\\n";
      else if (c == '\r')
        out += "\\r";
      else if (c == '"' || c == '\\')
        out += {'\\', c};
      else
        out += c;
    }
    out += '"';
  }
  return out + "]";
}

}  // namespace qorm::validation
