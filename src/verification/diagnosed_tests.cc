// Which tests' findings a diagnosing command has shown since they were found.
#include "verification/diagnosed_tests.h"

#include <string>

namespace qorm::verification {

void record_diagnosed(Session& s, const StoppableTest& test) {
  if (!diagnosed(s, test)) s.verification.diagnosed_test.add({test.name});
}

bool diagnosed(const Session& s, const StoppableTest& test) {
  return store::holds(s.verification.diagnosed_test, test.name);
}

void forget_diagnosed(Session& s, const StoppableTest& test) {
  s.verification.diagnosed_test.remove_first(
      [&](const facts::Str& f) { return f.value == test.name; });
}

}  // namespace qorm::verification
