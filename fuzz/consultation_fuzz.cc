// Fuzz target of whole consultations: a small knowledge base and a stream of careless answers,
// loaded through the load sequences and consulted backward and forward on the scripted backend.
// A crash, a sanitizer report, a question asked until the budget of interactions is spent, or a
// consultation that ends without its closing note is a finding (the target aborts).
//
// The input is text, one item a line, so that the seeds are readable and a mutation changes one
// item. Lines of the knowledge base (words separated by blanks, the word ~ standing for
// "No condition"; every rule and model is numbered in order, so that numbers never clash):
//   r CONCLUSION CF SEMAPHORE CONDITION...     rule
//   d CONCLUSION                               disjunctive_rule
//   f NAME CF                                  fact
//   b GO-AHEAD RESULT ARG1 OPERATION ARG2 CF   model_b (semaphore 1)
//   e GO-AHEAD RESULT OPERATION CF ARG...      model_e
//   l GO-AHEAD RESULT COEFFICIENT... / VARIABLE...   model_lin
//   p GO-AHEAD RESULT VARIABLE COEFFICIENT... / POWER...   model_poly
//   m NAME CF                                  m_fact
//   k NAME VALUE                               argument_known
//   x MEMBER...  /  u MEMBER...                a constraint of the exact / uncertain base
//   X  /  U                                    the exact / uncertain base is loaded, even empty
//   # TEXT                                     a remark in both constraint bases
// A line "> TEXT" is the next answer: typed as it is into "Declare CF value", "Argument value"
// and other entries ("cancel" closes the dialog, "end" presses "End" and answers No); "yes",
// "no" or "cancel" to a question (any other text: yes when it is longer than 2 characters);
// a number to a radio or list dialog ("cancel" closes it). A step dialog takes an answer only
// when it is "end". When the answers run out, a patient user answers: CF 1, value 1, No, the
// first choice, and cancels every file dialog.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/session.h"
#include "shell/task_window.h"
#include "ui/ids.h"
#include "ui/scripted/scripted_port.h"

namespace {

using qorm::ui::Script;

// Interactions a consultation may take after the answers ran out; a small knowledge base asks
// far fewer, so spending them means a question that comes back for ever.
constexpr int kPatience = 400;

std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w == "~" ? "No condition" : w);
  return out;
}

std::string quoted(const std::string& w) { return "\"" + w + "\""; }

std::string list(const std::vector<std::string>& w, std::size_t from, std::size_t to,
                 bool strings = true) {
  std::string s = "[";
  for (std::size_t i = from; i < to && i < w.size(); ++i)
    s += (i > from ? "," : "") + (strings ? quoted(w[i]) : w[i]);
  return s + "]";
}

std::size_t slash(const std::vector<std::string>& w, std::size_t from) {
  for (std::size_t i = from; i < w.size(); ++i)
    if (w[i] == "/") return i;
  return w.size();
}

// The four base files and the answers read from the input.
struct Input {
  std::string rules, models, exact, uncertain;
  bool has_models = false, has_exact = false, has_uncertain = false;
  std::vector<std::string> answers;
};

Input parse(std::string_view text) {
  Input in;
  int no = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (line.substr(0, 2) == "> ") {
      in.answers.emplace_back(line.substr(2));
      continue;
    }
    const std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    const std::string& k = w[0];
    const std::string n = std::to_string(++no);
    if (k == "r" && w.size() >= 4) {
      in.rules += "rule(" + n + "," + quoted(w[1]) + "," + list(w, 4, w.size()) + "," + w[3] + "," +
                  quoted(w[2]) + ")\n";
    } else if (k == "d" && w.size() >= 2) {
      in.rules += "disjunctive_rule(" + quoted(w[1]) + ")\n";
    } else if (k == "f" && w.size() >= 3) {
      in.rules += "fact(" + quoted(w[1]) + "," + quoted(w[2]) + ")\n";
    } else if (k == "b" && w.size() >= 7) {
      in.models += "model_b(" + n + "," + quoted(w[1]) + "," + quoted(w[2]) + "," + quoted(w[3]) +
                   "," + quoted(w[4]) + "," + quoted(w[5]) + ",1," + quoted(w[6]) + ")\n";
    } else if (k == "e" && w.size() >= 5) {
      in.models += "model_e(" + n + "," + quoted(w[1]) + "," + quoted(w[2]) + "," + quoted(w[3]) +
                   "," + list(w, 5, w.size()) + ",1," + quoted(w[4]) + ")\n";
    } else if (k == "l" && w.size() >= 3) {
      const std::size_t s = slash(w, 3);
      in.models += "model_lin(" + n + "," + quoted(w[1]) + "," + quoted(w[2]) + "," +
                   list(w, 3, s) + "," + list(w, s + 1, w.size()) + ",1,\"1\")\n";
    } else if (k == "p" && w.size() >= 4) {
      const std::size_t s = slash(w, 4);
      in.models += "model_poly(" + n + "," + quoted(w[1]) + "," + quoted(w[2]) + "," +
                   quoted(w[3]) + "," + list(w, 4, s) + "," + list(w, s + 1, w.size(), false) +
                   ",1,\"1\")\n";
    } else if (k == "m" && w.size() >= 3) {
      in.models += "m_fact(" + quoted(w[1]) + "," + quoted(w[2]) + ")\n";
    } else if (k == "k" && w.size() >= 3) {
      in.models += "argument_known(" + quoted(w[1]) + "," + w[2] + ")\n";
    } else if (k == "x") {
      in.exact += "constraint(" + n + "," + list(w, 1, w.size()) + ")\n";
      in.has_exact = true;
    } else if (k == "u") {
      in.uncertain += "constraint_u(" + n + "," + list(w, 1, w.size()) + ")\n";
      in.has_uncertain = true;
    } else if (k == "X") {
      in.has_exact = true;
    } else if (k == "U") {
      in.has_uncertain = true;
    } else if (k == "#") {
      in.exact += "rem_constraint(\"remark\")\n";
      in.uncertain += "rem_constraint_u(\"remark\")\n";
    }
  }
  in.has_models = !in.models.empty();
  return in;
}

