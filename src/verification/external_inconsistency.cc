// The external-inconsistency search, its verdict and its load-time offer.
#include "verification/external_inconsistency.h"

#include <algorithm>
#include <vector>

#include "store/report.h"
#include "verification/diagnosis_text.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// Where findings can be. A finding is a condition equal to the target or its negation, and all
// of these share the target's key (the name without its leading "n"s), which the negated descent
// keeps. So the keys met on the way from a root's conclusion to a finding lie on one cycle of
// the graph from the key of each rule's conclusion to the keys of its conditions: a root whose
// key lies on no cycle has no finding, and a walk need only enter names whose key lies in the
// strongly connected component of the root's key.
class Cycles {
 public:
  explicit Cycles(const RuleIndex& index)
      : index_(index), edges_(index.names.size()), component_(index.names.size(), -1) {
    for (const IndexedRule& r : index.rules)
      for (NameId c : r.conditions)
        edges_[static_cast<std::size_t>(key(r.conclusion))].push_back(key(c));
    components();
  }

  NameId key(NameId name) const { return index_.name(name).key; }

  // Whether a walk from a root of key `root_key` may find anything.
  bool on_cycle(NameId root_key) const {
    return cyclic_[static_cast<std::size_t>(component(root_key))];
  }
  // Whether a walk from a root of key `root_key` may find anything below `name`.
  bool may_lead_back(NameId name, NameId root_key) const {
    return component(key(name)) == component(root_key);
  }

 private:
  int component(NameId key) const { return component_[static_cast<std::size_t>(key)]; }

  // Tarjan's algorithm, without recursion, so that chains of any length fit.
  void components() {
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

  void close_component(std::size_t v, std::vector<NameId>& stack, std::vector<char>& on_stack) {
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
    cyclic_.push_back(size > 1 || std::find(out.begin(), out.end(), static_cast<NameId>(v)) !=
                                      out.end());
  }

  const RuleIndex& index_;
  std::vector<std::vector<NameId>> edges_;  // by key
  std::vector<int> component_;              // by key
  std::vector<char> cyclic_;                // by component
};

// One rule entered by the walk: the next condition to take, and the descent under way into the
// rules of one name.
struct Step {
  int rule = 0;
  std::size_t next_condition = 0;
  NameId target = 0;
  NameId descent = -1;
  std::size_t next_rule = 0;
  NameId descent_target = 0;
};

class Walk {
 public:
  Walk(Session& s, const RuleIndex& index, WorkBudget& budget)
      : s_(s), index_(index), budget_(budget), cycles_(index), visited_(index.names.size(), 0) {}

  // Walks every chain from the rule at `root`; false when the budget ran out.
  bool from(int root) {
    const IndexedRule& r = rule(root);
    root_key_ = cycles_.key(r.conclusion);
    if (!cycles_.on_cycle(root_key_)) return budget_.spend(1);
    root_no_ = r.no;
    visited_[static_cast<std::size_t>(r.conclusion)] = 1;
    enter(root, r.conclusion);
    while (!steps_.empty())
      if (!next()) return false;
    visited_[static_cast<std::size_t>(r.conclusion)] = 0;
    return true;
  }

 private:
  const IndexedRule& rule(int position) const {
    return index_.rules[static_cast<std::size_t>(position)];
  }

  void enter(int position, NameId target) {
    steps_.push_back({.rule = position, .target = target});
    chain_.push_back(rule(position).no);
  }

  bool next() {
    Step& step = steps_.back();
    if (step.descent >= 0) {
      const std::vector<int>& rules = index_.name(step.descent).rules;
      if (step.next_rule < rules.size()) {
        enter(rules[step.next_rule++], step.descent_target);
        return true;
      }
      visited_[static_cast<std::size_t>(step.descent)] = 0;
      step.descent = -1;
    }
    const std::vector<NameId>& conditions = rule(step.rule).conditions;
    if (step.next_condition == conditions.size()) {
      steps_.pop_back();
      chain_.pop_back();
      return true;
    }
    if (!budget_.spend(1)) return false;
    const NameId w = conditions[step.next_condition++];
    const NameInfo& target = index_.name(step.target);
    if (index_.name(w).rest == step.target || target.rest == w) record();
    if (w == step.target) record();
    const bool negated = index_.name(w).rest >= 0;
    const NameId name = negated ? index_.name(w).rest : w;
    if (visited_[static_cast<std::size_t>(name)] == 0 && cycles_.may_lead_back(name, root_key_)) {
      visited_[static_cast<std::size_t>(name)] = 1;
      step.descent = name;
      step.next_rule = 0;
      step.descent_target = negated ? target.negation : step.target;
    }
    return true;
  }

