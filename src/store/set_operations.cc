// Intersection and union of name lists.
#include "store/set_operations.h"

#include <algorithm>
#include <unordered_set>

namespace qorm::store {

namespace {

// Keeps each element of `a`, repeats and order included, for which `keep` accepts whether it
// occurs in `b`. A hash set of `b` makes each lookup constant on average.
template <class Keep>
facts::Strings filter(const facts::Strings& a, const facts::Strings& b, Keep keep) {
  const std::unordered_set<std::string> in_b(b.begin(), b.end());
  facts::Strings out;
  std::copy_if(a.begin(), a.end(), std::back_inserter(out),
               [&](const std::string& x) { return keep(in_b.count(x) != 0); });
  return out;
}

}  // namespace

facts::Strings iloczyn_zbiorow(const facts::Strings& a, const facts::Strings& b) {
  return filter(a, b, [](bool in_b) { return in_b; });
}

// Repeats inside `b` all survive. For a = {"x","y"} and b = {"y","y"}, the filter keeps {"x"} and
// appending b gives {"x","y","y"}.
facts::Strings suma_zbiorow(const facts::Strings& a, const facts::Strings& b) {
  facts::Strings out = filter(a, b, [](bool in_b) { return !in_b; });
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

}  // namespace qorm::store
