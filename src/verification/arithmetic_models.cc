// The direct and nested tests of the arithmetical models.
#include "verification/arithmetic_models.h"

#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/model_views.h"
#include "store/real_reading.h"
#include "store/tables.h"
#include "verification/components.h"
#include "verification/name_marks.h"

namespace qorm::verification {
namespace {

bool holds_yes(const FactTable<facts::Str>& flag) {
  return flag.contains([](const facts::Str& f) { return f.value == "YES"; });
}

void set_yes(FactTable<facts::Str>& flag) {
  if (!holds_yes(flag)) flag.add({"YES"});
}

void append_argument_lists(store::Tables& t) {
  auto& lists = t.lista_argumentow_modelu_arytmetycznego;
  t.model_b.walk([&](const facts::model_b& m) {
    if (store::is_basic_binary_arithmetic(m.op)) lists.add({m.no, m.result, {m.arg1, m.arg2}});
    // A function of one argument computes its result from argument 1 alone.
    if (store::is_basic_unary_arithmetic(m.op)) lists.add({m.no, m.result, {m.arg1}});
  });
  t.model_e.walk([&](const facts::model_e& m) {
    if (store::is_extended_arithmetic(m.op)) lists.add({m.no, m.result, m.args});
  });
  t.model_lin.walk([&](const facts::model_lin& m) {
    facts::Strings args = m.coefficients;
    args.insert(args.end(), m.variables.begin(), m.variables.end());
    lists.add({m.no, m.result, std::move(args)});
  });
  t.model_poly.walk([&](const facts::model_poly& m) {
    facts::Strings args{m.variable};
    args.insert(args.end(), m.coefficients.begin(), m.coefficients.end());
    lists.add({m.no, m.result, std::move(args)});
  });
}

// The argument lists with names as small integers, and who computes and who uses each name.
struct Entry {
  int no = 0;
  int result = 0;
  std::vector<int> args;
};

class Walks {
 public:
  Walks(Session& s, WorkBudget& budget) : s_(s), budget_(budget) {
    s.store.lista_argumentow_modelu_arytmetycznego.walk(
        [&](const facts::lista_argumentow_modelu_arytmetycznego& e) {
          Entry entry{e.no, intern(e.result), {}};
          for (const std::string& a : e.arguments) entry.args.push_back(intern(a));
          entries_.push_back(std::move(entry));
          texts_.push_back(e.result);
        });
    producers_.resize(variable_.size());
    users_.resize(variable_.size());
    std::vector<std::vector<int>> edges(variable_.size());  // from a result to its arguments
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
      const Entry& e = entries_[static_cast<std::size_t>(i)];
      producers_[static_cast<std::size_t>(e.result)].push_back(i);
      for (int a : e.args) {
        users_[static_cast<std::size_t>(a)].push_back(i);
        edges[static_cast<std::size_t>(e.result)].push_back(a);
      }
    }
    components_ = strongly_connected(edges);
  }

  // The direct test, then the nested walk, of every entry in table order.
  bool run() {
    NameMarks visited(variable_.size());
    NameMarks holders(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      budget_.position(i, entries_.size());
      const Entry& e = entries_[i];
      if (!budget_.spend(1 + e.args.size())) return false;
      for (int a : e.args)
        if (a == e.result) {
          s_.verification.model_arytmetyczny_sprzeczny.add({e.no, texts_[i]});
          direct_.insert({e.no, e.result});
          set_yes(s_.verification.model_aryt_sprzeczny);
        }
      // A walk finds its way back to the result only through names on one cycle with it.
      if (direct_.count({e.no, e.result}) > 0 || !components_.on_cycle(e.result)) continue;
      visited.clear();
      holders.clear();
      for (int user : users_[static_cast<std::size_t>(e.result)])
        holders.mark(static_cast<std::size_t>(user));
      if (!walk(i, visited, holders)) return false;
    }
    return true;
  }

 private:
  int intern(const std::string& name) {
    const auto [it, added] = ids_.emplace(name, static_cast<int>(variable_.size()));
    if (added) variable_.push_back(!store::read_real(name).has_value());
    return it->second;
  }