[[noreturn]] void finding(const std::string& what, const std::string& transcript) {
  const std::size_t keep = 6000;
  std::fprintf(stderr, "consultation_fuzz: %s\n--- transcript (end) ---\n%s\n", what.c_str(),
               transcript.size() > keep ? transcript.substr(transcript.size() - keep).c_str()
                                        : transcript.c_str());
  std::abort();
}

struct ScriptSlot {
  Script script;
};

// The scripted backend answering from the input's answers, then as a patient user; it keeps
// count of the interactions and watches the notes that open and close a consultation.
class FuzzPort : private ScriptSlot, public qorm::ui::ScriptedPort {
 public:
  FuzzPort(std::vector<std::string> answers, std::ostringstream& out)
      : ScriptedPort(ScriptSlot::script, out), answers_(std::move(answers)), out_(out) {}

  // The file the next file-open dialog picks; cancelled when empty.
  void load_next(const std::string& file) { file_ = file; }

  void begin(const char* name) {
    name_ = name;
    started_ = ended_ = false;
    patience_ = kPatience;
  }
  // After the command: a consultation that started has ended with its closing note.
  void check_end() {
    if (started_ && !ended_)
      finding(std::string(name_) + " ended without its closing note", out_.str());
  }

  void note(const std::string& title, const std::string& text) override {
    if ((title == "Attention!" && (text.rfind("The narrow-sense hypothesis:", 0) == 0 ||
                                   text.rfind("The wide-sense hypothesis:", 0) == 0)) ||
        title == "Augmented Uncertain Forward Chaining")
      started_ = true;
    if (title == "End of backward chaining" || title == "End of forward chaining" ||
        title == "Error" ||
        (title == "Attention - error!" &&
         text.find("Backward chaining has been stopped.") != std::string::npos))
      ended_ = true;
    ScriptedPort::note(title, text);
  }

  int ask(const std::string& title, const std::string& text,
          const std::vector<std::string>& buttons) override {
    std::string a = next_answer_or("no");
    if (a != "yes" && a != "no" && a != "cancel") a = a.size() > 2 ? "yes" : "no";
    answer(a);
    return ScriptedPort::ask(title, text, buttons);
  }

  std::string file_open(const qorm::ui::FileDialog& dialog) override {
    answer(file_.empty() ? "file" : "file " + file_);
    file_.clear();
    return ScriptedPort::file_open(dialog);
  }
  std::string file_save(const qorm::ui::FileDialog& dialog) override {
    answer("file");
    return ScriptedPort::file_save(dialog);
  }

  qorm::ui::Closed message_dialog(const std::string& title, const std::vector<std::string>& lines,
                                  bool has_end) override {
    std::string a;
    if (has_end && next_ < answers_.size() && answers_[next_] == "end") {
      ++next_;
      a = "end no";
    }
    answer(a);
    return ScriptedPort::message_dialog(title, lines, has_end);
  }

