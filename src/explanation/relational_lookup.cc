// The test whether two condition names are each other's negation.
#include "explanation/relational_lookup.h"

namespace qorm::explanation {

bool negacja(const std::string& a, const std::string& b) { return a == "n" + b || b == "n" + a; }

}  // namespace qorm::explanation
