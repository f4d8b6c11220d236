// The frame of the load and chaining options.
#include "shell/load_frame.h"

#include <new>

#include "platform/paths.h"
#include "shell/load_options.h"
#include "shell/load_support.h"
#include "shell/refusals.h"
#include "store/load_state.h"

namespace qorm::shell {

// A Next outcome moves on to the following alternative. Done returns its file, which may be "",
// while Fail, or running out of alternatives, gives nullopt.
std::optional<std::string> first_alternative(
    std::initializer_list<std::function<Outcome()>> alternatives) {
  for (const std::function<Outcome()>& alternative : alternatives) {
    const Outcome outcome = alternative();
    if (outcome.kind == Outcome::Kind::Done) return outcome.file;
    if (outcome.kind == Outcome::Kind::Fail) return std::nullopt;
  }
  return std::nullopt;
}

// The blank line goes to the pane even when the case does not apply.
Outcome syntax_error_alternative(Session& s, bool applies, const FallbackTexts& texts) {
  s.port.pane_write("\n");
  return read_error_alternative(s, applies, texts);
}

// The `jestem_tu` mark is cleared before failing, so it does not reach a later load's fallbacks.
Outcome read_error_alternative(Session& s, bool applies, const FallbackTexts& texts) {
  if (!applies) return next_alternative();
  s.port.pane_write(texts.lines);
  s.port.note(texts.title, texts.note);
  store::kasowanie_jestem_tu(s);
  return fail_option();
}

// Without " (" in the filter, find gives npos and the whole filter names the base.
std::optional<Outcome> refused_by_verdict(Session& s, const BaseFile& base,
                                          bool models_and_rules_block) {
  const std::optional<Refusal> refusal = further_base_refusal(s, models_and_rules_block);
  if (!refusal) return std::nullopt;
  const std::string& filter = base.filters.front();
  tell_refusal(s, "The " + filter.substr(0, filter.find(" (")) + " cannot be loaded", *refusal);
  // Done with no file ends the option after the refusal has been told.
  return done("");
}

void load_rule_base_first(Session& s) { s.port.note("Attention!", "Load Rule Base first!"); }

// Reached only after every other alternative yielded; the note is given and the option ends with
// no file.
Outcome no_rule_base_alternative(Session& s) {
  if (!s.store.nazwa_re.empty()) return next_alternative();
  load_rule_base_first(s);
  return done("");
}

std::optional<std::string> further_base_alternatives(Session& s, const FactTable<facts::Str>& name,
                                                     const std::function<Outcome()>& load,
                                                     const FallbackTexts& syntax_error,
                                                     const FallbackTexts& read_error,
                                                     const std::function<Outcome()>& silent) {
  // True when a rule base is loaded but this base has no name, the only case the two fallbacks
  // handle.
  const auto unnamed = [&] { return !s.store.nazwa_re.empty() && name.empty(); };
  return first_alternative(
      {load,
       [&] {
         return syntax_error_alternative(s, unnamed() && store::holds(s.store.blad, "error"),
                                         syntax_error);
       },
       [&] {
         return read_error_alternative(s, unnamed() && store::holds(s.store.jestem_tu, "YES"),
                                       read_error);
       },
       silent, [&] { return no_rule_base_alternative(s); }});
}

// Only std::bad_alloc is caught; other exceptions pass through without the unload.
std::optional<std::string> unloading_when_memory_runs_out(
    const std::function<std::optional<std::string>()>& load, const std::function<void()>& unload,
    const char* unloaded) {
  try {
    return load();
  } catch (const std::bad_alloc&) {
    unload();
    throw LoadStoppedForMemory(unloaded);
  }
}

// Returns nullopt once the section has parsed, with `path` set to the chosen file.
std::optional<Outcome> read_base_file(Session& s, const BaseFile& base, bool further_base,
                                      std::string& path) {
  // The fallbacks tell of this load alone. A mark that an earlier load left, when a check
  // stopped it or its file had a fault, would have them tell of empty lines or of an error in a
  // file this load has not read, or has read without a fault.
  store::kasowanie_blad(s);
  store::kasowanie_jestem_tu(s);
  path = s.port.file_open({base.mask, base.filters, base.title});
  // An empty path is a cancelled dialog and yields to the next alternative.
  if (path.empty()) return next_alternative();
  // Later relative file names resolve from the chosen file's directory.
  platform::set_current_directory(platform::split_path(path).directory);
  s.port.pane_clear();
  // A further base whose check against the loaded bases fails yields without reading.
  if (further_base && !korespondencja(s, path)) return next_alternative();
  // Set before parsing, so a parse that fails leaves it standing and the read-error fallback can
  // apply.
  s.store.jestem_tu.add(facts::Str{"YES"});
  store::LoadError error;
  if (store::load_section(base.section(s.store), path, error)) return std::nullopt;
  // The open failure is told directly, and the option fails instead of yielding to the fallbacks.
  if (error.number == store::load_error::kCannotOpen) {
    // Nothing was read: say so, instead of letting the fallbacks take it for empty lines.
    store::kasowanie_jestem_tu(s);
    const std::string why =
        "\ncannot be opened: " + error.reason + ".\n" + store::load_error_message(error.number);
    s.port.pane_write("\nThe file " + path + why + "\n");
    s.port.note("Error", "The file " + platform::file_name_part(path) + why);
    return fail_option();
  }
  // Other parse errors are reported here, then yield to the next alternative so the fallbacks can
  // follow.
  obsluga_bledu_konsultacji(s, path, error);
  return next_alternative();
}

}  // namespace qorm::shell
