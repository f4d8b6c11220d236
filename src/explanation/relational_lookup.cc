// The negation of a condition name, as the relational explanations phrase it.
#include "explanation/relational_lookup.h"

namespace qorm::explanation {

std::string negacja(const std::string& name) {
  if (!name.empty() && name[0] == 'n') return name.substr(1);
  return "n" + name;
}

bool negacja(const std::string& a, const std::string& b) { return a == "n" + b || b == "n" + a; }

}  // namespace qorm::explanation
