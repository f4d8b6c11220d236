// The redundancy search, its verdict and its load-time offer.
#include "verification/redundancy.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "store/report.h"
#include "ui/ids.h"
#include "verification/diagnosis_text.h"
#include "verification/flattenings.h"
#include "verification/nesting_question.h"
#include "verification/redundant_flattenings.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// The flattenings of one rule of a pair that may be within or around some flattening of the
// other, with their askable names as bits, and how the run ended.
struct Side {
  std::vector<Flattening> all;
  std::vector<NameBits> bits;
  FlatteningEnd end = FlatteningEnd::kDone;
};

class Search {
 public:
  Search(Session& s, WorkBudget& budget, const RedundancyLimits& limits)
      : s_(s),
        index_(current_index(s)),
        bounds_(current_bounds(s)),
        budget_(budget),
        limits_(limits),
        counts_(index_,
                limits.enumerate_up_to == UINT64_MAX ? UINT64_MAX : limits.enumerate_up_to + 1) {
    s.verification.reguly_nadmiarowe_n1.walk([&](const facts::reguly_nadmiarowe_n1& p) {
      stored_.insert({p.first_no, p.second_no});
    });
  }

  // False when the budget was spent first.
  bool run() {
    for (std::size_t p1 = 0; p1 < index_.rules.size(); ++p1) {
      budget_.position(p1, index_.rules.size());
      const IndexedRule& r1 = index_.rules[p1];
      for (int p2 : index_.name(r1.conclusion).rules) {
        const IndexedRule& r2 = index_.rules[static_cast<std::size_t>(p2)];
        if (!budget_.spend(1)) return false;
        if (r2.no == r1.no || stored_.contains({r1.no, r2.no}) || stored_.contains({r2.no, r1.no}))
          continue;
        compare(p1, static_cast<std::size_t>(p2));
        if (budget_.spent()) return false;
      }
    }
    return true;
  }

  std::size_t unsettled() const { return unsettled_; }
  std::size_t crowded() const { return crowded_; }
  std::size_t exemplified() const { return exemplified_; }

 private:
  // What every flattening of the rule at `position` must hold and what one may hold.
  struct Bounds {
    NameBits must;
    NameBits reach;
  };
  const Bounds& bounds_of(std::size_t position) {
    if (rule_bounds_.empty()) rule_bounds_.resize(index_.rules.size());
    std::optional<Bounds>& b = rule_bounds_[position];
    if (!b) {
      const std::vector<NameId>& conditions = index_.rules[position].conditions;
      b = Bounds{bounds_.must(conditions), bounds_.reach(conditions)};
    }
    return *b;
  }

  // A flattening is within another when its names are a subset of the other's. The runs of the
  // rule at `position` are passed over where their flattenings can be neither within nor around
  // any of the other rule's: they must hold a name the other rule's never hold, and never hold
  // all the other rule's always hold. `other_uncut` allows it: see compare.
  Side side(std::size_t position, std::size_t other, bool other_uncut) {
    FlatteningBounds& b = bounds_;
    const Bounds& theirs = bounds_of(other);
    const Unwanted apart = [&](std::span<const NameId> list) {
      return other_uncut && !FlatteningBounds::subset(b.must(list), theirs.reach) &&
             !FlatteningBounds::subset(theirs.must, b.reach(list));
    };
    Side out;
    // The run spends on each flattening as much as it holds here, for as long as the pair takes.
    out.end = flatten_rule_bounded(s_, position, budget_, apart, [&](const Flattening& f) {
      out.all.push_back(f);
      out.bits.push_back(b.bits_of(f.flat));
      return false;
    });
    return out;
  }

  bool apart_at_start(std::size_t p1, std::size_t p2) {
    const Bounds& one = bounds_of(p1);
    const Bounds& two = bounds_of(p2);
    return !FlatteningBounds::subset(one.must, two.reach) &&
           !FlatteningBounds::subset(two.must, one.reach);
  }

