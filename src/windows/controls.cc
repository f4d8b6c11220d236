// The record windows' kinds of control.
#include "windows/controls.h"

namespace qorm::windows {

// The default button is chosen by id alone: any button with id 1 becomes the default, whatever its
// caption.
ui::Control button(int id, const std::string& caption, ui::Rect rect) {
  return {.id = id,
          .kind = ui::ControlKind::Button,
          .rect = rect,
          .caption = caption,
          .default_button = id == 1};
}

ui::Control label(int id, const std::string& caption, ui::Align align, ui::Rect rect) {
  return {
      .id = id, .kind = ui::ControlKind::Label, .rect = rect, .caption = caption, .align = align};
}

// Every field is read-only; only the alignment varies, centred unless the caller passes one.
ui::Control field(int id, ui::Rect rect, ui::Align align) {
  return {
      .id = id, .kind = ui::ControlKind::Field, .rect = rect, .align = align, .read_only = true};
}

// `sorted` is passed straight to the control: the askables list sets it, the other lists leave it
// false.
ui::Control list(int id, ui::Rect rect, bool sorted) {
  return {.id = id, .kind = ui::ControlKind::List, .rect = rect, .sorted = sorted};
}

ui::Control drop_down(int id, ui::Rect rect) {
  return {.id = id, .kind = ui::ControlKind::DropDown, .rect = rect};
}

ui::Control group(int id, const std::string& caption, ui::Rect rect) {
  return {.id = id, .kind = ui::ControlKind::GroupBox, .rect = rect, .caption = caption};
}

}  // namespace qorm::windows
