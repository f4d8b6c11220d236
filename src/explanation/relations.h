// The relation names of relational models and the phrasing of a relation and its opposite.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qorm::explanation {

// ">", "==", "<", ">=", "<=", "><", "<>": a basic model with one of these compares.
bool is_basic_relation(const std::string& op);
// "<,<", "<=,<", "<,<=", "<=,<=": an extended model with one of these compares.
bool is_interval_relation(const std::string& op);

// The comparison between the first and second value and that between the second and third
// ("<=,<" gives "<=" and "<"); nothing for a text that is no interval relation.
std::optional<std::pair<std::string, std::string>> wyznacz_parametry_relacji(
    const std::string& relation);

// The basic relation that holds exactly when `relation` does not ("==" gives "><", both "><" and
// "<>" give "=="); nothing for a text that is no basic relation.
std::optional<std::string> relacja_przeciwna(const std::string& relation);

// A violated bound of an interval relation, in opposite form: value_a op value_b, where a and b
// are the arguments named name_a and name_b.
struct OppositeBound {
  double value_a = 0;
  std::string op;
  double value_b = 0;
  std::string name_a;
  std::string name_b;
};

// Offers the violated bounds of `relation` over (v1, v2, v3) named (n1, n2, n3) to `visit`, the
// left bound first; `visit` returns true to accept a bound and false to ask for the next one.
// True when a bound was accepted; false when none was (also when the relation holds, or for a
// text that is no interval relation).
bool relacja_przeciwna_r(const std::string& relation, double v1, const std::string& n1, double v2,
                         const std::string& n2, double v3, const std::string& n3,
                         const std::function<bool(const OppositeBound&)>& visit);

}  // namespace qorm::explanation
