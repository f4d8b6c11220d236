// Tarjan's algorithm, with a stack of frames in place of recursion, so that chains of any length
// fit.
#include "verification/components.h"

#include <algorithm>

namespace qorm::verification {
namespace {

// Pops the stack down to and including the root v, giving every popped node the next component id;
// ids follow the order components close, so `of` and `cyclic` stay aligned.
void close_component(Components& c, const std::vector<std::vector<int>>& edges, std::size_t v,
                     std::vector<int>& stack, std::vector<char>& on_stack) {
  const int id = static_cast<int>(c.cyclic.size());
  std::size_t size = 0;
  for (;;) {
    const std::size_t w = static_cast<std::size_t>(stack.back());
    stack.pop_back();
    on_stack[w] = 0;
    c.of[w] = id;
    ++size;
    if (w == v) break;
  }
  const std::vector<int>& out = edges[v];
  // Only matters when the component has one node: then w == v, and a self edge alone makes it
  // cyclic.
  const bool loop = std::find(out.begin(), out.end(), static_cast<int>(v)) != out.end();
  c.cyclic.push_back(size > 1 || loop ? 1 : 0);
}

}  // namespace

Components strongly_connected(const std::vector<std::vector<int>>& edges) {
  const std::size_t n = edges.size();
  Components c;
  c.of.assign(n, -1);
  std::vector<int> order(n, -1);
  std::vector<int> low(n, 0);
  std::vector<char> on_stack(n, 0);
  std::vector<int> stack;
  struct Frame {
    int node;
    std::size_t next_edge;
  };
  std::vector<Frame> frames;
  int counter = 0;
  for (int root = 0; root < static_cast<int>(n); ++root) {
    if (order[static_cast<std::size_t>(root)] >= 0) continue;
    frames.push_back({root, 0});
    while (!frames.empty()) {
      // `f` must not be used after the push below, which may move the frames.
      Frame& f = frames.back();
      const std::size_t v = static_cast<std::size_t>(f.node);
      if (f.next_edge == 0 && order[v] < 0) {
        order[v] = low[v] = counter++;
        stack.push_back(f.node);
        on_stack[v] = 1;
      }
      // One edge per pass; descending leaves the parent frame to resume at its next edge, and a
      // visited node off the stack belongs to a closed component and is ignored.
      if (f.next_edge < edges[v].size()) {
        const std::size_t w = static_cast<std::size_t>(edges[v][f.next_edge++]);
        if (order[w] < 0) {
          frames.push_back({static_cast<int>(w), 0});
        } else if (on_stack[w] != 0) {
          low[v] = std::min(low[v], order[w]);
        }
        continue;
      }
      if (low[v] == order[v]) close_component(c, edges, v, stack, on_stack);
      frames.pop_back();
      // Passes the child's low up, as a recursive return would. For edges 0→1, 1→0, 2→2: low[1]
      // becomes 0, so 0 closes {0, 1} as id 0, and 2 closes alone as cyclic id 1.
      if (!frames.empty()) {
        const std::size_t parent = static_cast<std::size_t>(frames.back().node);
        low[parent] = std::min(low[parent], low[v]);
      }
    }
  }
  return c;
}

}  // namespace qorm::verification
