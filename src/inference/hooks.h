// The calls of the inference core into the engines built on it, set by the engine that supplies
// them.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qorm::inference {

struct Hooks {
  // Backward evaluation of a goal (`ocena_hipotezy_cd`) in the session that holds the hook, its
  // first answer only: the goal's CF, or nothing when it cannot be evaluated. Set by the backward
  // engine; while it is unset, a go-ahead condition that is neither askable nor derived yet does
  // not hold.
  std::function<std::optional<double>(const std::string& goal)> ocena_hipotezy_cd;
};

}  // namespace qorm::inference
