// The working tables of the forward subsystem, held by the session: the agenda of the cycle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/bases.h"

namespace qorm::forward {

// The rule cases of the cycle that have candidate sets of their own.
enum RuleCase : std::size_t { kCumulative = 0, kDisjunctive = 1, kSkipped = 2, kRuleCases = 3 };

// A rule of the agenda: its case and its position in the rule table.
struct Waiting {
  RuleCase rule_case;
  std::size_t position;
};

// The model cases of the cycle (cases 8 to 15), each with candidate models of its own.
enum ModelCase : std::size_t {
  kBasicModel = 0,
  kExtendedModel = 1,
  kLinearModel = 2,
  kPolynomialModel = 3,
  kBasicRelationHolds = 4,
  kBasicRelationFails = 5,
  kIntervalHolds = 6,
  kIntervalFails = 7,
  kModelCases = 8
};

// A model of the agenda: its case and its position in its table as the consultation found it.
struct ModelWaiting {
  ModelCase model_case;
  std::size_t position;
};

// The agenda of one consultation. The cycle tries rules in rule-table order in every pass; a
// rule whose attempt cannot succeed, and has no effect, until some name gets a new resultant
// waits under that name instead, and comes back when the name's row is appended. So a pass
// costs what the rules that may act cost, not the size of the rule base. Everything here is
// rebuilt when a forward consultation starts.
struct Tables {
  // The rules as the consultation found them (the rule base does not change during one).
  std::vector<facts::rule> rules;
  // Positions of the rules by number, for the rules that re-arming wakes.
  std::unordered_map<int, std::size_t> position_of;

  // Per rule case, the positions of the rules that a pass tries, in table order.
  std::array<std::set<std::size_t>, kRuleCases> candidates;
  // The rules set aside until the name gets a new `wypadkowa_prbd` row.
  std::unordered_map<std::string, std::vector<Waiting>> waiting;
  // The `wypadkowa_prbd` rows already looked at for waking rules.
  std::uint64_t resultants_seen = 0;

  // Complete groups in the order they were completed, one queue per group case; a conclusion
  // leaves its queue when it has a resultant.
  std::vector<std::string> cumulative_groups;       // case 4
  std::vector<std::string> cumulative_cancelling;   // case 5
  std::vector<std::string> disjunctive_one_sign;    // case 6
  std::vector<std::string> disjunctive_mixed;       // case 7
  std::array<std::size_t, 4> group_heads{};         // first entry of each queue still to look at

  // The models as the consultation found them; blocking may remove some from the model base
  // while it runs (`live_models`).
  std::vector<facts::model_b> basic_models;
  std::vector<facts::model_e> extended_models;
  std::vector<facts::model_lin> linear_models;
  std::vector<facts::model_poly> polynomial_models;
  // The numbers of the models still in the model base, and how many rows its four tables had
  // when they were taken.
  std::unordered_set<int> live_models;
  std::size_t model_rows = 0;
  // Per model case, the positions of the models that a pass tries, in table order. A model whose
  // attempt failed without any effect depends only on the resultants and values it looked up
  // (and on the model base): it waits under those names until one of them gets a new row, or
  // until a model is removed, and is then a candidate again.
  std::array<std::set<std::size_t>, kModelCases> model_candidates;
  std::unordered_map<std::string, std::vector<ModelWaiting>> models_waiting;
  // The `zmienna_ustalona` rows already looked at for waking models; a model has been removed
  // since the waiting models were last woken.
  std::uint64_t values_seen = 0;
  bool models_removed = false;

  // The conclusions declared disjunctive; the askable conditions and their negations; the
  // results of basic models.
  std::unordered_set<std::string> disjunctive;
  std::unordered_set<std::string> askable;
  std::unordered_set<std::string> negated_askable;
  std::unordered_set<std::string> basic_model_results;
};

}  // namespace qorm::forward
