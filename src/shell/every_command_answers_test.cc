// Every enabled main-menu command answers: after each kind of refused load, each enabled item
// either shows something (a line, a note, a question, a dialog, a window, a file dialog) or
// changes the menu. A click that visibly does nothing is a fault.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/commands.h"
#include "shell/task_window.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::shell {
namespace {

// The knowledge base WALK: sound bases of every kind and faulty variants of each. Rule 3 holds
// pressure_high (through rule 2) together with noise; vent_open stands alone.
const std::vector<std::pair<std::string, std::string>> kFiles{
    {"BASES/RUWALK.AUB",
     "rule(1,\"shut_down\",[\"overheated\"],1,\"0.9\")\n"
     "rule(2,\"overheated\",[\"pressure_high\"],1,\"0.8\")\n"
     "rule(3,\"alarm\",[\"overheated\",\"noise\"],1,\"0.7\")\n"
     "rule(4,\"relief\",[\"vent_open\"],1,\"0.5\")\n"},
    // A rule needing the negation of its own conclusion.
    {"BASES/RUWALK-ext.AUB", "rule(1,\"misfire\",[\"spark_weak\",\"nmisfire\"],1,\"0.6\")\n"},
    // A rule holding a condition and its negation.
    {"BASES/RUWALK-int.AUB", "rule(1,\"flooded\",[\"choke_on\",\"nchoke_on\"],1,\"0.5\")\n"},
    // Two rules needing the same conditions.
    {"BASES/RUWALK-red.AUB",
     "rule(1,\"spark_missing\",[\"coil_dead\",\"plug_wet\"],1,\"0.7\")\n"
     "rule(2,\"spark_missing\",[\"plug_wet\",\"coil_dead\"],1,\"0.6\")\n"},
    {"BASES/RUWALK-dup.AUB", "rule(1,\"a\",[\"b\"],1,\"0.5\")\nrule(1,\"c\",[\"d\"],1,\"0.5\")\n"},
    // Two facts that exact constraint 1 excludes from each other.
    {"BASES/RUWALK-facts.AUB",
     "rule(1,\"alarm\",[\"vent_open\"],1,\"0.7\")\n"
     "rule(2,\"relief\",[\"pressure_high\"],1,\"0.5\")\n"
     "fact(\"vent_open\",\"1\")\nfact(\"pressure_high\",\"1\")\n"},
    {"BASES/RUWALK-bad.AUB", "rule(1,\"a\",[\"b\"],1,\n"},
    {"BASES/MOWALK.AUB",
     "model_b(1,\"No condition\",\"pressure_high\",\"pressure\",\">\",\"5\",1,\"cf_gauge\")\n"},
    // Two arithmetic models computing each other.
    {"BASES/MOWALK-arith.AUB",
     "model_b(7,\"No condition\",\"heat\",\"fuel\",\"+\",\"steam\",1,\"1\")\n"
     "model_b(8,\"No condition\",\"steam\",\"heat\",\"*\",\"2\",1,\"1\")\n"},
    // A model concluding pressure_high once shut_down holds, which rules conclude from it.
    {"BASES/MOWALK-joint.AUB",
     "model_b(1,\"shut_down\",\"pressure_high\",\"pressure\",\">\",\"5\",1,\"cf_gauge\")\n"
     "model_b(2,\"No condition\",\"pressure_high\",\"pressure\",\">\",\"8\",1,\"cf_gauge\")\n"},
    // The one model of its conclusion, waiting on a go-ahead condition.
    {"BASES/MOWALK-single.AUB",
     "model_b(1,\"vent_open\",\"pressure_high\",\"pressure\",\">\",\"5\",1,\"cf_gauge\")\n"},
    // A relational model with a number for its CF.
    {"BASES/MOWALK-cf.AUB",
     "model_b(1,\"No condition\",\"pressure_high\",\"pressure\",\">\",\"5\",1,\"1\")\n"},
    // A relational model concluding what a rule concludes.
    {"BASES/MOWALK-clash.AUB",
     "model_b(1,\"No condition\",\"alarm\",\"pressure\",\">\",\"5\",1,\"1\")\n"},
    {"BASES/MOWALK-dup.AUB",
     "model_b(4,\"No condition\",\"power\",\"volts\",\"*\",\"amps\",1,\"1\")\n"
     "model_b(4,\"No condition\",\"load\",\"volts\",\"*\",\"2\",1,\"1\")\n"},
    {"BASES/ECWALK.AUB", "constraint(1,[\"vent_open\",\"noise\"])\n"},
    {"BASES/ECWALK-joint.AUB", "constraint(1,[\"pressure_high\",\"noise\"])\n"},
    {"BASES/ECWALK-facts.AUB", "constraint(1,[\"vent_open\",\"pressure_high\"])\n"},
    {"BASES/ECWALK-empty.AUB", ""},
    {"BASES/UCWALK-empty.AUB", ""},
    {"BASES/ECWALK-dup.AUB",
     "constraint(1,[\"vent_open\",\"noise\"])\nconstraint(1,[\"vent_open\",\"noise\"])\n"},
    {"BASES/ECWALK-bad.AUB", "constraint(1,[\"vent_open\"\n"},
    {"BASES/UCWALK.AUB", "constraint_u(1,[\"vent_open\",\"noise\"])\n"},
    {"BASES/UCWALK-joint.AUB", "constraint_u(1,[\"pressure_high\",\"noise\"])\n"},
    {"BASES/ADWALK.AUB", "advice(1,\"alarm.hlp\")\n"},
    {"BASES/ADWALK-dup.AUB", "advice(1,\"alarm.hlp\")\nadvice(1,\"alarm.hlp\")\n"},
    {"BASES/ADWALK-bad.AUB", "advice(1,\n"},
    {"BASES/GRWALK.AUB", "graphics(1,\"alarm.bmp\")\n"},
    {"BASES/GRWALK-bad.AUB", "graphics(1,\n"},
    {"BASES/SOWALK.AUB", "sounds(1,\"alarm.wav\")\n"},
    {"BASES/SOWALK-bad.AUB", "sounds(1,\n"},
    {"BASES/ADWALK-empty.AUB", ""},
    {"BASES/GRWALK-empty.AUB", ""},
    {"BASES/SOWALK-empty.AUB", ""},
    {"ADVICES/WALK/alarm.hlp", "Open the vent.\n"},
    {"GRAPHICS/WALK/alarm.bmp", "BM"},
    {"SOUNDS/WALK/alarm.wav", "RIFF"},
};

const char* const kRuleBase = "menu 10067\nfile BASES/RUWALK.AUB\nno\nno\nno\n";

// A load of a further base of WALK (the current directory is BASES/ by then).
std::string load(int menu, const std::string& file, const std::string& answers = "") {
  return "menu " + std::to_string(menu) + "\nfile " + file + "\n" + answers;
}

struct Scenario {
  std::string name;
  std::string script;  // menu lines and the answers of what they ask
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Scenario> scenarios() {
  const std::string r = kRuleBase;
  const std::string every = r + load(ui::menu::kModelBaseLoading, "MOWALK.AUB") +
                            load(ui::menu::kConstraintBaseLoading, "ECWALK.AUB", "no\n") +
                            load(ui::menu::kUncertainConstraintBaseLoading, "UCWALK.AUB", "no\n") +
                            load(ui::menu::kAdviceBaseLoading, "ADWALK.AUB") +
                            load(ui::menu::kGraphicsBaseLoading, "GRWALK.AUB") +
                            load(ui::menu::kSoundBaseLoading, "SOWALK.AUB");
  return {
      {"nothing loaded", ""},
      {"every base loaded", every},
      // The items of the further bases stay enabled, their bases cleared.
      {"every base loaded, then the rule base again",
       every + load(ui::menu::kRuleBaseLoading, "RUWALK.AUB", "no\nno\nno\n")},
      {"every base loaded, then Model Base creating cancelled", every + "menu 10091\nfile\n"},
      {"advice, graphics and sound bases without entries",
       r + load(ui::menu::kAdviceBaseLoading, "ADWALK-empty.AUB") +
           load(ui::menu::kGraphicsBaseLoading, "GRWALK-empty.AUB") +
           load(ui::menu::kSoundBaseLoading, "SOWALK-empty.AUB")},
      {"rule base externally inconsistent",
       r + load(ui::menu::kRuleBaseLoading, "RUWALK-ext.AUB", "yes\n")},
      {"rule base externally inconsistent and diagnosed",
       r + load(ui::menu::kRuleBaseLoading, "RUWALK-ext.AUB", "yes\n") + "menu 10076\nno\n"},
      {"rule base internally inconsistent",
       r + load(ui::menu::kRuleBaseLoading, "RUWALK-int.AUB", "no\nyes\n")},
      {"rule base internally inconsistent and diagnosed",
       r + load(ui::menu::kRuleBaseLoading, "RUWALK-int.AUB", "no\nyes\n") + "menu 10077\nno\n"},
      {"rule base with redundancies diagnosed",
       load(ui::menu::kRuleBaseLoading, "BASES/RUWALK-red.AUB", "no\nno\nyes\n") +
           "menu 10078\nno\n"},
      {"rule base with duplicate numbers", r + load(ui::menu::kRuleBaseLoading, "RUWALK-dup.AUB")},
      {"rule base with a syntax error", r + load(ui::menu::kRuleBaseLoading, "RUWALK-bad.AUB")},
      // The level of detail, no labels, the fact declaration mode; the consultation ends at the
      // note on the clash.
      {"consultation on two facts that exclude each other",
       load(ui::menu::kRuleBaseLoading, "BASES/RUWALK-facts.AUB", "no\nno\nno\n") +
           load(ui::menu::kConstraintBaseLoading, "ECWALK-facts.AUB", "no\n") +
           "menu 10170\nradio 1\nno\nradio 1\n"},
      {"model base inconsistent", r + load(ui::menu::kModelBaseLoading, "MOWALK-arith.AUB")},
      {"model base inconsistent and diagnosed",
       r + load(ui::menu::kModelBaseLoading, "MOWALK-arith.AUB") + "menu 10093\nno\n"},
      {"model base jointly inconsistent with the rules",
       r + load(ui::menu::kModelBaseLoading, "MOWALK-joint.AUB")},
      {"model base jointly inconsistent with the rules and diagnosed",
       r + load(ui::menu::kModelBaseLoading, "MOWALK-joint.AUB") + "menu 10094\nno\n"},
      {"model base with a singular model",
       r + load(ui::menu::kModelBaseLoading, "MOWALK-single.AUB")},
      {"model base with a faulty CF after a sound one",
       r + load(ui::menu::kModelBaseLoading, "MOWALK.AUB") +
           load(ui::menu::kModelBaseLoading, "MOWALK-cf.AUB")},
      {"model base naming a rule conclusion",
       r + load(ui::menu::kModelBaseLoading, "MOWALK-clash.AUB")},
      {"model base with duplicate numbers",
       r + load(ui::menu::kModelBaseLoading, "MOWALK-dup.AUB")},
      {"constraint bases without a constraint",
       r + load(ui::menu::kConstraintBaseLoading, "ECWALK-empty.AUB", "no\n") +
           load(ui::menu::kUncertainConstraintBaseLoading, "UCWALK-empty.AUB", "no\n")},
      {"exact constraint base jointly inconsistent",
       r + load(ui::menu::kConstraintBaseLoading, "ECWALK-joint.AUB")},
      {"exact constraint base jointly inconsistent and diagnosed",
       r + load(ui::menu::kConstraintBaseLoading, "ECWALK-joint.AUB") + "menu 10103\nno\n"},
      {"exact constraint base with duplicate numbers",
       r + load(ui::menu::kConstraintBaseLoading, "ECWALK-dup.AUB")},
      {"exact constraint base with a syntax error",
       r + load(ui::menu::kConstraintBaseLoading, "ECWALK-bad.AUB")},
      {"uncertain constraint base jointly inconsistent",
       r + load(ui::menu::kUncertainConstraintBaseLoading, "UCWALK-joint.AUB")},
      {"uncertain constraint base jointly inconsistent and diagnosed",
       r + load(ui::menu::kUncertainConstraintBaseLoading, "UCWALK-joint.AUB") +
           "menu 10113\nno\n"},
      {"advice base with duplicate numbers",
       r + load(ui::menu::kAdviceBaseLoading, "ADWALK-dup.AUB")},
      {"advice base with a syntax error", r + load(ui::menu::kAdviceBaseLoading, "ADWALK-bad.AUB")},
      {"graphics base with a syntax error",
       r + load(ui::menu::kGraphicsBaseLoading, "GRWALK-bad.AUB")},
      {"sound base with a syntax error", r + load(ui::menu::kSoundBaseLoading, "SOWALK-bad.AUB")},
  };
}

// One run of the shell on the scripted backend, from the intro window's closing.
struct ShellRun {
  explicit ShellRun(const std::string& script_text)
      : script(ui::Script::parse(script_text)), port(script, out), s(port), task(s) {
    port.set_events(&task);
    task.start();
    task.close_intro();
  }

