/*
 * Drives ScriptedWindows through a fixture window and checks the transcript lines, the events its
 * handler receives and the state that the query calls read back. The handler takes some events and
 * leaves others, so both the default path (destroying on close, forwarding menu commands) and the
 * handled path are covered. Script lines are built one at a time and passed to act, between direct
 * calls such as editor_command, maximize and report. Failing lines are checked to throw
 * ScriptMismatch, and queries on a closed window to throw std::out_of_range.
 */
#include "ui/scripted/scripted_windows.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qorm::ui {
namespace {

// The Script is local, so its first line is copied out before the Script ends.
ScriptLine line(const std::string& text) {
  Script s = Script::parse(text);
  return *s.peek();
}

// A window with a button, a sorted list, a drop-down list and an editor, whose handler records
// every event it gets and takes only the button, the drop-down list and one menu command.
struct Fixture {
  Fixture() {
    setup.title = "Test window";
    setup.rect = {100, 80, 400, 280};
    // An Edit submenu (id 0) holding Undo 5, a separator and Copy 6, then Save 7 at the top.
    setup.menu = {{0, "Edit", {{5, "Undo", {}}, {0, "", {}}, {6, "Copy", {}}}}, {7, "Save", {}}};
  }
  WindowId open() {
    // Returning false leaves an event to the defaults: a CloseRequest then destroys the window,
    // and a menu command other than 7 goes on to the task window.
    return w.create(setup, [this](WindowId id, const WindowEvent& e) {
      events.push_back(e.kind);
      if (e.kind == EventKind::Create) {
        w.add_control(
            id, {.id = 1, .kind = ControlKind::Button, .rect = {1, 2, 3, 4}, .caption = "&Close"});
        w.add_control(id, {.id = 10, .kind = ControlKind::List, .sorted = true});
        w.add_control(id, {.id = 11, .kind = ControlKind::DropDown});
        w.add_control(id, {.id = 12, .kind = ControlKind::Editor, .fills_client = true});
        w.list_append(id, 10, {"b", "a"});
        w.list_append(id, 11, {"7", "2"});
        return true;
      }
      if (e.kind == EventKind::SelectionChanged && e.id == 11) {
        // The selection is 0-based: "choose 11 2" selects index 1, the entry "2", so the editor
        // reads "picked 2".
        w.set_text(id, 12, "picked " + w.list_entry(id, 11, *w.list_selected(id, 11)));
        return true;
      }
      if (e.kind == EventKind::Clicked) {
        w.destroy(id);
        return true;
      }
      return e.kind == EventKind::Menu && e.id == 7;
    });
  }
  std::string transcript() { return out.str(); }

