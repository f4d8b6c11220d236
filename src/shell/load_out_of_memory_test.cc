// Loads that the memory runs out in: whatever the step, no base of the kind being loaded stays,
// and no consultation starts on a base its checks never passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "shell/task_window.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::shell {
namespace {

namespace menu = ui::menu;

// A scripted port on which the memory runs out at a chosen step: the first message-window text,
// note or question that holds the chosen text throws std::bad_alloc, as an allocation made there
// would, and the port goes on as usual after that.
class MemoryRunsOut : public ui::ScriptedPort {
 public:
  using ui::ScriptedPort::ScriptedPort;

  void at(std::string text) { at_ = std::move(text); }

  void pane_write(const std::string& text) override {
    step(text);
    ui::ScriptedPort::pane_write(text);
  }
  void note(const std::string& title, const std::string& text) override {
    step(text);
    ui::ScriptedPort::note(title, text);
  }
  int ask(const std::string& title, const std::string& text,
          const std::vector<std::string>& buttons) override {
    step(text);
    return ui::ScriptedPort::ask(title, text, buttons);
  }

 private:
  void step(const std::string& text) {
    if (at_.empty() || text.find(at_) == std::string::npos) return;
    at_.clear();
    throw std::bad_alloc();
  }

  std::string at_;
};

// The bundled knowledge base CAR in a folder of the test's own, the program started and its
// intro closed. Model 24 divides by 1, a tautology the model-base load reports after it has
// reduced the rule base's askables by the models: a load stopped there must give the rule base
// its own askables back.
struct Shell {
  explicit Shell(const std::string& answers)
      : here(dir.path()), script(ui::Script::parse(answers)), port(script, out), s(port), task(s) {
    std::filesystem::copy(QORM_EXAMPLES, dir.path(), std::filesystem::copy_options::recursive);
    std::string models = dir.read("BASES/MOCAR.AUB");
    const std::string divided = "\"range_km\",\"/\",\"12\"";
    models.replace(models.find(divided), divided.size(), "\"range_km\",\"/\",\"1\"");
    dir.write("BASES/MOCAR.AUB", models);
    task.start();
    task.close_intro();
    transcript();
  }
  std::string transcript() {
    port.flush_pane();
    std::string seen = out.str();
    out.str("");
    return seen;
  }

