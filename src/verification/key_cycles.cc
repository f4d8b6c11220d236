// The strongly connected components of the graph of keys, found without recursion.
#include "verification/key_cycles.h"

#include <algorithm>

namespace qorm::verification {

KeyCycles::KeyCycles(const RuleIndex& index)
    : index_(index), edges_(index.names.size()), component_(index.names.size(), -1) {
  for (const IndexedRule& r : index.rules)
    for (NameId c : r.conditions)
      edges_[static_cast<std::size_t>(key(r.conclusion))].push_back(key(c));
  components();
}

bool KeyCycles::on_cycle(NameId root_key) const {
  return cyclic_[static_cast<std::size_t>(component(root_key))] != 0;
}

bool KeyCycles::may_lead_back(NameId name, NameId root_key) const {
  return component(key(name)) == component(root_key);
}

// Tarjan's algorithm, with a stack of frames in place of recursion, so that chains of rules of
// any length fit.
void KeyCycles::components() {
  const std::size_t n = index_.names.size();
  std::vector<int> order(n, -1);
  std::vector<int> low(n, 0);
  std::vector<char> on_stack(n, 0);
  std::vector<NameId> stack;
  struct Frame {
    NameId node;
    std::size_t next_edge;
  };
  std::vector<Frame> frames;
  int counter = 0;
  for (NameId root = 0; root < static_cast<NameId>(n); ++root) {
    if (order[static_cast<std::size_t>(root)] >= 0) continue;
    frames.push_back({root, 0});
    while (!frames.empty()) {
      Frame& f = frames.back();
      const std::size_t v = static_cast<std::size_t>(f.node);
      if (f.next_edge == 0 && order[v] < 0) {
        order[v] = low[v] = counter++;
        stack.push_back(f.node);
        on_stack[v] = 1;
      }
      if (f.next_edge < edges_[v].size()) {
        const std::size_t w = static_cast<std::size_t>(edges_[v][f.next_edge++]);
        if (order[w] < 0) {
          frames.push_back({static_cast<NameId>(w), 0});
        } else if (on_stack[w] != 0) {
          low[v] = std::min(low[v], order[w]);
        }
        continue;
      }
      if (low[v] == order[v]) close_component(v, stack, on_stack);
      frames.pop_back();
      if (!frames.empty()) {
        const std::size_t parent = static_cast<std::size_t>(frames.back().node);
        low[parent] = std::min(low[parent], low[v]);
      }
    }
  }
}

void KeyCycles::close_component(std::size_t v, std::vector<NameId>& stack,
                                std::vector<char>& on_stack) {
  const int id = static_cast<int>(cyclic_.size());
  std::size_t size = 0;
  for (;;) {
    const std::size_t w = static_cast<std::size_t>(stack.back());
    stack.pop_back();
    on_stack[w] = 0;
    component_[w] = id;
    ++size;
    if (w == v) break;
  }
  const std::vector<NameId>& out = edges_[v];
  const bool loop = std::find(out.begin(), out.end(), static_cast<NameId>(v)) != out.end();
  cyclic_.push_back(size > 1 || loop ? 1 : 0);
}

}  // namespace qorm::verification