  // Every flattening of the first rule against every flattening of the second, in the order of
  // the two runs, less those passed over on the bounds, each side made once. The full walk
  // flattens the second rule anew after each flattening of the first and names it, when its run
  // is cut, after the first of them; so the first rule's runs are passed over only when the
  // second rule's cannot be cut, and the name comes where it came.
  void compare(std::size_t p1, std::size_t p2) {
    const IndexedRule& r1 = index_.rules[p1];
    const IndexedRule& r2 = index_.rules[p2];
    const bool first_uncut = bounds_.ends_within(r1.conditions, pass_limit(index_));
    const bool second_uncut = bounds_.ends_within(r2.conditions, pass_limit(index_));
    // Nesting goes both ways, so a pair that gave nothing gives nothing the other way round
    // either; only a cut could add a message.
    if (first_uncut && second_uncut && (apart_at_start(p1, p2) || barren_.contains({p2, p1})))
      return;
    if (first_uncut && second_uncut && too_many_to_hold(r1, r2)) {
      compare_without_holding(p1, p2);
      return;
    }
    const std::size_t hits = s_.verification.reguly_nadmiarowe_n1.size();
    const Side first = side(p1, p2, second_uncut);
    if (first.end == FlatteningEnd::kOverBudget || first.end == FlatteningEnd::kAccepted) return;
    if (!first.all.empty()) {
      const Side second = side(p2, p1, true);
      if (second.end == FlatteningEnd::kOverBudget || second.end == FlatteningEnd::kAccepted)
        return;
      for (std::size_t i = 0; i < first.all.size(); ++i) {
        // A unit for every eight comparisons, each a few words of bits.
        if (!budget_.spend(1 + second.all.size() / 8)) return;
        for (std::size_t k = 0; k < second.all.size(); ++k) {
          if (FlatteningBounds::subset(second.bits[k], first.bits[i]) ||
              FlatteningBounds::subset(first.bits[i], second.bits[k]))
            record(r1, first.all[i], r2, second.all[k]);
        }
        if (i == 0 && second.end == FlatteningEnd::kCut) unflattenable(r2.no);
      }
    }
    if (first.end == FlatteningEnd::kCut) unflattenable(r1.no);
    if (!budget_.spent() && s_.verification.reguly_nadmiarowe_n1.size() == hits)
      barren_.insert({p1, p2});
  }

  bool too_many_to_hold(const IndexedRule& r1, const IndexedRule& r2) {
    const std::uint64_t first = counts_.at_most(r1.conditions);
    const std::uint64_t second = counts_.at_most(r2.conditions);
    return first != 0 && second > limits_.enumerate_up_to / first;
  }

  // A pair with too many flattenings to hold: its hits come in the same order, up to the limits.
  // A pair with none is not searched again the other way round, settled or not. A pair that a
  // short walk does not settle is put to the clause solver first: one it shows to have no hit is
  // not walked further; one it shows to have some whose walk reaches none keeps one hit of its
  // own finding.
  void compare_without_holding(std::size_t p1, std::size_t p2) {
    const IndexedRule& r1 = index_.rules[p1];
    const IndexedRule& r2 = index_.rules[p2];
    Nesting within;
    Nesting around;
    if (limits_.conflicts_per_pair > 0) {
      std::vector<std::pair<Flattening, Flattening>> early;
      const PairEnd end =
          walk(r1, r2, limits_.short_walk_steps,
               [&](const Flattening& f1, const Flattening& f2) { early.emplace_back(f1, f2); });
      if (end == PairEnd::kOverBudget) return;
      if (end != PairEnd::kStepLimit) {
        for (const auto& [f1, f2] : early) record(r1, f1, r2, f2);
        settle(p1, p2, end, !early.empty());
        return;
      }
      if (early.empty()) {
        within = ask(r1, r2);
        if (within.answer != Satisfiable::kYes) around = ask(r2, r1);
        if (budget_.spent()) return;
        if (within.answer == Satisfiable::kNo && around.answer == Satisfiable::kNo) {
          barren_.insert({p1, p2});
          return;
        }
      }
    }
    const std::size_t hits = s_.verification.reguly_nadmiarowe_n1.size();
    const PairEnd end =
        walk(r1, r2, limits_.steps_per_pair,
             [&](const Flattening& f1, const Flattening& f2) { record(r1, f1, r2, f2); });
    if (end == PairEnd::kOverBudget) return;
    const bool found = s_.verification.reguly_nadmiarowe_n1.size() > hits;
    if (end == PairEnd::kStepLimit && !found && example(r1, r2, within, around)) {
      ++exemplified_;
      return;
    }
    if (budget_.spent()) return;
    settle(p1, p2, end, found);
  }

