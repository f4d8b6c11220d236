// ScriptedPort: replays the answers of a script and writes the transcript of a scripted run.
#include "ui/scripted/scripted_port.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "platform/paths.h"
#include "platform/sound.h"
#include "ui/ids.h"
#include "ui/scripted/picture_file.h"

namespace qorm::ui {
namespace {

// Writes `text` as it stands, straight to the stream's buffer. A stream without a buffer takes
// nothing, as its own operators do: the benchmarks discard the transcript that way.
void write_raw(std::ostream& out, std::string_view text) {
  // rdbuf() is null for a stream with no buffer, and the text is then dropped.
  if (std::streambuf* sink = out.rdbuf())
    sink->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

// Writes `text` as escape() would return it, without copying it: a long consultation writes
// hundreds of thousands of lines. It goes straight to the stream's buffer, past the stream's
// formatting, whose per-call checks cost more than the copying of a short line.
void write_escaped(std::ostream& out, std::string_view text) {
  // Each pass writes the plain run up to the first line feed or carriage return, then its
  // two-character escape, and drops both from `text`. For example, "a\r\nb" writes "a", "\r"
  // escaped, "", "\n" escaped, then "b".
  while (!text.empty()) {
    // Most texts hold neither: two scans of the whole text find that faster than one test per
    // character.
    const char* end = text.data() + text.size();
    const void* lf = std::memchr(text.data(), '\n', text.size());
    const char* stop = lf == nullptr ? end : static_cast<const char*>(lf);
    // The carriage-return search stops at the line feed, so `stop` is whichever of the two comes
    // first.
    const void* cr = std::memchr(text.data(), '\r', static_cast<std::size_t>(stop - text.data()));
    if (cr != nullptr) stop = static_cast<const char*>(cr);
    const std::size_t run = static_cast<std::size_t>(stop - text.data());
    write_raw(out, text.substr(0, run));
    if (stop == end) return;
    write_raw(out, *stop == '\n' ? "\\n" : "\\r");
    text.remove_prefix(run + 1);
  }
}

// "dialog| title | ", with room for a head of `head` bytes and the items after it, which are
// then added without regrowing the string: a list may hold every conclusion of a large rule base.
std::string list_event(const std::string& title, std::size_t head,
                       const std::vector<std::string>& items) {
  // Only room is reserved here; the caller appends the items. `size` counts one separator byte per
  // item, so it is an upper bound.
  std::string s = "dialog| " + title + " | ";
  std::size_t size = s.size() + head;
  for (const std::string& item : items) size += 1 + item.size();
  s.reserve(size);
  return s;
}

// "dialog| title | line\nline", one line each, empty lines included.
std::string lines_event(const std::string& title, const std::vector<std::string>& lines) {
  // Head 0: a plain list has no prompt before its lines.
  std::string s = list_event(title, 0, lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) s += '\n';
    s += lines[i];
  }
  return s;
}

// Appends "prompt\nentry\nentry" to `s`; the prompt is left out when empty.
void append_content(std::string& s, const std::string& prompt,
                    const std::vector<std::string>& items) {
  const std::size_t start = s.size();
  s += prompt;
  for (const std::string& item : items) {
    // A line feed goes before an item only once something has been written since `start`. With
    // prompt "P" and items "a" and "b" the result is "P\na\nb"; with an empty prompt it is "a\nb".
    if (s.size() > start) s += '\n';
    s += item;
  }
}

std::string content(const std::string& prompt, const std::vector<std::string>& items) {
  std::string s;
  append_content(s, prompt, items);
  return s;
}

// "dialog| title | " and content(head, items).
std::string content_event(const std::string& title, const std::string& head,
                          const std::vector<std::string>& items) {
  std::string s = list_event(title, head.size(), items);
  append_content(s, head, items);
  return s;
}

}  // namespace

// escape() makes the same escaping as write_escaped, but as a copy. It is used for the texts of
// the thrown exceptions.
std::string ScriptedPort::escape(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      s += "\\n";
    else if (c == '\r')
      s += "\\r";
    else
      s += c;
  }
  return s;
}

