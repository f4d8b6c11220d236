// RelationalChains: how the conclusion of each relational model waits on a go-ahead condition,
// the steps that the chains of models follow from a condition to the next.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "store/tables.h"

namespace qorm::verification {

// A condition name as a small integer, valid within one RelationalChains.
using ConditionId = int;

// One step from a condition X to the condition that must hold first: a relational model M that
// concludes X waits on its own go-ahead condition (models = [M]), or on the go-ahead condition of
// an arithmetical basic model F that computes one of M's two arguments (models = [M, F]).
struct ChainStep {
  int models[2] = {0, 0};
  int model_count = 1;
  ConditionId next = 0;
  int source = 0;  // the position of M in `relational`
};

struct RelationalModel {
  int no = 0;
  ConditionId conclusion = 0;
  ConditionId go_ahead = 0;
};

struct RelationalChains {
  std::vector<std::string> names;
  std::unordered_map<std::string, ConditionId> ids;
  // The relational basic models in table order, then the relational extended ones.
  std::vector<RelationalModel> relational;
  // By condition, the steps in the order the chains take them: each relational basic model that
  // concludes it, each relational extended one, then each arithmetical basic model that computes
  // an argument of a relational basic model that concludes it (for each such model in order, the
  // arithmetical ones in table order, argument 1 before argument 2). A condition without steps
  // ends a chain: no relational model concludes it.
  std::vector<std::vector<ChainStep>> steps;

  // The id of `name`, or -1 when no model names it.
  ConditionId find(const std::string& name) const {
    const auto it = ids.find(name);
    return it == ids.end() ? -1 : it->second;
  }
};

// Built from the basic and extended models. A basic model is relational when its operation is one
// of the seven relations (">", "==", "<", ">=", "<=", "><", "<>"), arithmetical otherwise; an
// extended one is relational when its operation is an interval relation. Linear and polynomial
// models take no part.
void build_relational_chains(RelationalChains& chains, store::Tables& models);

}  // namespace qorm::verification
