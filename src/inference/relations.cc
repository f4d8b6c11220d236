// The relations of relational models: the tests and the wording of a relation's opposite.
#include "inference/relations.h"

namespace qorm::inference {
namespace {

// The two halves of an extended relation: "<" or "<=".
bool compare(const std::string& half, double x, double y) { return half == "<" ? x < y : x <= y; }

// The opposite form of one violated half: "<" becomes ">=", "<=" becomes ">".
std::string opposite_half(const std::string& half) { return half == "<" ? ">=" : ">"; }

}  // namespace

bool is_basic_relation(const std::string& op) {
  return op == ">" || op == "==" || op == "<" || op == ">=" || op == "<=" || op == "><" ||
         op == "<>";
}

// Decided by wyznacz_parametry_relacji, so a name is extended exactly when that function splits it
// into two halves.
bool is_extended_relation(const std::string& op) {
  return wyznacz_parametry_relacji(op).has_value();
}

// Comparisons are on exact doubles: 0.1 + 0.2 == 0.3 is false.
bool relacja(const std::string& rel, double x, double y) {
  if (rel == ">") return x > y;
  if (rel == "<") return x < y;
  if (rel == ">=") return x >= y;
  if (rel == "<=") return x <= y;
  if (rel == "><" || rel == "<>") return x != y;
  if (rel == "==") return x == y;
  // Unknown names, extended ones such as "<,<" included, hold for no pair of values.
  return false;
}

bool relacja_r(const std::string& rel, double x, double y, double z) {
  const std::optional<RelationParts> parts = wyznacz_parametry_relacji(rel);
  // Both halves must hold: for "<=,<" over 1, 1, 2, both 1 <= 1 and 1 < 2 are true.
  return parts && compare(parts->left, x, y) && compare(parts->right, y, z);
}

std::optional<std::string> relacja_przeciwna(const std::string& rel) {
  if (rel == ">") return "<=";
  if (rel == "<") return ">=";
  if (rel == ">=") return "<";
  if (rel == "<=") return ">";
  if (rel == "><" || rel == "<>") return "==";
  // Both not-equal spellings map to "==", but "==" maps back only to "><".
  if (rel == "==") return "><";
  // Extended relations have no single opposite and give nullopt.
  return std::nullopt;
}

// Only the four pairings of < and <= are extended; any other spelling, such as one containing > or
// a space, gives nullopt.
std::optional<RelationParts> wyznacz_parametry_relacji(const std::string& rel) {
  if (rel == "<,<") return RelationParts{"<", "<"};
  if (rel == "<=,<") return RelationParts{"<=", "<"};
  if (rel == "<,<=") return RelationParts{"<", "<="};
  if (rel == "<=,<=") return RelationParts{"<=", "<="};
  return std::nullopt;
}

bool relacja_przeciwna_r(const std::string& rel, double v1, const std::string& n1, double v2,
                         const std::string& n2, double v3, const std::string& n3,
                         const std::function<bool(const OppositeBound&)>& visit) {
  const std::optional<RelationParts> parts = wyznacz_parametry_relacji(rel);
  if (!parts) return false;
  // The left half is offered first; if visit accepts it, the right half is never tested. For "<,<"
  // over 3, 2, 1, the left half gives 3 >= 2.
  if (!compare(parts->left, v1, v2) && visit({v1, opposite_half(parts->left), v2, n1, n2}))
    return true;
  // Reached when the left half held or was declined; the result is false when the right half holds
  // as well.
  return !compare(parts->right, v2, v3) && visit({v2, opposite_half(parts->right), v3, n2, n3});
}

}  // namespace qorm::inference
