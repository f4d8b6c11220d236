// Relation names, the split of an interval relation and the opposites of relations.
#include "explanation/relations.h"

#include <array>
#include <string_view>

namespace qorm::explanation {
namespace {

// relacja_przeciwna treats "><" and "<>" alike and maps both to "==".
constexpr std::array<std::string_view, 7> kBasic = {">", "==", "<", ">=", "<=", "><", "<>"};
constexpr std::array<std::string_view, 4> kInterval = {"<,<", "<=,<", "<,<=", "<=,<="};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& op) {
  for (std::string_view name : names)
    if (name == op) return true;
  return false;
}

// One side of an interval: "<" or "<=".
bool holds(const std::string& op, double a, double b) { return op == "<" ? a < b : a <= b; }

// The opposite of one side of an interval: "<" gives ">=", "<=" gives ">".
std::string opposite_side(const std::string& op) { return op == "<" ? ">=" : ">"; }

}  // namespace

bool is_basic_relation(const std::string& op) { return among(kBasic, op); }

bool is_interval_relation(const std::string& op) { return among(kInterval, op); }

std::optional<std::pair<std::string, std::string>> wyznacz_parametry_relacji(
    const std::string& relation) {
  if (!is_interval_relation(relation)) return std::nullopt;
  // Every interval name holds one comma, so "<=,<" splits into "<=" and "<".
  const std::size_t comma = relation.find(',');
  return std::make_pair(relation.substr(0, comma), relation.substr(comma + 1));
}

// Each basic relation maps to the relation that holds exactly when it fails; "==" gives "><", not
// "<>".
std::optional<std::string> relacja_przeciwna(const std::string& relation) {
  if (relation == ">") return "<=";
  if (relation == "<") return ">=";
  if (relation == ">=") return "<";
  if (relation == "<=") return ">";
  if (relation == "==") return "><";
  if (relation == "><" || relation == "<>") return "==";
  return std::nullopt;
}

bool relacja_przeciwna_r(const std::string& relation, double v1, const std::string& n1, double v2,
                         const std::string& n2, double v3, const std::string& n3,
                         const std::function<bool(const OppositeBound&)>& visit) {
  // For a text that is no interval relation, `visit` is never called.
  const auto sides = wyznacz_parametry_relacji(relation);
  if (!sides) return false;
  const auto& [left, right] = *sides;
  // The left bound (v1 against v2) is offered before the right bound (v2 against v3). For "<,<"
  // with 5, 3, 4, 5<3 fails and {5, ">=", 3} is offered; if it is declined, 3<4 holds and the
  // result is false.
  if (!holds(left, v1, v2) && visit({v1, opposite_side(left), v2, n1, n2})) return true;
  return !holds(right, v2, v3) && visit({v2, opposite_side(right), v3, n2, n3});
}

}  // namespace qorm::explanation
