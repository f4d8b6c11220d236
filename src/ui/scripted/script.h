// Script: the answers of a scripted run, one line each, and the faults of a script that does not
// fit.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace qorm::ui {

struct ScriptLine {
  int number = 0;    // 1-based line number in the script file
  std::string verb;  // "menu", "file", "yes", "pick", ...
  std::string rest;  // what follows the verb, leading blanks removed
  std::string text;  // the whole line as written, trimmed
};

// An answer that does not fit the interaction the system asks for (exit status 2).
struct ScriptMismatch : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The system asks for something the script does not answer (exit status 3).
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole of `text` as a decimal integer; false when it is not one.
bool parse_int(const std::string& text, int& value);

class Script {
 public:
  // Parses the text of a script: blank lines and "#" comments are dropped.
  static Script parse(const std::string& text);

  bool done() const { return next_ >= lines_.size(); }
  // The next line, or nullptr at the end.
  const ScriptLine* peek() const { return done() ? nullptr : &lines_[next_]; }
  void pop() { ++next_; }

 private:
  std::vector<ScriptLine> lines_;
  std::size_t next_ = 0;
};

}  // namespace qorm::ui
