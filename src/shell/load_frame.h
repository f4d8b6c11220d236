// The frame of the load and chaining options: alternatives tried in order, and the steps every
// base load shares (file dialog, path to the bases, the load under the error handler).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "shell/session.h"
#include "store/fact_file.h"
#include "store/tables.h"

namespace qorm::shell {

// How one alternative of an option ends: it passes to the option's next alternative (a failure
// before its commit point), makes the whole option fail, or ends it with a file name ("" when
// nothing was loaded).
struct Outcome {
  enum class Kind { Next, Fail, Done };
  Kind kind = Kind::Next;
  std::string file;
};
inline Outcome next_alternative() { return {Outcome::Kind::Next, ""}; }
inline Outcome fail_option() { return {Outcome::Kind::Fail, ""}; }
inline Outcome done(std::string file) { return {Outcome::Kind::Done, std::move(file)}; }

// Tries the alternatives in order; the first that does not pass on gives the result: the file
// name, or nullopt when the option fails (also when every alternative passes on).
std::optional<std::string> first_alternative(
    std::initializer_list<std::function<Outcome()>> alternatives);

// What the open-file dialog of a base kind shows, and the section its file fills.
struct BaseFile {
  store::Section (*section)(store::Tables&);
  std::string mask;
  std::vector<std::string> filters;
  std::string title;
};

// The steps every load shares after its reset: the marks of an earlier load (`blad`,
// `jestem_tu`) forgotten, the file dialog, the chosen file's directory made the current
// directory, the message window cleared, for a further base the correspondence with the
// knowledge base, the load-in-progress mark, and the load under the error handler. Returns
// nothing when the file was loaded, with `path` its full path; otherwise the outcome to pass on.
std::optional<Outcome> read_base_file(Session& s, const BaseFile& base, bool further_base,
                                      std::string& path);

// A further base that a verdict of an earlier load refuses (the rule base externally
// inconsistent, or, when `models_and_rules_block`, models and rules jointly inconsistent): the
// refusal is told, naming the base kind by the name of its file filter, and the option ends
// without a load. Nothing when no verdict refuses the base.
std::optional<Outcome> refused_by_verdict(Session& s, const BaseFile& base,
                                          bool models_and_rules_block);

// What a fallback alternative tells the user: message-window lines and a note.
struct FallbackTexts {
  std::string lines;
  std::string title;
  std::string note;
};

// The syntax-error alternative: a line end whenever it is tried; then, when `applies` (the base
// is not named and this load recorded a syntax error), its texts and the option fails.
Outcome syntax_error_alternative(Session& s, bool applies, const FallbackTexts& texts);
// The read-error alternative: when `applies` (the base is not named and this load is still
// marked in progress), its texts about empty lines and the option fails.
Outcome read_error_alternative(Session& s, bool applies, const FallbackTexts& texts);

// The note that asks for a rule base first.
void load_rule_base_first(Session& s);
// The alternative that refuses a further base or a consultation while no rule base is loaded.
Outcome no_rule_base_alternative(Session& s);

// Runs the load of a base kind. Memory that runs out at any step of it, the file's reading or a
// check, leaves what a check that refuses the base leaves: `unload` frees the base and what the
// load recorded of it, and LoadStoppedForMemory, with `unloaded` the words for the kind, goes on
// to the command's handler, which tells the user. Without it, a base read but never checked would
// stay named, and a consultation would start on it.
std::optional<std::string> unloading_when_memory_runs_out(
    const std::function<std::optional<std::string>()>& load, const std::function<void()>& unload,
    const char* unloaded);

// The alternatives of a constraint, advice, graphics or sound base, in their order: the load,
// the syntax-error and the read-error alternative while the base (named by `name`) is not named,
// the silent alternative and the no-rule-base alternative.
std::optional<std::string> further_base_alternatives(Session& s, const FactTable<facts::Str>& name,
                                                     const std::function<Outcome()>& load,
                                                     const FallbackTexts& syntax_error,
                                                     const FallbackTexts& read_error,
                                                     const std::function<Outcome()>& silent);

}  // namespace qorm::shell
