// Building the index of the constraints by name.
#include "constraints/constraint_index.h"

namespace qorm::constraints {

// Builds, from one constraint table and a rule index, each constraint's members as name ids, the
// holders of each name, and the positions of each constraint number. numbered returns a shared
// empty list for an unknown number.
const std::vector<int>& ConstraintIndex::numbered(int no) const {
  static const std::vector<int> kNone;
  const auto it = by_number.find(no);
  return it == by_number.end() ? kNone : it->second;
}

ConstraintIndex build_constraint_index(const verification::RuleIndex& index,
                                       const FactTable<facts::constraint>& constraints) {
  ConstraintIndex out;
  out.rows = constraints.rows();
  out.holding.resize(index.names.size());
  for (std::size_t c = 0; c < out.rows.size(); ++c) {
    const int position = static_cast<int>(c);
    out.by_number[out.rows[c].no].push_back(position);
    std::vector<NameId>& ids = out.members.emplace_back();
    for (const std::string& member : out.rows[c].conditions) {
      const NameId id = index.find(member);
      ids.push_back(id);
      if (id < 0) continue;
      std::vector<Holding>& of_name = out.holding[static_cast<std::size_t>(id)];
      // Positions only ascend, so a repeated member always finds its constraint's Holding still
      // last and adds to its count: members a, b, a give a one count of 2.
      if (!of_name.empty() && of_name.back().constraint == position)
        ++of_name.back().count;
      else
        of_name.push_back({.constraint = position, .count = 1});
    }
  }
  return out;
}

}  // namespace qorm::constraints
