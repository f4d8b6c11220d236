// The relations of relational models: the tests and the wording of a relation's opposite.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qorm::inference {

// ">", "==", "<", ">=", "<=", "><", "<>" (the last two both mean not equal).
bool is_basic_relation(const std::string& op);
// "<,<", "<=,<", "<,<=", "<=,<=": the first value against the second, the second against the third.
bool is_extended_relation(const std::string& op);

// The basic relation `rel` holds between x and y; fails for any other name.
bool relacja(const std::string& rel, double x, double y);
// The extended relation `rel` holds for x, y and z; fails for any other name.
bool relacja_r(const std::string& rel, double x, double y, double z);

// The basic relation that holds exactly when `rel` does not ("==" gives "><").
std::optional<std::string> relacja_przeciwna(const std::string& rel);

// The two comparisons of an extended relation: "<=,<" gives "<=" and "<".
struct RelationParts {
  std::string left, right;
};
std::optional<RelationParts> wyznacz_parametry_relacji(const std::string& rel);

// A violated bound of an extended relation in its opposite form: value_a op value_b, where a and
// b are the arguments named name_a and name_b.
struct OppositeBound {
  double value_a = 0;
  std::string op;
  double value_b = 0;
  std::string name_a;
  std::string name_b;
};
// Offers the violated bounds of `rel` over (v1, v2, v3) named (n1, n2, n3), the left one
// first, until `visit` accepts one (returns true); returns whether one was accepted. Nothing is
// offered when the relation holds or `rel` is no extended relation.
bool relacja_przeciwna_r(const std::string& rel, double v1, const std::string& n1, double v2,
                         const std::string& n2, double v3, const std::string& n3,
                         const std::function<bool(const OppositeBound&)>& visit);

}  // namespace qorm::inference
