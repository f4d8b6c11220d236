// What an import left in the bases, as the import tests compare it.
#pragma once

#include <string>
#include <vector>

#include "windows/session.h"

namespace qorm::windows {

// The declared facts, each as "name=CF", in table order.
inline std::vector<std::string> declared_facts(const Session& s) {
  std::vector<std::string> out;
  for (const auto& f : s.store.fact.rows()) out.push_back(f.name + "=" + f.cf);
  return out;
}

// The known argument values, each as "name=value", in table order.
inline std::vector<std::string> known_arguments(const Session& s) {
  std::vector<std::string> out;
  for (const auto& a : s.store.argument_known.rows())
    out.push_back(a.name + "=" + std::to_string(a.value));
  return out;
}

}  // namespace qorm::windows