  // A finding: the root, the rule entered last, and the chain from it back to the root.
  void record() {
    budget_.spend(chain_.size());
    s_.verification.reguly_sprzeczne.add(
        {root_no_, chain_.back(), facts::Ints(chain_.rbegin(), chain_.rend())});
  }

  Session& s_;
  const RuleIndex& index_;
  WorkBudget& budget_;
  Cycles cycles_;
  std::vector<char> visited_;  // the names entered on the chain under way
  std::vector<Step> steps_;
  facts::Ints chain_;  // the rule numbers entered, the root first
  int root_no_ = 0;
  NameId root_key_ = 0;
};

}  // namespace

bool badaj_sprzecznosc_1z(Session& s, WorkBudget& budget) {
  s.verification.reguly_sprzeczne.clear();
  s.verification.sprzecznosc_1z.clear();
  const RuleIndex& index = current_index(s);
  Walk walk(s, index, budget);
  for (std::size_t root = 0; root < index.rules.size(); ++root)
    if (!walk.from(static_cast<int>(root))) return false;
  s.verification.sprzecznosc_1z.add({s.verification.reguly_sprzeczne.empty() ? "NO" : "YES"});
  return true;
}

bool informuj_sprzecznosc_1z(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  const std::string name = loaded->value;
  const std::string type = kInconsistencyType;
  WorkBudget budget;
  if (!badaj_sprzecznosc_1z(s, budget)) {
    report_stopped_test(s, "The test for external inconsistencies");
    return false;
  }
  if (s.verification.reguly_sprzeczne.empty()) {
    s.port.pane_write(" The loaded rule base" + name + "\n");
    s.port.pane_write(" is not externally inconsistent.  " + type + " sprzeczna.");
    s.port.note("Information on inconsistency", "Augmented Uncertain Rule Base\n   " + name +
                                                    "\nis not externally " + type +
                                                    " inconsistent.");
    return true;
  }
  store::pisz(s, " The rule base contains at least one external inconsistency ");
  store::piszcr(s);
  store::pisz(s, " of type " + type + ".");
  store::piszcr(s);
  store::piszcr(s);
  for (const char* line :
       {" The loaded rule base may be only edited, but not used for chaining.",
        " Neither is it possible to load the corresponding constraint base.",
        " You may however run a diagnostic check revealing the nature of ", " inconsistency.",
        " For this  proceed with the loaded rule base and enter the "}) {
    store::pisz(s, line);
    store::piszcr(s);
  }
  store::pisz(s, " option: 'Rule Base /Diagnosing External Inconsistencies'");
  store::piszcr(s);
  store::piszcr(s);
  store::pisz(s, " where a detailed message highlighting the nature of inconsistencies");
  store::piszcr(s);
  store::pisz(s, " is to be found.");
  store::piszcr(s);
  store::piszcr(s);
  s.port.note("Information on inconsistency",
              "Augmented Uncertain Rule Base\n   " + name +
                  "\ncontains at least one external inconsistency \nof type  " + type +
                  ".\n\nThe loaded rule base may be only edited, \nbut not used for chaining."
                  "\nNeither is it possible to load the corresponding \nconstraint, model or "
                  "advice base.\nYou may however run a diagnostic check \nrevealing the nature "
                  "of  inconsistency.\nFor this  enter the option \n   'Uncertain Rule Base\n  "
                  "   Diagnosing External Inconsistencies'\nwhere a detailed message "
                  "highlighting the nature \nof inconsistencies is to be found.");
  s.port.set_menu_enabled(10076, true);
  return false;
}

bool testuj_sprzecznosc_1z(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  const std::string name = loaded->value;
  s.port.pane_write("The loaded rule base " + name +
                    " may be tested for external inconsistencies.\n"
                    "This test may take a lot of time for large and heavily nested rule bases. "
                    "\n\n"
                    "This test should be used while developing or modifying rule bases.\n"
                    "For routine uses of the rule base the test should be bypassed.\n"
                    "Remember that external inconsistencies may break down the chaining "
                    "process.\n");
  const std::string question =
      "Augmented Uncertain Rule Base\n   " + name +
      "\nmay be tested for external inconsistencies.\n\nThis test may take a lot of time for "
      "\nlarge and heavily nested rule bases. \nThis test should be performed while "
      "\ndeveloping or modifying rule bases.\nFor routine uses of the rule base \nthe test "
      "should be bypassed.\nRemember that external inconsistencies \nmay break down the "
      "chaining process.\n\nDo you wish to test the rule base \nfor external inconsistencies?";
  if (s.port.ask("Choose", question, {"Yes", "No"}) != 1) return true;
  return informuj_sprzecznosc_1z(s);
}

}  // namespace qorm::verification