  qorm::ui::Answer<int> radio_dialog(const qorm::ui::RadioDialog& dialog) override {
    answer(choice("radio", next_answer_or("1"), dialog.choices.size()));
    return ScriptedPort::radio_dialog(dialog);
  }
  qorm::ui::Answer<int> pick_one(const qorm::ui::ListDialog& dialog) override {
    const std::string a = next_answer_or("1");
    answer(dialog.has_end && a == "end" ? "end no" : choice("pick", a, dialog.items.size()));
    return ScriptedPort::pick_one(dialog);
  }
  qorm::ui::Answer<std::vector<int>> pick_many(const qorm::ui::ListDialog& dialog) override {
    const std::string a = choice("picks", next_answer_or("1"), dialog.items.size());
    answer(dialog.has_end && a == "end" ? "end no" : a);
    return ScriptedPort::pick_many(dialog);
  }
  qorm::ui::Answer<std::string> entry_dialog(const qorm::ui::EntryDialog& dialog) override {
    const std::string verb = dialog.resource == qorm::ui::dialog::kDeclareCfValue  ? "cf"
                             : dialog.resource == qorm::ui::dialog::kArgumentValue ? "arg"
                                                                                   : "text";
    const std::string a = next_answer_or(verb == "text" ? "x" : "1");
    answer(a == "cancel" ? "cancel" : a == "end" && dialog.has_end ? "end no" : verb + " " + a);
    return ScriptedPort::entry_dialog(dialog);
  }
  void side_file_dialog(const qorm::ui::SideFileDialog& dialog,
                        const std::function<bool(const std::string&)>& ok) override {
    answer("cancel");
    ScriptedPort::side_file_dialog(dialog, ok);
  }
  void import_choice_dialog(const qorm::ui::ImportChoiceDialog& dialog,
                            const std::function<bool(const std::string&)>& ok) override {
    answer("cancel");
    ScriptedPort::import_choice_dialog(dialog, ok);
  }

 private:
  // One interaction more; past the patience of a consultation, a question that never ends.
  void answer(const std::string& line) {
    if (next_ >= answers_.size() && --patience_ < 0)
      finding(std::string(name_) + ": the same questions until the budget was spent", out_.str());
    script = Script::parse(line);
  }

  std::string next_answer_or(const std::string& patient) {
    return next_ < answers_.size() ? answers_[next_++] : patient;
  }

  // A radio, pick or picks line for `n` entries from the answer `a`.
  static std::string choice(const std::string& verb, const std::string& a, std::size_t n) {
    if (a == "cancel" || n == 0) return "cancel";
    const long k = std::strtol(a.c_str(), nullptr, 10);
    return verb + " " + std::to_string(k >= 1 ? (k - 1) % static_cast<long>(n) + 1 : 1);
  }

  std::vector<std::string> answers_;
  std::size_t next_ = 0;
  std::ostringstream& out_;
  std::string file_;
  const char* name_ = "";
  bool started_ = false, ended_ = false;
  int patience_ = kPatience;
};

// A folder of this process for the base files; the load sequences read them from disk.
const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path d = base / ("qorm_consultation_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(d / "BASES");
    return d / "BASES";
  }();
  return dir;
}

std::string write_base(const std::string& name, const std::string& text) {
  const std::filesystem::path path = folder() / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path.string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Loading a base makes its folder the current one; the fuzzer's own paths may be relative.
  static const std::filesystem::path start = std::filesystem::current_path();
  struct BackHome {
    ~BackHome() { std::filesystem::current_path(start); }
  } back_home;
  const Input in = parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string rules = write_base("RUfz.AUB", in.rules);
  const std::string models = write_base("MOfz.AUB", in.models);
  const std::string exact = write_base("ECfz.AUB", in.exact);
  const std::string uncertain = write_base("UCfz.AUB", in.uncertain);

  std::ostringstream out;
  FuzzPort port(in.answers, out);
  qorm::Session session(port);
  qorm::shell::TaskWindow task(session);
  try {
    task.start();
    task.close_intro();
    const auto load = [&](int id, const std::string& file) {
      if (!task.enabled(id)) return;
      port.load_next(file);
      port.begin("loading");
      task.command(id);
    };
    load(qorm::ui::menu::kRuleBaseLoading, rules);
    if (in.has_models) load(qorm::ui::menu::kModelBaseLoading, models);
    if (in.has_exact) load(qorm::ui::menu::kConstraintBaseLoading, exact);
    if (in.has_uncertain) load(qorm::ui::menu::kUncertainConstraintBaseLoading, uncertain);
    for (const auto& [id, name] :
         {std::pair{qorm::ui::menu::kBackwardChaining, "backward chaining"},
          std::pair{qorm::ui::menu::kForwardChaining, "forward chaining"}}) {
      if (port.program_closed() || !task.enabled(id)) continue;
      port.begin(name);
      task.command(id);
      port.check_end();
    }
  } catch (const qorm::ui::ScriptMismatch& e) {
    finding(std::string("the harness answered out of turn: ") + e.what(), out.str());
  } catch (const qorm::ui::ScriptExhausted& e) {
    finding(std::string("the harness gave no answer: ") + e.what(), out.str());
  }
  return 0;
}
