// Backward evaluation of goals.
#include "backward/goal_evaluation.h"

namespace qorm::backward {

std::optional<double> ocena_hipotezy(Session& s, const std::string& hypothesis) {
  return ocena_hipotezy_cd(s, hypothesis);
}

std::optional<double> ocena_hipotezy_cd(Session&, const std::string&) { return std::nullopt; }

}  // namespace qorm::backward
