// The report copy and the step-dialog copy of an explanation.
#include "inference/explanation_output.h"

#include "dialogs/step_dialog.h"
#include "store/report.h"

namespace qorm::inference {

bool Piece::write(Session& s) const {
  // A std::string piece holds a pointer to the caller's string, which must still exist when write
  // runs.
  if (const auto* text = std::get_if<const std::string*>(&value_)) return store::pisz(s, **text);
  if (const auto* text = std::get_if<std::string_view>(&value_))
    return store::pisz(s, std::string(*text));
  if (const auto* number = std::get_if<int>(&value_)) return store::piszint(s, *number);
  // The other three alternatives have been ruled out here, so the variant holds a double.
  return store::piszreal(s, std::get<double>(value_));
}

bool write(Session& s, std::initializer_list<Piece> pieces) {
  // Pieces after a failing one are not written.
  for (const Piece& piece : pieces)
    if (!piece.write(s)) return false;
  return true;
}

bool write_line(Session& s, std::initializer_list<Piece> pieces) {
  // The line end is written only when every piece was written.
  return write(s, pieces) && store::piszcr(s);
}

bool write_lines(Session& s, std::initializer_list<std::initializer_list<Piece>> lines) {
  for (const auto& line : lines)
    if (!write_line(s, line)) return false;
  return true;
}

void add_dialog_lines(Session& s, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) s.dialogs.dane_str.add(facts::Str{line});
}

void set_heading(Session& s, const std::string& heading) {
  // Clearing first leaves exactly one heading.
  s.dialogs.tytul.clear();
  s.dialogs.tytul.add(facts::Str{heading});
}

void add_heading(Session& s, const std::string& heading) {
  s.dialogs.tytul.add(facts::Str{heading});
}

void show_step_dialog(Session& s) { dialogs::dlg_start_wnioskowania_Create(s); }

void show_lines(Session& s, std::initializer_list<std::string> lines, const std::string& heading) {
  // Lines and heading must both be waiting before the dialog opens.
  add_dialog_lines(s, lines);
  add_heading(s, heading);
  show_step_dialog(s);
}

}  // namespace qorm::inference
