// ActionResult: what a base's action entry returns for the option it was asked for.
#pragma once

#include <string>

#include "store/bases.h"

namespace qorm::store {

// The list and the text of an option; an entry returns std::nullopt for an option that fails.
struct ActionResult {
  facts::Strings list;
  std::string text;
};

// The results of the options whose results the callers do not use: one empty string, no text.
inline ActionResult unused_result() { return ActionResult{{""}, ""}; }

}  // namespace qorm::store