// The held pane text goes out first, so a partial pane line stands before this line in the
// transcript and not after it.
void ScriptedPort::write_line(const std::string& line) {
  flush_pane();
  write_escaped(out_, line);
  out_ << '\n';
}

void ScriptedPort::record(const std::string& event, const std::string& answer) {
  // Window changes are written before the event, so the transcript shows them in the order they
  // happened.
  windows_.report();
  flush_pane();
  write_escaped(out_, event);
  if (!answer.empty()) {
    out_ << " -> ";
    write_escaped(out_, answer);
  }
  out_ << '\n';
}

const ScriptLine& ScriptedPort::next_answer(const std::string& event) {
  const ScriptLine* line = script_.peek();
  // A menu, dialog or window-action line starts the user's next step, so it cannot answer the
  // current question. The event is recorded with no answer, and the stream is flushed before the
  // throw so the transcript holds it.
  if (line == nullptr || line->verb == "menu" || line->verb == "dialog" ||
      ScriptedWindows::is_action(line->verb)) {
    record(event, "");
    out_.flush();
    throw ScriptExhausted("the script does not answer: " + escape(event));
  }
  // The returned reference stays valid after pop(): `lines_` is filled only by parse and only
  // `next_` moves.
  script_.pop();
  return *line;
}

// The event is recorded with the line that failed as its answer, so the transcript shows where the
// run stopped.
void ScriptedPort::mismatch(const ScriptLine& line, const std::string& event) {
  record(event, line.text);
  throw ScriptMismatch("script line " + std::to_string(line.number) + ": '" + line.text +
                       "' does not answer " + escape(event));
}

// Only "end yes" and "end no" are taken. Each sets `pending_end_` so that the next ask() answers 1
// or 2 without a script line. Any other rest throws through mismatch before anything is recorded.
bool ScriptedPort::take_end(const std::string& event) {
  const ScriptLine* line = script_.peek();
  if (line == nullptr || line->verb != "end") return false;
  script_.pop();
  if (line->rest == "yes")
    pending_end_ = 1;
  else if (line->rest == "no")
    pending_end_ = 2;
  else
    mismatch(*line, event);
  record(event, line->text);
  return true;
}

void ScriptedPort::set_title(const std::string& title) { record("title| " + title, ""); }

// A new menu starts with no item enabled; set_menu_enabled builds the set again item by item.
void ScriptedPort::set_menu(const std::vector<MenuItem>&) { enabled_.clear(); }

void ScriptedPort::set_menu_enabled(int id, bool enabled) {
  if (enabled)
    enabled_.insert(id);
  else
    enabled_.erase(id);
  // The event is recorded on every call, even when the state does not change.
  record(std::string("menu| ") + (enabled ? "enable " : "grey ") + std::to_string(id), "");
}

void ScriptedPort::open_intro(const std::string& title, const std::string& picture) {
  record("window| intro | " + title + " | " + picture, "");
}

void ScriptedPort::close_program() {
  // Held pane text is written out; nothing else goes to the transcript.
  flush_pane();
  closed_ = true;
}

// The message window's opening, clearing and closing stand in the transcript as "messages|"
// lines, so that a command that should clear the window and does not is seen.
void ScriptedPort::pane_open() {
  // A second open while the pane exists writes nothing.
  if (pane_) return;
  pane_ = true;
  write_line("messages| open");
}

