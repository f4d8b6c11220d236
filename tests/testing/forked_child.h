// A test's check run in a child process of its own, so that what it changes of the process (an
// address-space limit, the user it runs as) leaves the test binary as it was.
#pragma once

#include <functional>
#include <string>

namespace qorm::testing {

// Runs `check` in a forked child and returns what it returned: "" when all is well, otherwise
// what went wrong. The child ends at once (_exit) when `check` returns or throws, so that it never
// goes on to run the rest of the test binary: a throw gives "threw: " and what it says (and, when
// even that answer cannot be made, "the child exited with status 1"); a child that ends otherwise
// (a signal, an exit of its own) gives how it ended.
std::string in_child(const std::function<std::string()>& check);

}  // namespace qorm::testing