  PairEnd walk(const IndexedRule& r1, const IndexedRule& r2, std::uint64_t steps,
               const std::function<void(const Flattening&, const Flattening&)>& hit) {
    return redundant_flattenings(index_, bounds_, r1.conditions, r2.conditions, budget_,
                                 {.steps = steps, .hits = limits_.hits_per_pair}, hit);
  }

  // Counts how the walk of a pair ended.
  void settle(std::size_t p1, std::size_t p2, PairEnd end, bool found) {
    if (end == PairEnd::kHitLimit || (end == PairEnd::kStepLimit && found)) ++crowded_;
    if (end == PairEnd::kStepLimit && !found) ++unsettled_;
    if (!found) barren_.insert({p1, p2});
  }

  // Whether a flattening of `inner` may lie within one of `outer`. Each question spends about as
  // much as the clauses it writes.
  Nesting ask(const IndexedRule& inner, const IndexedRule& outer) {
    if (!budget_.spend(index_.names.size() + index_.rules.size())) return {};
    return may_lie_within(index_, inner.conditions, outer.conditions, limits_.conflicts_per_pair);
  }

  // Records the one hit found from the clause solver's example, the first rule's flattening
  // first.
  bool example(const IndexedRule& r1, const IndexedRule& r2, const Nesting& within,
               const Nesting& around) {
    if (within.answer == Satisfiable::kYes)
      return example_pair(
          index_, bounds_, r1.conditions, r2.conditions, within, budget_, limits_.steps_per_pair,
          [&](const Flattening& f1, const Flattening& f2) { record(r1, f1, r2, f2); });
    if (around.answer == Satisfiable::kYes)
      return example_pair(
          index_, bounds_, r2.conditions, r1.conditions, around, budget_, limits_.steps_per_pair,
          [&](const Flattening& f2, const Flattening& f1) { record(r1, f1, r2, f2); });
    return false;
  }

  void record(const IndexedRule& r1, const Flattening& f1, const IndexedRule& r2,
              const Flattening& f2) {
    budget_.spend(kStoredNameUnits * (f1.flat.size() + f2.flat.size() + 1) + f1.used.size() +
                  f2.used.size());
    s_.verification.reguly_nadmiarowe_n1.add({r1.no, r2.no});
    stored_.insert({r1.no, r2.no});
    if (s_.verification.jest_nadmiar.empty()) s_.verification.jest_nadmiar.add({"YES"});
    s_.verification.para_splaszczona_n1.add({.first_no = r1.no,
                                             .conclusion = index_.text(r1.conclusion),
                                             .first_conditions = texts(index_, f1.flat),
                                             .first_used = rules_used(f1.used),
                                             .second_no = r2.no,
                                             .second_conditions = texts(index_, f2.flat),
                                             .second_used = rules_used(f2.used)});
  }

  // Names each rule whose flattening cannot end once in a run.
  void unflattenable(int no) {
    if (named_.insert(no).second) report_unflattenable_rule(s_, no);
  }

