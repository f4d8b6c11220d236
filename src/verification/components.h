// The strongly connected components of a directed graph, to tell the names that lie on a cycle.
#pragma once

#include <vector>

namespace qorm::verification {

struct Components {
  std::vector<int> of;       // by node: its component
  std::vector<char> cyclic;  // by component: it holds a cycle (two nodes or more, or a loop)

  bool on_cycle(int node) const {
    return cyclic[static_cast<std::size_t>(of[static_cast<std::size_t>(node)])] != 0;
  }
  bool together(int a, int b) const {
    return of[static_cast<std::size_t>(a)] == of[static_cast<std::size_t>(b)];
  }
};

// `edges` holds, by node, the nodes each node leads to (nodes are 0 .. edges.size() - 1).
Components strongly_connected(const std::vector<std::vector<int>>& edges);

}  // namespace qorm::verification
