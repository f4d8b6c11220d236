// RuleNames: the rule table with its names numbered, from which a load derives its lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/name_index.h"
#include "store/session.h"
#include "store/text_blocks.h"

namespace qorm::store {

// What a rule's CF text reads as, as the checks of a load ask it: faulty when it is no real or
// a real outside [-1, 1] (NAN included), else whether it is 1 exactly.
enum class CfReading : std::uint8_t { kFaulty, kInRange, kOne };
CfReading read_cf(std::string_view cf);

// Every name of the rules (conclusions and conditions as written, and the conditions without
// their leading "n") gets a number in the order it is first met, so that the lists and checks of
// a load are worked out on numbers: one look-up per occurrence of a name, one copy of each name,
// and one walk over the rules, whose rows are many times the size of the cache.
struct RuleNames {
  static constexpr std::uint32_t kNone = NameIndex::kNone;

  // The names' own copies, packed in blocks that never move, and the number of each name.
  TextBlocks texts;
  NameIndex numbers;

  // The rules in table order: number, conclusion, and their conditions as written
  // (conditions[condition_start[i] .. condition_start[i + 1]]).
  std::vector<int> rule_no;
  std::vector<std::uint32_t> conclusion;
  std::vector<std::uint32_t> condition_start;
  std::vector<std::uint32_t> conditions;
  // What each rule's CF reads as, so that the checks of a load need not read the rules again.
  std::vector<CfReading> cf;
  // For each name met as a condition, the name without a leading "n"; kNone for the others.
  std::vector<std::uint32_t> without_n;

  std::uint64_t built_from = 0;  // the rule table's changes() when built

  std::size_t rules() const { return rule_no.size(); }
  std::size_t names() const { return numbers.size(); }
  std::string_view name(std::uint32_t number) const { return numbers.name(number); }
  std::span<const std::uint32_t> conditions_of(std::size_t rule) const {
    return {conditions.data() + condition_start[rule],
            conditions.data() + condition_start[rule + 1]};
  }
  std::uint32_t find(std::string_view name) const { return numbers.find(name); }
};

// The index of the rule table as it is now; built again only after the table has changed. What
// it hands out stays valid for as long as the caller keeps the pointer.
std::shared_ptr<const RuleNames> rule_names(Session& s);

}  // namespace qorm::store