  Session& s_;
  const RuleIndex& index_;
  FlatteningBounds& bounds_;
  WorkBudget& budget_;
  RedundancyLimits limits_;
  FlatteningCounts counts_;
  std::size_t unsettled_ = 0;
  std::size_t crowded_ = 0;
  std::size_t exemplified_ = 0;
  std::vector<std::optional<Bounds>> rule_bounds_;  // by position, made when first needed
  std::set<std::pair<int, int>> stored_;
  std::set<std::pair<std::size_t, std::size_t>> barren_;  // positions compared without a hit
  std::set<int> named_;
};

void write_lines(Session& s, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    store::pisz(s, line);
    store::piszcr(s);
  }
}

}  // namespace

RedundancySearch wyznacz_nadmiar(Session& s, WorkBudget& budget, const RedundancyLimits& limits) {
  Search search(s, budget, limits);
  RedundancySearch out;
  out.stopped = !search.run();
  out.none = s.verification.reguly_nadmiarowe_n1.empty();
  out.unsettled = search.unsettled();
  out.crowded = search.crowded();
  out.exemplified = search.exemplified();
  return out;
}

bool wyznacz_nadmiar_p(Session& s, WorkBudget& budget, bool& stopped) {
  const RedundancySearch search = wyznacz_nadmiar(s, budget, {});
  stopped = search.stopped;
  return search.none;
}

void report_limits(Session& s, const RedundancySearch& search, const RedundancyLimits& limits) {
  if (search.unsettled > 0) {
    store::pisz(s, " " + std::string(kRedundancyTest.name) + " could not compare " +
                       std::to_string(search.unsettled) +
                       " pair(s) of rules of one conclusion to the end: their flattened versions"
                       " are too many. Whether they are redundant is unknown.");
    store::piszcr(s);
    if (!stopped_early(s, kRedundancyTest)) s.verification.stopped_test.add({kRedundancyTest.name});
  }
  if (search.exemplified > 0) {
    store::pisz(s, " " + std::to_string(search.exemplified) +
                       " pair(s) of rules of one conclusion are redundant, but have too many"
                       " flattened versions to list their redundant ones in order: one pair of"
                       " redundant flattened versions is kept for each.");
    store::piszcr(s);
  }
  if (search.crowded > 0) {
    store::pisz(s, " " + std::to_string(search.crowded) +
                       " pair(s) of rules have more pairs of redundant flattened versions than a"
                       " report can hold: the first " +
                       std::to_string(limits.hits_per_pair) + " of each pair are kept.");
    store::piszcr(s);
  }
}

void report_unknown(Session& s, const std::string& base_name) {
  const std::string test = kRedundancyTest.name;
  store::pisz(s, " " + test + " of rule base " + base_name +
                     " has not been completed; its result is unknown.");
  store::piszcr(s);
  store::pisz(s, " The base may be consulted as after declining the test.");
  store::piszcr(s);
  store::piszcr(s);
  s.port.note("Attention!", test + " of rule base\n   " + base_name +
                                "\nhas not been completed; its result is unknown.\n"
                                "Some pairs of rules of one conclusion have too many flattened "
                                "versions to compare.\nThe base may be consulted as after "
                                "declining the test.");
}

