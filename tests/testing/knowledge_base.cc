// Test knowledge bases built as the load sequences build them.
#include "testing/knowledge_base.h"

#include <filesystem>
#include <stdexcept>

#include "store/base_derivations.h"
#include "store/kb_name.h"
#include "store/sections.h"

namespace qorm::testing {
namespace {

// Turns a failed load into std::runtime_error carrying the error number and the offending line's
// text; `where` is a file path, or "text" for text read from memory.
void throw_on(bool loaded, const store::LoadError& error, const std::string& where) {
  if (!loaded)
    throw std::runtime_error("bad test base " + where + ": error " + std::to_string(error.number) +
                             " in line: " + error.line.text);
}

// Only the last component is kept, e.g. "dir/RUTEST.AUB" gives "RUTEST.AUB".
std::string file_name(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Records the full path and the bare file name, then the knowledge-base token when
// knowledge_base_token yields one for that name, and only after these runs the two derivations, so
// they see the names already in place.
void name_rule_base(store::Session& s, const std::string& path) {
  s.store.nazwa_re_pelna.add({path});
  s.store.nazwa_re.add_front({file_name(path)});
  // A file name that yields no token adds nothing to wyroznik; the derivations still run.
  if (const std::optional<store::Token> kb = store::knowledge_base_token(file_name(path)))
    s.store.wyroznik.add({kb->token});
  store::derive_askable_conditions(s);
  store::group_rules(s);
}

// Both names are put at the front of their lists before derive_model_lists runs.
void name_model_base(store::Session& s, const std::string& path) {
  s.store.nazwa_mo.add_front({file_name(path)});
  s.store.nazwa_mo_pelna.add_front({path});
  store::derive_model_lists(s);
}

}  // namespace

// `error` is read only when load_section_text reports failure.
void read_base_text(const store::Section& section, const std::string& text) {
  store::LoadError error;
  throw_on(store::load_section_text(section, text, error), error, "text");
}

void read_base_file(const store::Section& section, const std::string& path) {
  store::LoadError error;
  throw_on(store::load_section(section, path, error), error, path);
}

// The text is read into the rule-base section before naming, so the derivations in name_rule_base
// work on the rules just read.
void load_rule_base_text(store::Session& s, const std::string& text, const std::string& path) {
  read_base_text(store::rule_base_section(s.store), text);
  name_rule_base(s, path);
}

void load_rule_base_file(store::Session& s, const std::string& path) {
  read_base_file(store::rule_base_section(s.store), path);
  name_rule_base(s, path);
}

void load_model_base_text(store::Session& s, const std::string& text, const std::string& path) {
  read_base_text(store::model_base_section(s.store), text);
  name_model_base(s, path);
}

void load_model_base_file(store::Session& s, const std::string& path) {
  read_base_file(store::model_base_section(s.store), path);
  name_model_base(s, path);
}

}  // namespace qorm::testing