  testing::TempDir dir;
  testing::InDirectory here;
  std::ostringstream out;
  ui::Script script;
  MemoryRunsOut port;
  Session s;
  TaskWindow task;
};

// The loads of CAR's seven bases in the order of the menu, with the answers each asks for: every
// test offered is run, tautological models are not shown one by one.
struct Load {
  int command;
  std::string answers;
  // The name that chaining and the further loads read first, then the full path and the
  // knowledge-base name where the kind records them.
  std::vector<FactTable<facts::Str>*> (*names)(Session&);
  bool (*empty)(const Session&);
  // What a load of the kind that the memory stopped tells the user it unloaded.
  std::string unloaded;
};

const Load kLoads[] = {
    {menu::kRuleBaseLoading, "file BASES/RUCAR.AUB\nyes\nyes\nyes\n",
     [](Session& s) {
       return std::vector{&s.store.nazwa_re, &s.store.nazwa_re_pelna, &s.store.wyroznik};
     },
     [](const Session& s) { return s.store.rule.empty() && s.store.fact.empty(); },
     "The Rule Base being loaded has been unloaded, and with it the bases loaded before it: load "
     "them again."},
    {menu::kModelBaseLoading, "file MOCAR.AUB\nno\n",
     [](Session& s) {
       return std::vector{&s.store.nazwa_mo, &s.store.nazwa_mo_pelna};
     },
     [](const Session& s) {
       return s.store.model_b.empty() && s.store.model_e.empty() && s.store.model_lin.empty() &&
              s.store.model_poly.empty();
     },
     "The Model Base being loaded has been unloaded: load it again."},
    {menu::kConstraintBaseLoading, "file ECCAR.AUB\nyes\n",
     [](Session& s) {
       return std::vector{&s.store.nazwa_og, &s.store.nazwa_og_pelna};
     },
     [](const Session& s) { return s.store.constraint.empty(); },
     "The Exact Constraint Base being loaded has been unloaded: load it again."},
    {menu::kUncertainConstraintBaseLoading, "file UCCAR.AUB\nyes\n",
     [](Session& s) {
       return std::vector{&s.store.nazwa_op, &s.store.nazwa_op_pelna};
     },
     [](const Session& s) { return s.store.constraint_u.empty(); },
     "The Uncertain Constraint Base being loaded has been unloaded: load it again."},
    {menu::kAdviceBaseLoading, "file ADCAR.AUB\n",
     [](Session& s) {
       return std::vector{&s.store.nazwa_ra, &s.store.nazwa_ra_pelna};
     },
     [](const Session& s) { return s.store.advice.empty(); },
     "The Advice Base being loaded has been unloaded: load it again."},
    {menu::kGraphicsBaseLoading, "file GRCAR.AUB\n",
     [](Session& s) { return std::vector{&s.store.nazwa_gr}; },
     [](const Session& s) { return s.store.graphics.empty() && s.store.ngraphics.empty(); },
     "The Graphics Base being loaded has been unloaded: load it again."},
    {menu::kSoundBaseLoading, "file SOCAR.AUB\n",
     [](Session& s) { return std::vector{&s.store.nazwa_me}; },
     [](const Session& s) { return s.store.sounds.empty() && s.store.nsounds.empty(); },
     "The Sound Base being loaded has been unloaded: load it again."},
};

bool unloaded(Session& s, const Load& kind) {
  for (const FactTable<facts::Str>* name : kind.names(s))
    if (!name->empty()) return false;
  return kind.empty(s);
}

const char* const kOutOfMemory = "note| Error | Run-time error 7012:";
const char* const kLoadRuleBaseFirst = "note| Attention! | Load Rule Base first!\n";

// The words a stopped load adds to the memory note, and the message window's last line, which
// would otherwise still say that the base has been loaded.
void expect_told_unloaded(const std::string& seen, const Load& kind, const std::string& step) {
  EXPECT_NE(seen.find("\\nThe memory ran out, and the command has been stopped.\\n" +
                      kind.unloaded + "\\nClose the windows"),
            std::string::npos)
      << step << "\n"
      << seen;
  const std::size_t told = seen.find("pane| " + kind.unloaded + "\n");
  EXPECT_NE(told, std::string::npos) << step << "\n" << seen;
  EXPECT_EQ(told, seen.rfind("pane| ")) << step << "\n" << seen;
}

// The askables a consultation asks for, as the display list and the sorted lists.
std::vector<std::vector<std::string>> askables(Session& s) {
  std::vector<std::vector<std::string>> lists;
  for (const FactTable<facts::StrList>* list :
       {&s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania,
        &s.store.lista_warunkow_dopytywalnych, &s.store.lista_warunkow_i_argumentow_dopytywalnych})
    lists.push_back(list->empty() ? std::vector<std::string>{} : list->first()->items);
  return lists;
}

// A rule-base load that runs out of memory leaves no knowledge base at all, not even the one
// loaded before it: both chaining commands and every further load ask for a rule base, as they do
// when no rule base has been loaded.
TEST(LoadOutOfMemory, ARuleBaseLoadLeavesNoBaseAndChainingAsksForARuleBase) {
  const struct {
    const char* step;
    const char* answers;  // to the questions before the step
  } cases[] = {
      {"has been loaded!", ""},
      {"has no redundant rules!", "yes\nyes\nyes\n"},
  };
  for (const auto& c : cases) {
    std::string answers;
    for (const Load& load : kLoads) answers += load.answers;
    Shell t(answers + "file RULAMP.AUB\n" + c.answers);
    for (const Load& load : kLoads) ASSERT_TRUE(t.task.command(load.command)) << t.transcript();
    t.transcript();
    t.port.at(c.step);
    EXPECT_FALSE(t.task.command(menu::kRuleBaseLoading));
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find(kOutOfMemory), std::string::npos) << c.step << "\n" << seen;
    EXPECT_NE(seen.find("title| qorm\n"), std::string::npos) << c.step << "\n" << seen;
    expect_told_unloaded(seen, kLoads[0], c.step);
    EXPECT_TRUE(unloaded(t.s, kLoads[0])) << c.step;
    // The full paths of the other kinds stay, as after every rule-base load: nothing reads them
    // without a base of the kind.
    for (const Load& kind : kLoads)
      EXPECT_TRUE(kind.empty(t.s) && kind.names(t.s).front()->empty())
          << c.step << " " << kind.command;
    for (int chaining : {menu::kForwardChaining, menu::kBackwardChaining}) {
      t.task.command(chaining);
      EXPECT_EQ(t.transcript(), std::string("messages| clear\n") + kLoadRuleBaseFirst)
          << c.step << " " << chaining;
    }
    for (const Load& further : std::span(kLoads).subspan(1)) {
      t.task.command(further.command);
      const std::string refused = t.transcript();
      EXPECT_NE(refused.find(kLoadRuleBaseFirst), std::string::npos) << c.step << "\n" << refused;
      EXPECT_EQ(refused.find("file|"), std::string::npos) << c.step << "\n" << refused;
    }
  }
}

