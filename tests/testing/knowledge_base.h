// Test knowledge bases built as the load sequences build them: a base's text read into its
// section, its names recorded, and what a loaded base gets derived from it. No check runs.
#pragma once

#include <string>

#include "store/fact_file.h"
#include "store/session.h"

namespace qorm::testing {

// Reads `text` (a base file's content) into `section`; a syntax error throws std::runtime_error
// naming the line, so a faulty test base fails its test at once.
void read_base_text(const store::Section& section, const std::string& text);
// The same from the file at `path`.
void read_base_file(const store::Section& section, const std::string& path);

// A rule base as the rule-base load leaves it: read from `text` or from the file at `path`,
// named after `path` (with the knowledge-base name), its askable conditions derived and its
// rules grouped.
void load_rule_base_text(store::Session& s, const std::string& text,
                         const std::string& path = "RUTEST.AUB");
void load_rule_base_file(store::Session& s, const std::string& path);

// A model base as the model-base load leaves it: read, named after `path`, and its lists and
// askable arguments derived (which needs a rule base loaded first).
void load_model_base_text(store::Session& s, const std::string& text,
                          const std::string& path = "MOTEST.AUB");
void load_model_base_file(store::Session& s, const std::string& path);

}  // namespace qorm::testing
