// Models with the same result at the start of chaining: notes on pairs of kinds, and the refusal
// of results of one kind.
#include "analysis/same_result_at_chaining.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "analysis/model_kinds.h"
#include "store/lists.h"

namespace qorm::analysis {
namespace {

// The heading of the note of each kind and of each pair of kinds, in the order of kKinds and
// kKindPairs.
constexpr std::array<const char*, 4> kKindHeadings{
    "The model base contains basic models ", "The model base contains extended models ",
    "The model base contains linear models", "The model base contains polynomial models "};
constexpr std::array<const char*, 6> kPairHeadings{
    "The model base contains basic and extended models",
    "The model base contains basic and linear models ",
    "The model base contains basic and polynomial models",
    "The model base contains extended and linear  models",
    "The model base contains extended and polynomial  models",
    "The model base contains linear and polynomial  models"};

void same_result_note(Session& s, const std::string& heading, const std::string& result) {
  s.port.note("Attention!",
              heading + "\nhaving the same results:" + "\n               " + result +
                  "\nThe go-ahead conditions of those models are not mutually exclusive, "
                  "\nbecause there is no constraint base  nor relational models to accomplish "
                  "this.\nEnter the  option 'Model Base/ Model Base Editing'\nand correct the "
                  "model base, or enter the  option:\n'Constraint Base/ Constraint Base Creating "
                  "'\nand design a proper constraint base.");
}

bool complementary(const std::string& a, const std::string& b) {
  return a != b && store::negacja(a, b);
}

// The conditions that some `exclusive_models` list declares, and whether one list holds all of
// a go-ahead list.
struct Declarations {
  std::vector<std::unordered_set<std::string>> lists;
  std::unordered_set<std::string> declared;

  bool one_list_holds(const facts::Strings& go_aheads) const {
    return std::any_of(lists.begin(), lists.end(), [&](const auto& list) {
      return std::all_of(go_aheads.begin(), go_aheads.end(),
                         [&](const std::string& c) { return list.contains(c); });
    });
  }
};

Declarations declarations(Session& s) {
  Declarations d;
  s.store.exclusive_models.walk([&](const facts::exclusive_models& e) {
    d.lists.emplace_back(e.conditions.begin(), e.conditions.end());
    d.declared.insert(e.conditions.begin(), e.conditions.end());
  });
  return d;
}

// Each pair of models of the two kinds with one result is judged on its own: a complementary
// pair elsewhere does not silence it.
void warn_about_pair(Session& s, const KindModels& first, const KindModels& second,
                     const Declarations& d, const char* heading) {
  for (const KindModel& m : first.models) {
    const auto others = second.by_result.find(m.result);
    if (others == second.by_result.end()) continue;
    for (std::size_t position : others->second) {
      const std::string& other = second.models[position].go_ahead;
      if (complementary(m.go_ahead, other) || d.declared.contains(m.go_ahead) ||
          d.declared.contains(other))
        continue;
      same_result_note(s, heading, m.result);
    }
  }
}

// The models counted with `m`: those of the kind with its result, and for extended models also
// with its operation. The key names the group; the list holds their go-ahead conditions.
std::string group_key(ModelKind which, const KindModel& m) {
  return which == ModelKind::kExtended ? m.result + '\0' + m.op : m.result;
}

facts::Strings counted_with(const KindModels& kind, ModelKind which, const KindModel& m) {
  facts::Strings list;
  for (std::size_t position : kind.by_result.at(m.result)) {
    const KindModel& other = kind.models[position];
    if (which != ModelKind::kExtended || other.op == m.op) list.push_back(other.go_ahead);
  }
  return list;
}

// Each result stands on its own: a complementary pair or a declaration that settles one result
// settles no other.
bool single_kind_passes(Session& s, const KindModels& kind, ModelKind which, const Declarations& d,
                        const char* heading) {
  FactTable<facts::Str>& refused = s.analysis.wielokrotny_bez_ograniczen;
  std::unordered_set<std::string> judged;
  std::unordered_set<std::string> refused_results;
  for (const KindModel& m : kind.models) {
    if (!m.mathematical || refused_results.contains(m.result) ||
        !judged.insert(group_key(which, m)).second)
      continue;
    const facts::Strings list = counted_with(kind, which, m);
    if (list.size() < 2 || (list.size() == 2 && complementary(list[0], list[1])) ||
        d.one_list_holds(list))
      continue;
    refused_results.insert(m.result);
    refused.add({m.result});
  }
  if (refused.empty()) return true;
  refused.walk([&](const facts::Str& result) { same_result_note(s, heading, result.value); });
  return false;
}

}  // namespace

bool testuj_wyniki_wielokrotne_bez_ograniczen(Session& s) {
  s.analysis.wielokrotny_bez_ograniczen.clear();
  const AllModels models = all_models(s);
  const Declarations d = declarations(s);
  for (std::size_t i = 0; i < kKindPairs.size(); ++i)
    warn_about_pair(s, of(models, kKindPairs[i].first), of(models, kKindPairs[i].second), d,
                    kPairHeadings[i]);
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (!single_kind_passes(s, of(models, kKinds[i]), kKinds[i], d, kKindHeadings[i])) return false;
  return true;
}

}  // namespace qorm::analysis
