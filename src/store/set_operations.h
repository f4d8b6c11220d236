// Intersection and union of name lists, in the orders the naming checks rely on.
#pragma once

#include "store/bases.h"

namespace qorm::store {

// The elements of `a` that occur in `b`, in the order of `a` with its repeats.
facts::Strings iloczyn_zbiorow(const facts::Strings& a, const facts::Strings& b);

// The elements of `a` that do not occur in `b`, in the order of `a` with its repeats, followed by
// the whole of `b`.
facts::Strings suma_zbiorow(const facts::Strings& a, const facts::Strings& b);

}  // namespace qorm::store