// Text is dropped while no pane is open. Each line feed ends a transcript line: any held
// `pane_line_` goes first, then the text before the feed. For example, a held "ab" and the text
// "c\nd" write "pane| abc" and keep "d" held.
void ScriptedPort::pane_write(const std::string& text) {
  if (!pane_) return;
  std::string_view rest = text;
  for (std::size_t lf; (lf = rest.find('\n')) != std::string_view::npos;
       rest.remove_prefix(lf + 1)) {
    write_raw(out_, "pane| ");
    if (!pane_line_.empty()) {
      write_escaped(out_, pane_line_);
      pane_line_.clear();
    }
    write_escaped(out_, rest.substr(0, lf));
    write_raw(out_, "\n");
  }
  // The text after the last line feed waits until a later feed or until flush_pane.
  pane_line_ += rest;
}

void ScriptedPort::flush_pane() {
  if (pane_line_.empty()) return;
  out_ << "pane| ";
  write_escaped(out_, pane_line_);
  out_ << '\n';
  pane_line_.clear();
}

// Clearing does not drop held pane text; write_line flushes it first.
void ScriptedPort::pane_clear() {
  if (pane_) write_line("messages| clear");
}

void ScriptedPort::pane_close() {
  if (!pane_) return;
  // The pending part of the pane line is flushed by write_line before the close line.
  write_line("messages| close");
  pane_ = false;
}

void ScriptedPort::note(const std::string& title, const std::string& text) {
  record("note| " + title + " | " + text, "");
}

int ScriptedPort::ask(const std::string& title, const std::string& text,
                      const std::vector<std::string>& buttons) {
  const std::string event = "ask| " + title + " | " + text;
  // The answer left by take_end serves exactly one question and is then reset.
  if (pending_end_ != 0) {
    const int answer = pending_end_;
    pending_end_ = 0;
    record(event, answer == 1 ? "yes" : "no");
    return answer;
  }
  const ScriptLine& line = next_answer(event);
  int button = 0;
  if (line.verb == "yes") {
    button = 1;
  } else if (line.verb == "no") {
    button = 2;
  } else if (line.verb == "button") {
    // "button N" must be 1 or more. The check after this branch caps "yes", "no" and "button N" at
    // the number of buttons, so "no" on a one-button question is a mismatch. "cancel" gives 0 and
    // always passes.
    if (!parse_int(line.rest, button) || button < 1) mismatch(line, event);
  } else if (line.verb != "cancel") {
    mismatch(line, event);
  }
  if (button > static_cast<int>(buttons.size())) mismatch(line, event);
  record(event, line.text);
  return button;
}

namespace {

// The path the current directory had, when it has been removed since: the system still names it,
// with " (deleted)" after it. Empty when it does not.
std::filesystem::path removed_current_directory() {
  // On Linux, /proc/self/cwd names the current directory, with " (deleted)" added once that
  // directory is removed.
  constexpr std::string_view kRemoved = " (deleted)";
  std::error_code failed;
  std::string path = std::filesystem::read_symlink("/proc/self/cwd", failed).string();
  // An empty result makes `removed_current_directory() / name` just `name`.
  if (failed || !path.ends_with(kRemoved)) return {};
  path.resize(path.size() - kRemoved.size());
  return path;
}

// The full path of `name`, taken in the current directory, as a file dialog returns it. When the
// current directory has been removed, the dialog still shows it, and the name is taken in it: the
// system then fails to read or write it as any file that is not there.
std::string full_path(const std::string& name) {
  std::error_code failed;
  // absolute() fails when the current directory cannot be got, and so when it has been removed.
  std::filesystem::path path = std::filesystem::absolute(name, failed);
  if (failed) path = removed_current_directory() / name;
  // lexically_normal drops "." and "name/.." parts by text only, without looking at the disk.
  return path.lexically_normal().string();
}

}  // namespace

std::string ScriptedPort::file_dialog(const std::string& event) {
  for (;;) {
    // Folder commands are recorded and worked, and the dialog is asked again. A `file` line with
    // nothing after it returns "", which stands for cancel.
    const ScriptLine& line = next_answer(event);
    if (line.verb == "mkdir" || line.verb == "rmdir") {
      record(event, line.text);
      folder_command(line);
      continue;
    }
    if (line.verb != "file") mismatch(line, event);
    record(event, line.rest);
    return line.rest.empty() ? "" : full_path(line.rest);
  }
}

