// The fact-file text of a list of names.
#include "store/list_text.h"

#include "store/fact_file.h"

namespace qorm::store {

std::string list_text(const facts::Strings& names) {
  // A list of strings always has a text form.
  return *value_text(Value(names));
}

}  // namespace qorm::store
