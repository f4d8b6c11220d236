// The redundancy search, its verdict and its load-time offer.
#include "verification/redundancy.h"

#include <set>
#include <utility>
#include <vector>

#include "store/report.h"
#include "ui/ids.h"
#include "verification/diagnosis_text.h"
#include "verification/flattenings.h"
#include "verification/name_marks.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// `podzbiór`: every name of `names` is in `set`.
bool all_in(const NameMarks& set, const std::vector<NameId>& names) {
  for (NameId id : names)
    if (!set.marked(static_cast<std::size_t>(id))) return false;
  return true;
}

void assign(NameMarks& set, const std::vector<NameId>& names) {
  set.clear();
  for (NameId id : names) set.mark(static_cast<std::size_t>(id));
}

class Search {
 public:
  Search(Session& s, WorkBudget& budget)
      : s_(s),
        index_(current_index(s)),
        budget_(budget),
        first_(index_.names.size()),
        second_(index_.names.size()) {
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
        if (r2.no == r1.no || stored_.contains({r1.no, r2.no}) || stored_.contains({r2.no, r1.no}))
          continue;
        compare(p1, static_cast<std::size_t>(p2));
        if (budget_.spent()) return false;
      }
    }
    return true;
  }

 private:
  // Every flattening of the first rule against every flattening of the second.
  void compare(std::size_t p1, std::size_t p2) {
    const IndexedRule& r1 = index_.rules[p1];
    const IndexedRule& r2 = index_.rules[p2];
    const FlatteningEnd end = flatten_rule(s_, p1, budget_, [&](const Flattening& f1) {
      assign(first_, f1.flat);
      const FlatteningEnd inner = flatten_rule(s_, p2, budget_, [&](const Flattening& f2) {
        if (!budget_.spend(f1.flat.size() + f2.flat.size())) return true;
        assign(second_, f2.flat);
        if (all_in(first_, f2.flat) || all_in(second_, f1.flat)) record(r1, f1, r2, f2);
        return false;
      });
      if (inner == FlatteningEnd::kCut) unflattenable(r2.no);
      return budget_.spent();
    });
    if (end == FlatteningEnd::kCut) unflattenable(r1.no);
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
  WorkBudget& budget_;
  NameMarks first_;
  NameMarks second_;
  std::set<std::pair<int, int>> stored_;
  std::set<int> named_;
};

void write_lines(Session& s, std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    store::pisz(s, line);
    store::piszcr(s);
  }
}

}  // namespace

bool wyznacz_nadmiar_p(Session& s, WorkBudget& budget, bool& stopped) {
  stopped = !Search(s, budget).run();
  return s.verification.reguly_nadmiarowe_n1.empty();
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
    bool stopped = false;
    const bool none = wyznacz_nadmiar_p(s, budget, stopped);
    budget.close();
    if (stopped) {
      report_unfinished(s, kRedundancyTest, name, budget.stop(), !none);
      if (!none) s.port.set_menu_enabled(ui::menu::kDiagnosingRedundancies, true);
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
