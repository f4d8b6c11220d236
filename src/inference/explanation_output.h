// The two copies every explanation makes: report lines written piece by piece, and the lines of
// the step dialog under a heading.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "inference/session.h"

namespace qorm::inference {

// One piece of a report line: a text goes through `pisz`, an integer through `piszint`, a real
// through `piszreal`. A piece refers to its text, so it lives only within the call it is made for.
class Piece {
 public:
  Piece(const char* text) : value_(std::string_view(text)) {}
  Piece(const std::string& text) : value_(&text) {}
  Piece(int number) : value_(number) {}
  Piece(double value) : value_(value) {}

  bool write(Session& s) const;

 private:
  std::variant<std::string_view, const std::string*, int, double> value_;
};

// Writes the pieces in order; fails at the first piece that cannot be written (no report text).
bool write(Session& s, std::initializer_list<Piece> pieces);
// The same, then a line end.
bool write_line(Session& s, std::initializer_list<Piece> pieces);
// Each line as write_line; stops at the first that cannot be written.
bool write_lines(Session& s, std::initializer_list<std::initializer_list<Piece>> lines);

// Appends one step-dialog line per text, after the lines already waiting.
void add_dialog_lines(Session& s, std::initializer_list<std::string> lines);
// Replaces every heading of the step dialog by `heading`.
void set_heading(Session& s, const std::string& heading);
// Adds `heading` after the headings already waiting (the dialog shows the first).
void add_heading(Session& s, const std::string& heading);
// Opens the step dialog over the task window; returns when the user has closed it.
void show_step_dialog(Session& s);
// Appends the lines, then the heading, and opens the step dialog.
void show_lines(Session& s, std::initializer_list<std::string> lines, const std::string& heading);

}  // namespace qorm::inference
