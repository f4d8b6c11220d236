// The strongly connected components of the graph of keys.
#include "verification/key_cycles.h"

namespace qorm::verification {

KeyCycles::KeyCycles(const RuleIndex& index) : index_(index) {
  std::vector<std::vector<NameId>> edges(index.names.size());
  for (const IndexedRule& r : index.rules)
    for (NameId c : r.conditions)
      edges[static_cast<std::size_t>(key(r.conclusion))].push_back(key(c));
  components_ = strongly_connected(edges);
}

bool KeyCycles::on_cycle(NameId root_key) const { return components_.on_cycle(root_key); }

bool KeyCycles::may_lead_back(NameId name, NameId root_key) const {
  return components_.together(key(name), root_key);
}

}  // namespace qorm::verification
