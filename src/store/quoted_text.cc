// A text quoted in a message: cut after kQuotedWidth characters.
#include "store/quoted_text.h"

#include <algorithm>

namespace qorm::store {

std::string quoted_text(std::string_view text) {
  constexpr char kEllipsis = '\x85';
  std::string quoted(text.substr(0, kQuotedWidth));
  std::replace(quoted.begin(), quoted.end(), '\0', '?');
  if (text.size() > kQuotedWidth) quoted += kEllipsis;
  return quoted;
}

}  // namespace qorm::store
