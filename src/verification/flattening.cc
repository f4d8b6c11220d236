// The rules used of a flattening.
#include "verification/flattening.h"

namespace qorm::verification {

facts::Ints rules_used(const facts::Ints& used) {
  facts::Ints rules;
  for (auto it = used.rbegin(); it != used.rend(); ++it)
    if (*it != 0) rules.push_back(*it);
  return rules;
}

}  // namespace qorm::verification
