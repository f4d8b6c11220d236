// The working tables of the forward subsystem, held by the session: the agenda of the cycle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "inference/resultant_table.h"
#include "store/bases.h"
#include "store/position_set.h"

namespace qorm::forward {

// The rule cases of the cycle that have candidate sets of their own.
enum RuleCase : std::size_t { kCumulative = 0, kDisjunctive = 1, kSkipped = 2, kRuleCases = 3 };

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

// A rule of the agenda: its row in the rule table, and its names as numbers of the resultant
// table. The rule table does not change during a consultation (only loading a rule base changes
// it, and no command runs inside a consultation), so its rows are not copied.
struct AgendaRule {
  const facts::rule* row;
  inference::NameId conclusion;
  std::uint32_t first_condition;  // into Tables::condition_names
  std::uint32_t conditions;       // how many
  std::uint32_t number_at;        // the position of the first rule of the same number
};

// What the agenda knows of a name, as bits.
enum NameKind : std::uint8_t {
  kDisjunctiveConclusion = 1,
  kAskable = 2,
  kNegatedAskable = 4,
  kBasicModelResult = 8,
};

// A rule waiting for a name (its position and the case it waits in), linked to the next rule
// waiting for the same name. A large base sets hundreds of thousands aside: they are kept small.
struct WaitingLink {
  std::uint32_t position;
  std::uint32_t next;
  std::uint8_t rule_case;
};

// The agenda of one consultation. The cycle tries rules in rule-table order in every pass; a
// rule whose attempt cannot succeed, and has no effect, until some name gets a new resultant
// waits under that name instead, and comes back when the name's row is appended. So a pass
// costs what the rules that may act cost, not the size of the rule base. Everything here is
// rebuilt when a forward consultation starts; names are numbered by the resultant table, which
// is cleared only before that.
struct Tables {
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // The rules as the consultation found them, and the numbers of their conditions, rule after
  // rule.
  std::vector<AgendaRule> rules;
  std::vector<inference::NameId> condition_names;
  // Each rule number with the position of its first rule, where that number's firing mark is
  // kept, in order of the numbers.
  std::vector<std::pair<int, std::uint32_t>> first_of_number;
  // The kinds of each name (NameKind bits), by name number; names numbered later have none.
  std::vector<std::uint8_t> name_kinds;

  // Per rule case, the positions of the rules that a pass tries, in table order.
  std::array<store::PositionSet, kRuleCases> candidates;
  // The rules set aside until the name gets a new `wypadkowa_prbd` row: by name number, the
  // first of a chain of links.
  std::vector<std::uint32_t> first_waiting;
  std::vector<WaitingLink> waiting_links;
  // The `wypadkowa_prbd` rows already looked at for waking rules.
  std::uint64_t resultants_seen = 0;

  // The pending lists and the firing marks as the cycle sees them, so that a pass looks up
  // neither by name nor by number; each is taken again from its table when that has changed
  // other than through the cycle (a backward evaluation of a go-ahead condition fires rules too).
  // By conclusion number, how many rules the first pending list of the conclusion still holds
  // (-1 without one), cumulative lists first, and each table's changes() then.
  std::array<std::vector<std::int32_t>, 2> rules_left;
  std::array<std::uint64_t, 2> rules_left_of{UINT64_MAX, UINT64_MAX};
  // By position of the first rule of each number, whether that number has a firing mark, and
  // the marks' changes() then.
  std::vector<bool> fired;
  std::uint64_t fired_of = UINT64_MAX;
  // By the same positions, whether a contribution of that number may be in `prbd`, and the
  // table's changes() after the cycle last recorded one (UINT64_MAX when it had rows of its own
  // at the start). While the count is the same, a number without the mark has no contribution,
  // and its first one is added without searching the conclusion's rows for one to replace.
  std::vector<bool> contributed;
  std::uint64_t contributions_of = UINT64_MAX;
  // By condition number c, the positions of the rules that have it among their conditions, once
  // per occurrence, in rule-table order: user_positions[users_from[c] .. users_from[c + 1]).
  std::vector<std::uint32_t> users_from;
  std::vector<std::uint32_t> user_positions;
  // Beside each of those positions, where that rule's firing mark is kept (its number_at): a
  // firing asks whether any rule using its conclusion has a mark, and this answers it without
  // reading each user's rule, which lies anywhere in the agenda.
  std::vector<std::uint32_t> user_marks;

  // Complete groups in the order they were completed, one queue per group case, as conclusion
  // numbers; a conclusion leaves its queue when it has a resultant.
  std::vector<inference::NameId> cumulative_groups;      // case 4
  std::vector<inference::NameId> cumulative_cancelling;  // case 5
  std::vector<inference::NameId> disjunctive_one_sign;   // case 6
  std::vector<inference::NameId> disjunctive_mixed;      // case 7
  std::array<std::size_t, 4> group_heads{};  // first entry of each queue still to look at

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
  // attempt was idle (agenda.h) depends only on the resultants and values it looked up (and on
  // the model base): it waits under those names until one of them gets a new row, or until a
  // model is removed, and is then a candidate again.
  std::array<std::set<std::size_t>, kModelCases> model_candidates;
  std::unordered_map<std::string, std::vector<ModelWaiting>> models_waiting;
  // The `zmienna_ustalona` rows already looked at for waking models; a model has been removed
  // since the waiting models were last woken.
  std::uint64_t values_seen = 0;
  bool models_removed = false;
};

}  // namespace qorm::forward
