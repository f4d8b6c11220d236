// Options 5, 16 and 17: loading the advice, graphics or sound base, which attach side files to
// conclusions.
#include "platform/paths.h"
#include "shell/load_frame.h"
#include "shell/load_options.h"
#include "store/attachment_bases.h"
#include "store/load_state.h"
#include "store/sections.h"
#include "validation/side_files.h"
#include "validation/unique_numbers.h"

namespace qorm::shell {
namespace {

using NameTable = FactTable<facts::Str> store::Tables::*;

// What tells the three kinds apart.
struct SideBase {
  // Passed to refused_by_verdict and to read_base_file.
  BaseFile file;
  // True only for advice. It is handed to refused_by_verdict, which runs before anything is reset.
  bool refused_while_models_and_rules_inconsistent;
  // Called before the read, so a failed read leaves no base of this kind. It is called again when
  // memory runs out.
  void (*reset)(Session&);
  NameTable name;       // holds the file name (advice) or the full path (graphics, sound)
  NameTable full_path;  // nullptr: none
  // A failure ends the option, after the names have already been recorded.
  bool (*side_files_check)(validation::Session&);
  // Runs after the confirmation, so a base refused here has already been announced as loaded.
  bool (*number_check)(validation::Session&);  // nullptr: none
  // Advice quotes the file name; graphics and sound quote the full path.
  std::string (*confirmation)(const std::string& name, const std::string& path);
  std::string confirmation_title;
  std::string (*confirmation_note)(const std::string& name);
  bool duplicate_numbers_block;  // the silent alternative fails on duplicate numbers
  FallbackTexts syntax_error;
  FallbackTexts read_error;
  const char* unloaded_for_memory;  // what a load stopped by memory that ran out tells
};

// The advice base's repeated-number mark goes with the base it was found in.
void reset_advice(Session& s) {
  store::kasowanie_drada(s);
  store::kasowanie_nazwy_ra(s);
  validation::clear_repeated_numbers_of(s, validation::kAdviceBaseKind);
}
void reset_graphics(Session& s) {
  store::kasowanie_dgrafika(s);
  store::kasowanie_nazwy_gr(s);
}
void reset_sounds(Session& s) {
  store::kasowanie_dmelodie(s);
  store::kasowanie_nazwy_me(s);
}

// The graphics and sound bases share their wording but for the kind's name.
FallbackTexts syntax_error(const std::string& kind) {
  return {"Enter '" + kind + " Base',\nchoose option '" + kind +
              " Base Editing', \nchoose faulty base and remove error.",
          "Attention error!",
          "Enter '" + kind + " Base', \nchoose option '" + kind +
              " Base Editing', \nchoose faulty base and remove error."};
}

FallbackTexts read_error(const std::string& kind) {
  return {kind + " Base error while reading base. " + kind + " Base has empty lines!\n\nEnter '" +
              kind + " Base',\nchoose option '" + kind +
              " Base Editing', \nchoose faulty base and remove empty lines.which are often found "
              "at the end of the base.",
          "Error",
          kind + " Base error while reading base. \n" + kind + " Base has empty lines!\nEnter '" +
              kind + " Base',\nchoose option '" + kind +
              " Base Editing', \nchoose faulty base and remove empty lines.,\nwhich are often "
              "found at the end of the base.."};
}

// The only kind with a full-path table and a number check. For "/kb/ADcars.AUB", nazwa_ra gets
// "ADcars.AUB" and nazwa_ra_pelna gets the whole path.
const SideBase kAdvice{
    {store::advice_base_section,
     "AD*.AUB",
     {"Advice Base (AD*.AUB)", "AD*.AUB"},
     "Load Advice Base "},
    true,
    reset_advice,
    &store::Tables::nazwa_ra,
    &store::Tables::nazwa_ra_pelna,
    validation::sa_pliki_rad,
    validation::testuj_numery_rad,
    [](const std::string& name, const std::string&) {
      return "Advice Base " + name + "\nhas been loaded!\n\n";
    },
    "Successful  loading of Advice Base!",
    [](const std::string& name) {
      return "Augmented Uncertain Advice Base\n   " + name + "\nhas been loaded!";
    },
    true,
    {"Enter 'Advice Base',\nchoose option 'Advice Base Editing', \nchoose faulty base and remove "
     "error.",
     "Attention error!",
     "Enter 'Uncertain Advice Base', \nchoose option 'Advice Base Editing', \nchoose faulty base "
     "and remove error."},
    {"Advice Base error while reading base. Advice Base has empty lines!\n\nEnter 'Advice "
     "Base',\nchoose option 'Advice Base Editing', \nchoose faulty base and remove empty "
     "lineswhich are often found at the end of the base.",
     "Attention error!",
     "Augmented Uncertain Advice Base error while reading base.\nAdvice Base has empty "
     "lines!\nEnter 'Uncertain Advice Base',\nchoose option 'Advice Base Editing'\nchoose faulty "
     "base and remove \nempty lines which are often\nfound at the end of the base."},
    "The Advice Base being loaded has been unloaded: load it again.",
};

// With no full-path table, nazwa_gr gets the whole path. No numbers are checked, and the silent
// alternative ignores repeated numbers.
const SideBase kGraphics{
    {store::graphics_base_section,
     "GR*.AUB",
     {"Graphics Base (GR*.AUB)", "GR*.AUB"},
     "Load Graphics Base "},
    false,
    reset_graphics,
    &store::Tables::nazwa_gr,
    nullptr,
    validation::sa_pliki_grafiki,
    nullptr,
    [](const std::string&, const std::string& path) {
      return "Graphics Base " + path + "\n has been loaded!";
    },
    "Successful  loading of Graphics Base!",
    [](const std::string& name) {
      return "Uncertain Graphics Base\n   " + name + "\nhas been loaded!";
    },
    false,
    syntax_error("Graphics"),
    read_error("Graphics"),
    "The Graphics Base being loaded has been unloaded: load it again.",
};

const SideBase kSounds{
    {store::sound_base_section, "SO*.AUB", {"Sound Base (SO*.AUB)", "SO*.AUB"}, "Load Sound Base "},
    false,
    reset_sounds,
    &store::Tables::nazwa_me,
    nullptr,
    validation::sa_pliki_melodii,
    nullptr,
    [](const std::string&, const std::string& path) {
      return "Sound Base " + path + "\nhas been loaded!";
    },
    "Successful  loading of Sound Base!",
    [](const std::string& name) {
      return "Uncertain Sound Base\n   " + name + "\nhas been loaded!";
    },
    false,
    syntax_error("Sound"),
    read_error("Sound"),
    "The Sound Base being loaded has been unloaded: load it again.",
};

// Needs a loaded rule base. With nazwa_re empty it hands over at once, and silent_alternative does
// the same.
Outcome load_alternative(Session& s, const SideBase& kind) {
  if (s.store.nazwa_re.empty()) return next_alternative();
  if (std::optional<Outcome> refused =
          refused_by_verdict(s, kind.file, kind.refused_while_models_and_rules_inconsistent))
    return *refused;
  // A refused load leaves the kind's former base in place. From here on the former base is gone,
  // even if the read fails.
  kind.reset(s);
  std::string path;
  if (std::optional<Outcome> stop = read_base_file(s, kind.file, true, path)) return *stop;
  const std::string name = platform::file_name_part(path);
  s.port.pane_write("\n\n");
  // add_front puts the new name first, where first() finds it.
  if (kind.full_path == nullptr) {
    (s.store.*kind.name).add_front(facts::Str{path});
  } else {
    (s.store.*kind.name).add_front(facts::Str{name});
    (s.store.*kind.full_path).add_front(facts::Str{path});
  }
  // From here on a failure ends the option.
  if (!kind.side_files_check(s)) return fail_option();
  s.port.pane_write(kind.confirmation(name, path));
  s.port.note(kind.confirmation_title, kind.confirmation_note(name));
  if (kind.number_check != nullptr && !kind.number_check(s)) return fail_option();
  // Clears jestem_tu once the base has passed its checks, as the rule-base load does.
  store::kasowanie_jestem_tu(s);
  s.port.pane_write("\n");
  return done(path);
}

// Unlike the rule base's silent alternative, this one never ends the option as failed. A missing
// rule base, a sprzecznosc_1z verdict of "YES" or, for advice, repeated numbers hand over;
// otherwise it ends done with an empty path.
Outcome silent_alternative(Session& s, const SideBase& kind) {
  if (s.store.nazwa_re.empty() || store::holds(s.verification.sprzecznosc_1z, "YES") ||
      (kind.duplicate_numbers_block && validation::numbers_repeated(s)))
    return next_alternative();
  return done("");
}

// Memory that runs out at any step leaves no base of the kind, nor its names.
std::optional<std::string> load(Session& s, const SideBase& kind) {
  return unloading_when_memory_runs_out(
      [&] {
        return further_base_alternatives(
            s, s.store.*kind.name, [&] { return load_alternative(s, kind); }, kind.syntax_error,
            kind.read_error, [&] { return silent_alternative(s, kind); });
      },
      [&] {
        // The kind's reset does not touch the full-path table, so that table is cleared here.
        // Unlike the rule base's fallback, this leaves the rule base and the other kinds loaded.
        kind.reset(s);
        if (kind.full_path != nullptr) (s.store.*kind.full_path).clear();
      },
      kind.unloaded_for_memory);
}

}  // namespace

// Each option differs only in the SideBase it passes to load.
std::optional<std::string> load_advice_base(Session& s) { return load(s, kAdvice); }
std::optional<std::string> load_graphics_base(Session& s) { return load(s, kGraphics); }
std::optional<std::string> load_sound_base(Session& s) { return load(s, kSounds); }

}  // namespace qorm::shell