  // Runs the menu lines of the script; their answers are taken by what they ask.
  void play() {
    while (const ui::ScriptLine* line = script.peek()) {
      ASSERT_EQ(line->verb, "menu") << "script line " << line->number << " answers nothing";
      const int id = std::stoi(line->rest);
      script.pop();
      task.command(id);
    }
  }

  std::set<int> enabled() const {
    std::set<int> ids;
    for (const Command& c : commands())
      if (port.menu_enabled(c.id)) ids.insert(c.id);
    return ids;
  }

  std::string transcript() {
    port.flush_pane();
    port.report_windows();
    return out.str();
  }

  std::ostringstream out;
  ui::Script script;
  ui::ScriptedPort port;
  Session s;
  TaskWindow task;
};

// Whether a transcript part shows the user anything: a cleared message window, a new title or
// an empty line tells nothing.
bool shows_something(const std::string& part) {
  std::istringstream lines(part);
  for (std::string line; std::getline(lines, line);) {
    if (line == "messages| clear" || line.rfind("title| ", 0) == 0) continue;
    if (line.rfind("pane|", 0) == 0 && line.find_first_not_of(' ', 5) == std::string::npos)
      continue;
    return true;
  }
  return false;
}

// One test per scenario, so that a fault names its scenario and the scenarios run side by side.
class EveryEnabledItem : public ::testing::TestWithParam<Scenario> {};

TEST_P(EveryEnabledItem, AnswersOrChangesTheMenu) {
  const Scenario& scenario = GetParam();
  testing::TempDir dir;
  for (const auto& [name, bytes] : kFiles) dir.write(name, bytes);
  std::set<int> items;
  {
    testing::InDirectory here(dir.path());
    ShellRun run(scenario.script);
    run.play();
    ASSERT_TRUE(run.script.done());
    items = run.enabled();
  }
  for (int id : items) {
    testing::InDirectory here(dir.path());
    ShellRun run(scenario.script);
    run.play();
    const std::size_t before = run.transcript().size();
    const std::set<int> menu_before = run.enabled();
    // The script is used up: whatever the command asks ends it, and counts as an answer.
    try {
      run.task.command(id);
    } catch (const ui::ScriptExhausted&) {
    }
    const std::string part = run.transcript().substr(before);
    EXPECT_TRUE(shows_something(part) || run.enabled() != menu_before)
        << "menu " << id << " (" << command(id)->caption << ") ends in silence:\n"
        << part;
  }
}

// The scenario's name with every character that is no letter or digit as '_'.
std::string test_name(const ::testing::TestParamInfo<Scenario>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(AfterEachKindOfLoad, EveryEnabledItem, ::testing::ValuesIn(scenarios()),
                         test_name);

}  // namespace
}  // namespace qorm::shell