  std::ostringstream out;
  // Each transcript line is written with a line feed after it.
  ScriptedWindows w{[this](const std::string& l) { out << l << '\n'; }};
  WindowSetup setup;
  std::vector<EventKind> events;
};

TEST(ScriptedWindows, ShowsWhatAWindowHoldsWhenItOpensAndWhatChanges) {
  Fixture f;
  const WindowId id = f.open();
  // Opening delivers Create, then Size, then Paint and Painted.
  EXPECT_EQ(f.events, (std::vector<EventKind>{EventKind::Create, EventKind::Size, EventKind::Paint,
                                              EventKind::Painted}));
  // The rectangle 100..400 by 80..280 gives 300x200, and the editor that fills the client area
  // gets (0,0,300,200).
  EXPECT_EQ(f.w.client_size(id), (Size{300, 200}));
  f.w.act(line("choose 11 2"));
  // Only changed lines follow the act line: the drop-down gains "sel 2" and the editor its text,
  // while the button and the sorted list stay silent.
  f.w.report();
  EXPECT_EQ(f.transcript(),
            "window| open 1 | Test window | 300x200\n"
            "control| 1 | 1 button (1,2,3,4) | &Close\n"
            "control| 1 | 10 list sorted (0,0,0,0) | a\nb\n"
            "control| 1 | 11 dropdown (0,0,0,0) | 7\n2\n"
            "control| 1 | 12 editor (0,0,300,200) | \n"
            "act| 1 | choose 11 2\n"
            "control| 1 | 11 dropdown sel 2 (0,0,0,0) | 7\n2\n"
            "control| 1 | 12 editor (0,0,300,200) | picked 2\n");
}

TEST(ScriptedWindows, AButtonThatClosesTheWindowEndsItAfterItsDestroyEvent) {
  Fixture f;
  f.open();
  f.w.act(line("press 1"));
  // The Clicked handler destroys its own window, so Destroy is the last event, and a further press
  // finds no open window.
  EXPECT_EQ(f.events.back(), EventKind::Destroy);
  EXPECT_NE(f.transcript().find("act| 1 | press 1\nwindow| closed 1\n"), std::string::npos);
  EXPECT_THROW(f.w.act(line("press 1")), ScriptMismatch);
}

TEST(ScriptedWindows, ACloseRequestTheHandlerLeavesDestroysTheWindow) {
  Fixture f;
  const WindowId id = f.open();
  f.w.act(line("close"));
  // The fixture's handler returns false for CloseRequest, so the window is destroyed and its size
  // can no longer be read.
  EXPECT_EQ(f.events, (std::vector<EventKind>{EventKind::Create, EventKind::Size, EventKind::Paint,
                                              EventKind::Painted, EventKind::CloseRequest,
                                              EventKind::Destroy}));
  EXPECT_THROW(f.w.client_size(id), std::out_of_range);
}

TEST(ScriptedWindows, ResizingDeliversTheNewClientSize) {
  Fixture f;
  const WindowId id = f.open();
  f.w.act(line("resize 50 40"));
  EXPECT_EQ(f.w.client_size(id), (Size{50, 40}));
  // The window is 50x40 after the resize, so maximizing changes its size and draws it again.
  f.w.maximize(id);
  EXPECT_EQ(f.w.client_size(id), kScriptedArea);
  // A window that changed size is drawn again, and told when the drawing is over.
  EXPECT_EQ(f.events.back(), EventKind::Painted);
  EXPECT_EQ(f.events[f.events.size() - 2], EventKind::Paint);
}

TEST(ScriptedWindows, TheEditorTypesOverItsSelectionAndUndoesRedoesCutsAndPastes) {
  Fixture f;
  const WindowId id = f.open();
  f.w.set_text(id, 12, "one two");
  // set_text emptied the history, so there is nothing to undo.
  EXPECT_FALSE(f.w.editor_command(id, 12, EditorCommand::Undo));
  f.w.act(line("select 4 7"));
  // In the script the text is "2\nthree", which typing turns into a real line feed.
  f.w.act(line("type 2\\nthree"));
  EXPECT_EQ(f.w.text(id, 12), "one 2\nthree");
  EXPECT_TRUE(f.w.editor_command(id, 12, EditorCommand::Undo));
  EXPECT_EQ(f.w.text(id, 12), "one two");
  EXPECT_TRUE(f.w.editor_command(id, 12, EditorCommand::Redo));
  EXPECT_FALSE(f.w.editor_command(id, 12, EditorCommand::Redo));
  // Cutting "one " leaves "2\nthree"; a caret at 1 then pastes it after the "2".
  f.w.act(line("select 0 4"));
  f.w.editor_command(id, 12, EditorCommand::Cut);
  f.w.act(line("select 1 1"));
  f.w.editor_command(id, 12, EditorCommand::Paste);
  EXPECT_EQ(f.w.text(id, 12), "2one \nthree");
  f.w.act(line("select 0 1"));
  // Deleting the "2" leaves "one \nthree", which has 11 characters, so 99 lies past the end.
  f.w.editor_command(id, 12, EditorCommand::Delete);
  EXPECT_EQ(f.w.text(id, 12), "one \nthree");
  EXPECT_THROW(f.w.act(line("select 0 99")), ScriptMismatch);
}

TEST(ScriptedWindows, AReadOnlyEditorTakesNoTypingCuttingOrPasting) {
  Fixture f;
  f.setup.menu.clear();
  const WindowId id = f.w.create(f.setup, [&](WindowId w, const WindowEvent& e) {
    if (e.kind == EventKind::Create)
      f.w.add_control(w, {.id = 5, .kind = ControlKind::Editor, .read_only = true});
    return true;
  });
  f.w.set_text(id, 5, "fixed");
  // The type line is written, yet the read-only text stays "fixed", and so it does through the
  // cut, delete and paste that follow.
  f.w.act(line("type more"));
  f.w.act(line("select 0 5"));
  f.w.editor_command(id, 5, EditorCommand::Cut);
  f.w.editor_command(id, 5, EditorCommand::Delete);
  f.w.editor_command(id, 5, EditorCommand::Paste);
  EXPECT_EQ(f.w.text(id, 5), "fixed");
}

TEST(ScriptedWindows, MenuCommandsMustBeTheWindowsOwnAndTheUnhandledOnesGoToTheTaskWindow) {
  struct Task : TaskEvents {
    bool command(int id) override {
      commands.push_back(id);
      return true;
    }
    bool close_request() override { return true; }
    void close_intro() override {}
    bool run_guarded(const std::function<bool()>& step) override { return step(); }
    std::vector<int> commands;
  } task;
  Fixture f;
  f.w.set_events(&task);
  f.open();
  // The handler takes command 7, so only 5 (Undo, inside the Edit submenu) reaches the task, and
  // 10067 is in no menu at all.
  f.w.act(line("command 7"));
  f.w.act(line("command 5"));
  EXPECT_EQ(task.commands, (std::vector<int>{5}));
  EXPECT_THROW(f.w.act(line("command 10067")), ScriptMismatch);
}

TEST(ScriptedWindows, LinesActOnTheActiveWindow) {
  Fixture f;
  f.open();
  // The second window opened is active until "activate 1"; pressing its button closes window 1,
  // "close" then closes window 2, and no window is left for a second close.
  f.open();
  f.w.act(line("activate 1"));
  f.w.act(line("press 1"));
  EXPECT_NE(f.transcript().find("window| closed 1\n"), std::string::npos);
  EXPECT_THROW(f.w.act(line("activate 1")), ScriptMismatch);
  f.w.act(line("close"));
  EXPECT_THROW(f.w.act(line("close")), ScriptMismatch);
}

TEST(ScriptedWindows, LinesThatDoNotFitTheWindowAreRefused) {
  Fixture f;
  f.open();
  // In turn: 10 is a list, not a button; x is no number; list 10 has two entries; 1 is a button;
  // the pair lacks its second number; 11 is a drop-down, not a list; resize needs two numbers; and
  // 99 is in no menu.
  for (const char* text : {"press 10", "press x", "choose 10 3", "choose 1 1", "choose 11",
                           "double 11 1", "resize 10", "command 99"}) {
    EXPECT_THROW(f.w.act(line(text)), ScriptMismatch) << text;
  }
}

}  // namespace
}  // namespace qorm::ui
