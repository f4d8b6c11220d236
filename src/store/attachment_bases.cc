// The three bases that attach side files to conclusions: clearing, inspection and file lists.
#include "store/attachment_bases.h"

#include "platform/paths.h"
#include "store/base_file_text.h"
#include "store/lists.h"

namespace qorm::store {

void kasowanie_drada(Session& s) { s.store.advice.clear(); }
void kasowanie_nazwy_ra(Session& s) { s.store.nazwa_ra.clear(); }
void kasowanie_dgrafika(Session& s) {
  s.store.graphics.clear();
  s.store.ngraphics.clear();
}
void kasowanie_nazwy_gr(Session& s) { s.store.nazwa_gr.clear(); }
void kasowanie_dmelodie(Session& s) {
  s.store.sounds.clear();
  s.store.nsounds.clear();
}
void kasowanie_nazwy_me(Session& s) { s.store.nazwa_me.clear(); }

namespace {

// The texts of one kind that its inspection and file list show when there is nothing to show.
struct Nothing {
  const char* pane_line;
  const char* note;
  const char* list_pane;
  const char* list_note;
};

void say_nothing_to_inspect(Session& s, const Nothing& texts) {
  s.port.pane_write(std::string(texts.pane_line) + "\n");
  s.port.note("Attention!", texts.note);
}

// The file list of a loaded base: the side-file names of `entries` without repeats and the file
// name of the base; a base without entries is reported and shows nothing.
ActionResult file_list(Session& s, const FactTable<facts::attachment>& entries,
                       const std::string& stored, const Nothing& texts) {
  facts::Strings files;
  for (const facts::attachment& a : entries.rows()) files.push_back(a.file);
  files = redukuj(files);
  const std::string file_name = platform::file_name_part(stored);
  if (!files.empty()) return ActionResult{std::move(files), file_name};
  s.port.pane_write(texts.list_pane + stored + ".");
  s.port.note("Attention!", texts.list_note + file_name + ".");
  return ActionResult{};
}

constexpr Nothing kAdvice{" No Advice Base for inspection.", "No Advice Base for inspection!",
                          "No Text File for Advice Base ", "No Text File for Advice Base  "};
constexpr Nothing kGraphics{" No graphics file for inspection!", "No graphics file for inspection!",
                            "No graphics file for inspection from ",
                            "No graphics file for inspection from  "};
constexpr Nothing kSounds{" No Sound Base for inspection", "No Sound Base for inspection",
                          "No Sound Files for ", "No Sound Files for "};

// The advice base reads its file before it sets the title; the other two the other way round.
std::optional<ActionResult> inspect_advice(Session& s) {
  const facts::Str* path = s.store.nazwa_ra_pelna.first();
  if (path == nullptr || s.store.advice.empty()) {
    say_nothing_to_inspect(s, kAdvice);
    return std::nullopt;
  }
  std::string text = base_file_text(path->value);
  const facts::Str* name = s.store.nazwa_ra.first();
  if (name == nullptr) return std::nullopt;
  s.port.set_title("Inspection of Advice Base: " + name->value);
  return ActionResult{{}, std::move(text)};
}

std::optional<ActionResult> inspect_by_path(Session& s, const FactTable<facts::attachment>& entries,
                                            const FactTable<facts::Str>& name,
                                            const std::string& title, const Nothing& texts) {
  const facts::Str* path = name.first();
  if (entries.empty() || path == nullptr) {
    say_nothing_to_inspect(s, texts);
    return std::nullopt;
  }
  s.port.set_title(title + platform::file_name_part(path->value));
  return ActionResult{{}, base_file_text(path->value)};
}

}  // namespace

std::optional<ActionResult> dzialanie_w_bazie_rad(Session& s, int option) {
  if (option == kBaseFileText) return inspect_advice(s);
  if (option != kAdviceFileList) return std::nullopt;
  const facts::Str* name = s.store.nazwa_ra.first();
  if (name == nullptr) {
    // As the graphics and sound viewers say, where the choice of an advice file said nothing.
    s.port.note("Attention!", "Please load an advice base!");
    return std::nullopt;
  }
  return file_list(s, s.store.advice, name->value, kAdvice);
}

std::optional<ActionResult> dzialanie_w_bazie_grafiki(Session& s, int option) {
  if (option == kBaseFileText)
    return inspect_by_path(s, s.store.graphics, s.store.nazwa_gr, "Inspecting graphics file ",
                           kGraphics);
  if (option != kPictureFileList) return std::nullopt;
  const facts::Str* path = s.store.nazwa_gr.first();
  if (path == nullptr) {
    s.port.note("Attention!", "Please load a graphics base!");
    return ActionResult{};
  }
  return file_list(s, s.store.graphics, path->value, kGraphics);
}

std::optional<ActionResult> dzialanie_w_bazie_melodii(Session& s, int option) {
  if (option == kBaseFileText)
    return inspect_by_path(s, s.store.sounds, s.store.nazwa_me, "Sound Base loading ", kSounds);
  if (option != kSoundFileList) return std::nullopt;
  const facts::Str* path = s.store.nazwa_me.first();
  if (path == nullptr) {
    s.port.note("Attention!", "Load a  Sound Base!");
    return ActionResult{};
  }
  return file_list(s, s.store.sounds, path->value, kSounds);
}

}  // namespace qorm::store