  // The first model that computes `name`, other than model `no`, whose arguments hold the
  // examined result; -1 when there is none.
  int holder_of(int name, int no, const NameMarks& holders) const {
    for (int p : producers_[static_cast<std::size_t>(name)])
      if (entries_[static_cast<std::size_t>(p)].no != no &&
          holders.marked(static_cast<std::size_t>(p)))
        return p;
    return -1;
  }

  // Depth first from the arguments of entry `root`: at each argument, first every model that
  // computes it and whose arguments do not hold the result (a name is entered once, the result
  // never), then, those failing, the first that computes it and holds the result, which is the
  // finding. Names off the result's cycles lead to no finding and are passed over. The stack is
  // the path; false when the budget is spent.
  bool walk(std::size_t root, NameMarks& visited, const NameMarks& holders) {
    struct Frame {
      int entry = 0;
      std::size_t position = 0;  // in the entry's arguments
      std::size_t producer = 0;  // the next model to try for the argument at `position`
      bool descending = false;
    };
    const Entry& examined = entries_[root];
    visited.mark(static_cast<std::size_t>(examined.result));
    std::vector<Frame> path{{.entry = static_cast<int>(root)}};
    while (!path.empty()) {
      if (!budget_.spend(1)) return false;
      const std::size_t top = path.size() - 1;
      const Entry& e = entries_[static_cast<std::size_t>(path[top].entry)];
      if (path[top].position == e.args.size()) {
        path.pop_back();
        continue;
      }
      const int name = e.args[path[top].position];
      if (!components_.together(name, examined.result)) {
        ++path[top].position;
        continue;
      }
      if (!path[top].descending) {
        path[top].descending = true;
        path[top].producer = 0;
        // A numeric constant, and a name already entered, are not entered again.
        if (!variable_[static_cast<std::size_t>(name)] ||
            !visited.mark(static_cast<std::size_t>(name)))
          path[top].producer = producers_[static_cast<std::size_t>(name)].size();
      }
      const std::vector<int>& producers = producers_[static_cast<std::size_t>(name)];
      bool entered = false;
      while (path[top].producer < producers.size() && !entered) {
        const int p = producers[path[top].producer++];
        if (!budget_.spend(1)) return false;
        if (entries_[static_cast<std::size_t>(p)].no == examined.no ||
            holders.marked(static_cast<std::size_t>(p)))
          continue;
        path.push_back({.entry = p});
        entered = true;
      }
      if (entered) continue;
      const int holder = holder_of(name, examined.no, holders);
      if (holder >= 0) {
        facts::Ints chain{entries_[static_cast<std::size_t>(holder)].no};
        for (auto it = path.rbegin(); it != path.rend(); ++it)
          chain.push_back(entries_[static_cast<std::size_t>(it->entry)].no);
        if (!budget_.spend(chain.size())) return false;
        s_.verification.model_arytmetyczny_sprzeczny_gleboko.add(
            {examined.no, std::move(chain), texts_[root]});
        set_yes(s_.verification.model_sprzeczny_gleboko);
        return true;
      }
      path[top].descending = false;
      ++path[top].position;
    }
    return true;
  }

  Session& s_;
  WorkBudget& budget_;
  std::unordered_map<std::string, int> ids_;
  std::vector<bool> variable_;  // by name: whether it is no numeric constant
  std::vector<Entry> entries_;
  std::vector<std::string> texts_;           // by entry: its result
  std::vector<std::vector<int>> producers_;  // by name: the entries that compute it
  std::vector<std::vector<int>> users_;      // by name: the entries whose arguments hold it
  std::set<std::pair<int, int>> direct_;     // (number, result) of the direct findings
  Components components_;                    // of the graph from results to arguments
};

}  // namespace

bool badaj_sprzecznosc_modeli_arytmetycznych(Session& s, WorkBudget& budget) {
  append_argument_lists(s.store);
  return Walks(s, budget).run();
}

bool model_sprzeczny(const Session& s) {
  return holds_yes(s.verification.model_aryt_sprzeczny) ||
         holds_yes(s.verification.model_sprzeczny_gleboko);
}

}  // namespace qorm::verification