void ScriptedPort::folder_command(const ScriptLine& line) {
  const std::filesystem::path folder = full_path(line.rest);
  std::error_code failed;
  if (line.verb == "mkdir") {
    // create_directory gives false with no error when the folder already exists, and the throw
    // below then says so.
    if (std::filesystem::create_directory(folder, failed)) {
      made_folders_.push_back(folder);
      return;
    }
  } else {
    // rmdir takes only a folder this port made, matched by its normalized full path. It leaves the
    // list before removal, so the destructor does not try it again.
    const auto made = std::find(made_folders_.begin(), made_folders_.end(), folder);
    if (made == made_folders_.end())
      throw ScriptMismatch("script line " + std::to_string(line.number) + ": '" + line.text +
                           "' names no folder the script made");
    made_folders_.erase(made);
    // remove_all returns (uintmax_t)-1 on failure, with `failed` set.
    if (std::filesystem::remove_all(folder, failed) != static_cast<std::uintmax_t>(-1)) return;
  }
  throw ScriptMismatch("script line " + std::to_string(line.number) + ": '" + line.text +
                       "': " + (failed ? failed.message() : "the folder is there already"));
}

// Folders left by the script are removed at the end of the run, and errors are ignored.
ScriptedPort::~ScriptedPort() {
  std::error_code ignored;
  for (const std::filesystem::path& folder : made_folders_)
    std::filesystem::remove_all(folder, ignored);
}

namespace {

// Where a file dialog opens, when it is not the current directory.
std::string opens_in(const FileDialog& dialog) {
  std::error_code failed;
  // equivalent() compares the real files, so "." and other spellings of the current directory show
  // nothing. If the folder cannot be compared (for example, it does not exist), the result is
  // false and the folder is shown.
  if (dialog.folder.empty() ||
      std::filesystem::equivalent(platform::host_path(dialog.folder), ".", failed))
    return "";
  return " | in " + dialog.folder;
}

}  // namespace

std::string ScriptedPort::file_open(const FileDialog& dialog) {
  return file_dialog("file| open " + dialog.mask + " | " + dialog.title + opens_in(dialog));
}

std::string ScriptedPort::file_save(const FileDialog& dialog) {
  return file_dialog("file| save " + dialog.mask + " | " + dialog.title + opens_in(dialog));
}

Closed ScriptedPort::message_dialog(const std::string& heading,
                                    const std::vector<std::string>& lines, bool has_end) {
  const std::string event = lines_event(heading, lines);
  // Without an `end` line, the dialog is acknowledged by "ok" and uses no script line.
  if (has_end && take_end(event)) return Closed::End;
  record(event, "ok");
  return Closed::Ok;
}

Answer<int> ScriptedPort::radio_dialog(const RadioDialog& dialog) {
  const std::string event = content_event(dialog.title, dialog.prompt, dialog.choices);
  const ScriptLine& line = next_answer(event);
  // `dialog.chosen` stays as the value on cancel. On `radio N`, N is kept as written: it counts
  // from 1.
  Answer<int> answer{Closed::Ok, dialog.chosen};
  if (line.verb == "cancel") {
    answer.closed = Closed::Cancel;
  } else if (line.verb != "radio" || !parse_int(line.rest, answer.value) || answer.value < 1 ||
             answer.value > static_cast<int>(dialog.choices.size())) {
    mismatch(line, event);
  }
  record(event, line.text);
  return answer;
}