bool informuj_nadmiar_p(Session& s) {
  const bool externally =
      s.verification.sprzecznosc_1z.contains([](const facts::Str& f) { return f.value == "YES"; });
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (externally || loaded == nullptr) return false;
  const std::string name = loaded->value;
  if (s.verification.reguly_nadmiarowe_n1.empty()) {
    forget_stop(s, kRedundancyTest);
    WorkBudget budget(s.port, kRedundancyTest.name);
    const RedundancyLimits limits;
    const RedundancySearch search = wyznacz_nadmiar(s, budget, limits);
    const bool none = search.none;
    budget.close();
    if (search.stopped) {
      report_unfinished(s, kRedundancyTest, name, budget.stop(), !none);
      if (!none) s.port.set_menu_enabled(ui::menu::kDiagnosingRedundancies, true);
      return true;
    }
    report_limits(s, search, limits);
    if (none && search.unsettled > 0) {
      report_unknown(s, name);
      return true;
    }
    if (none) {
      store::pisz(s, "The rule base " + name + " has no redundant rules!");
      store::piszcr(s);
      s.port.note("Result of rule redundancy test",
                  "Augmented Uncertain Rule Base\n   " + name + "\nhas no redundant rules!");
      return true;
    }
  }
  const std::string type = kRedundancyType;
  store::pisz(
      s, " The  Rule Base  " + name + " may contain " + " redundant rules of type " + type + ".");
  store::piszcr(s);
  store::piszcr(s);
  write_lines(s, {" You may use the loaded rule base for chaining, because redundant",
                  " rules do not cause chaining to break down. However, it may increase",
                  " the time necessary for performing the chaining and - what's perhaps",
                  " more important - make conditions depend upon an unnecessarily large",
                  " number of conditions.", " Therefore it is advised to remove redundancies."});
  store::piszcr(s);
  write_lines(s, {" For this  proceed with the loaded rule base to the Main Menu", " option:"});
  store::piszcr(s);
  write_lines(s, {" 'Rule Base /Diagnosing Redundancies'"});
  store::piszcr(s);
  write_lines(s, {" where a detailed message highlighting the nature of rule redundancies",
                  " is to be found."});
  store::piszcr(s);
  s.port.note(
      "Attention:",
      "Augmented Uncertain Rule Base\n   " + name + "\nmay contain redundant rules of type " +
          type +
          ".\n\nYou may use the loaded rule base for chaining, \nbecause redundant rules do not "
          "cause chaining to \nbreak down. However, it may increase the time \nnecessary  for "
          "performing the chaining and \n- what's perhaps more important - \nmake conclusions "
          "depend upon an \nunnecessarily large number of conditions.\nTherefore it is "
          "advised to remove redundancies. \nFor this  proceed  to the option \n   'Uncertain "
          "Rule Base\n     Diagnosing Redundancies' where a  \ndetailed message highlighting "
          "\nthe nature of rule redundancies is to be found.");
  namespace menu = ui::menu;
  s.port.set_menu_enabled(menu::kDiagnosingRedundancies, true);
  for (int item : {menu::kDiagnosingJointConstraintRedundancies,
                   menu::kDiagnosingJointConstraintInconsistencies})
    s.port.set_menu_enabled(item, false);
  for (int item : {menu::kInspectingASingleRule, menu::kInspectingAllRules,
                   menu::kAskableConditions, menu::kModelBaseLoading, menu::kConstraintBaseLoading,
                   menu::kAdviceBaseLoading, menu::kGraphicsBaseLoading})
    s.port.set_menu_enabled(item, true);
  return true;
}

bool testuj_nadmiar_p(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  const std::string name = loaded->value;
  store::pisz(s, "The loaded rule base " + name + " may be tested for redundancies.");
  store::piszcr(s);
  store::pisz(s, "This test may take a lot of time for large and heavily nested rule bases. ");
  store::piszcr(s);
  store::piszcr(s);
  write_lines(s, {"This test should be used while developing or modifying rule bases.",
                  "For routine uses of the rule base the test should be bypassed."});
  store::piszcr(s);
  const std::string question =
      "Augmented Uncertain Rule Base\n   " + name +
      "\nmay be tested for redundancies.\n\nThis test may take a lot of time for \nlarge and "
      "heavily nested rule bases. \nThis test should be performed while \ndeveloping or "
      "modifying rule bases.\nFor routine uses of the rule base \nthe test should be "
      "bypassed.\n\nDo you wish to test the rule base \nfor redundancies?";
  if (s.port.ask("Choose", question, {"Yes", "No"}) != 1) return true;
  return informuj_nadmiar_p(s);
}

}  // namespace qorm::verification
