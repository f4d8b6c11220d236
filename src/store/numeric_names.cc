// The test for numeric names.
#include "store/numeric_names.h"

#include "platform/files_match.h"
#include "store/number_syntax.h"

namespace qorm::store {

bool is_numeric_constant(const std::string& name) {
  if (real_from_text(name)) return true;
  const std::string word =
      !name.empty() && (name.front() == '+' || name.front() == '-') ? name.substr(1) : name;
  return platform::equal_ignoring_case(word, "NAN") || platform::equal_ignoring_case(word, "INF");
}

}  // namespace qorm::store