const ScriptLine& ScriptedPort::answer_after_help(const ListDialog& dialog,
                                                  const std::string& event) {
  for (;;) {
    const ScriptLine& line = next_answer(event);
    if (line.verb != "help") return line;
    // "help" is refused for a dialog with "End" or one with no help callback. The help runs after
    // its line is recorded, and whatever it writes follows that line.
    if (dialog.has_end || !dialog.help) mismatch(line, event);
    record(event, line.text);
    dialog.help();
  }
}

Answer<int> ScriptedPort::pick_one(const ListDialog& dialog) {
  const std::string event = content_event(dialog.title, dialog.prompt, dialog.items);
  if (dialog.has_end && take_end(event)) return {Closed::End, 0};
  const ScriptLine& line = answer_after_help(dialog, event);
  Answer<int> answer{Closed::Ok, 0};
  if (line.verb == "cancel") {
    answer.closed = Closed::Cancel;
  } else if (line.verb != "pick" || !parse_int(line.rest, answer.value) || answer.value < 1 ||
             answer.value > static_cast<int>(dialog.items.size())) {
    mismatch(line, event);
  }
  record(event, line.text);
  return answer;
}

Answer<std::vector<int>> ScriptedPort::pick_many(const ListDialog& dialog) {
  const std::string event = content_event(dialog.title, dialog.prompt, dialog.items);
  if (dialog.has_end && take_end(event)) return {Closed::End, {}};
  const ScriptLine& line = next_answer(event);
  Answer<std::vector<int>> answer{Closed::Ok, {}};
  if (line.verb == "cancel") {
    answer.closed = Closed::Cancel;
  } else if (line.verb == "picks") {
    std::istringstream in(line.rest);
    std::string item;
    while (std::getline(in, item, ',')) {
      int n = 0;
      if (!parse_int(item, n) || n < 1 || n > static_cast<int>(dialog.items.size()))
        mismatch(line, event);
      // Unlike pick_one, the numbers are stored counting from 0: "picks 1,3" gives {0, 2}. An
      // empty rest gives an empty list, and an empty item such as in "1,,2" is a mismatch.
      // Duplicates are kept.
      answer.value.push_back(n - 1);
    }
  } else {
    mismatch(line, event);
  }
  record(event, line.text);
  return answer;
}

Answer<std::string> ScriptedPort::entry_dialog(const EntryDialog& dialog) {
  const std::string event = "dialog| " + dialog.title + " | " + dialog.name;
  if (dialog.has_end && take_end(event)) return {Closed::End, ""};
  const ScriptLine& line = next_answer(event);
  // The expected verb depends on the dialog's resource: "cf", "arg", or "text" for any other entry
  // dialog.
  const std::string verb = dialog.resource == ui::dialog::kDeclareCfValue  ? "cf"
                           : dialog.resource == ui::dialog::kArgumentValue ? "arg"
                                                                           : "text";
  // The typed value is the rest of the line, already trimmed by Script::parse.
  Answer<std::string> answer{Closed::Ok, line.rest};
  if (line.verb == "cancel")
    answer = {Closed::Cancel, ""};
  else if (line.verb != verb)
    mismatch(line, event);
  record(event, line.text);
  return answer;
}

void ScriptedPort::about_dialog(const AboutDialog& dialog) {
  // The about dialog's lines are the label, the heading, then each notice line.
  std::vector<std::string> lines{dialog.label, dialog.heading};
  lines.insert(lines.end(), dialog.notice.begin(), dialog.notice.end());
  record(lines_event(dialog.title, lines), "ok");
}

void ScriptedPort::side_file_dialog(const SideFileDialog& dialog,
                                    const std::function<bool(const std::string&)>& ok) {
  // The content is the label and base on one line, then the prompt, then one line per file.
  const std::string event =
      "dialog| " + dialog.title + " | " +
      content(dialog.label + " " + dialog.base + "\n" + dialog.prompt, dialog.files);
  for (;;) {
    const ScriptLine& line = next_answer(event);
    if (line.verb == "cancel") {
      record(event, line.text);
      return;
    }
    std::string selected;
    int n = 0;
    // `pick N` passes the N-th file to `ok`, and `button 1` passes "". Each press is recorded
    // before `ok` decides whether the dialog closes.
    if (line.verb == "pick" && parse_int(line.rest, n) && n >= 1 &&
        n <= static_cast<int>(dialog.files.size()))
      selected = dialog.files[n - 1];
    else if (!(line.verb == "button" && line.rest == "1"))
      mismatch(line, event);
    record(event, line.text);
    if (ok(selected)) return;
  }
}