// A further base's load that runs out of memory leaves no base of its kind, the one loaded before
// included, and the rule base its askables as they were before the kind was loaded; the rule base
// and the bases of the other kinds stay, and the same load, given the memory, then succeeds.
TEST(LoadOutOfMemory, AFurtherBaseLoadLeavesNoBaseOfItsKind) {
  const struct {
    std::size_t kind;  // in kLoads
    const char* step;
    const char* answers;  // to the questions before the step
  } cases[] = {
      {1, "has been loaded!", ""}, {1, "Such model is a tautology.", ""},
      {2, "has been loaded!", ""}, {2, "have no joint redundancies of type RAU/E2.", "yes\n"},
      {3, "has been loaded!", ""}, {3, "have no joint redundancies of type RAU/U2.", "yes\n"},
      {4, "has been loaded!", ""}, {5, "has been loaded!", ""},
      {6, "has been loaded!", ""},
  };
  for (const auto& c : cases) {
    const Load& kind = kLoads[c.kind];
    std::string answers;
    for (std::size_t i = 0; i <= c.kind; ++i) answers += kLoads[i].answers;
    Shell t(answers + kind.answers.substr(0, kind.answers.find('\n') + 1) + c.answers +
            kind.answers);
    for (std::size_t i = 0; i < c.kind; ++i)
      ASSERT_TRUE(t.task.command(kLoads[i].command)) << t.transcript();
    const std::vector<std::vector<std::string>> before = askables(t.s);
    ASSERT_TRUE(t.task.command(kind.command)) << t.transcript();
    t.transcript();
    t.port.at(c.step);
    EXPECT_FALSE(t.task.command(kind.command));
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find(kOutOfMemory), std::string::npos) << c.step << "\n" << seen;
    expect_told_unloaded(seen, kind, c.step);
    EXPECT_TRUE(unloaded(t.s, kind)) << c.step << " " << kind.command;
    EXPECT_EQ(askables(t.s), before) << c.step << " " << kind.command;
    for (std::size_t i = 0; i < c.kind; ++i)
      EXPECT_FALSE(unloaded(t.s, kLoads[i])) << c.step << " " << kLoads[i].command;
    EXPECT_TRUE(t.task.command(kind.command)) << c.step << "\n" << t.transcript();
    EXPECT_FALSE(unloaded(t.s, kind)) << c.step << " " << kind.command;
  }
}

}  // namespace
}  // namespace qorm::shell