void ScriptedPort::advice_text_dialog(const AdviceTextDialog& dialog) {
  record("dialog| " + dialog.title + " | " + content(dialog.heading, {dialog.text}), "ok");
}

void ScriptedPort::picture_dialog(const PictureDialog& dialog,
                                  const std::function<void()>& unreadable) {
  // This runs before the "picture|" line, because write_line itself does not report window
  // changes.
  windows_.report();
  if (!dialog.file.empty()) {
    const bool drawn = reads_as_picture(dialog.file);
    const Size size = kScriptedPictureDialog;
    write_line("picture| dialog | " + dialog.file + " | " +
               (drawn ? std::to_string(size.width) + "x" + std::to_string(size.height)
                      : std::string("not a picture")));
    // The note for an unreadable file comes after the "picture|" line and before the dialog's own
    // line.
    if (!drawn) unreadable();
  }
  record("dialog| " + dialog.title + " | " + dialog.file, "ok");
}

void ScriptedPort::import_choice_dialog(const ImportChoiceDialog& dialog,
                                        const std::function<bool(const std::string&)>& ok) {
  const std::string event = content_event(dialog.title, dialog.group, dialog.items);
  for (;;) {
    const ScriptLine& line = next_answer(event);
    if (line.verb == "cancel") {
      record(event, line.text);
      return;
    }
    int n = 0;
    // `button 1` passes the first item to `ok`, or "" when the list is empty.
    if (line.verb == "button" && line.rest == "1")
      n = 1;
    else if (!(line.verb == "pick" && parse_int(line.rest, n) && n >= 1 &&
               n <= static_cast<int>(dialog.items.size())))
      mismatch(line, event);
    record(event, line.text);
    if (ok(n <= static_cast<int>(dialog.items.size()) ? dialog.items[n - 1] : "")) return;
  }
}

Closed ScriptedPort::imported_facts_dialog(const ImportedFactsDialog& dialog) {
  // Built in one string: an imported value may be megabytes long.
  std::string event = "dialog| " + dialog.title + " | ";
  // The three groups are written on separate lines. The skipped group and its line feed are left
  // out when nothing was skipped.
  append_content(event, dialog.facts_group, dialog.facts);
  event += '\n';
  append_content(event, dialog.arguments_group, dialog.arguments);
  if (!dialog.skipped.empty()) {
    event += '\n';
    append_content(event, dialog.skipped_group, dialog.skipped);
  }
  // peek() rather than next_answer(): only a `cancel` line is taken, and any other line stays for
  // the next interaction.
  const ScriptLine* line = script_.peek();
  if (line != nullptr && line->verb == "cancel") {
    script_.pop();
    record(event, line->text);
    return Closed::Cancel;
  }
  record(event, "ok");
  return Closed::Ok;
}

void ScriptedPort::show_help(const std::string& file, const std::string& topic) {
  // Only the guide's file name is recorded. The topic is added after "#" when it is not empty.
  record("help| " + platform::file_name_part(file) + (topic.empty() ? "" : "#" + topic), "");
}

// Plays what the desktop would: a file that can be read and begins as a wave file does.
std::optional<std::string> ScriptedPort::play_sound(const std::string& file) {
  // The result is whatever wave_file_fault reports for the file.
  record("sound| " + file, "");
  return platform::wave_file_fault(file);
}

}  // namespace qorm::ui
