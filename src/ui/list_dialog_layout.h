// The layout of the list dialogs (the step dialog "Chaining", "Pick a fact", "Pick facts"):
// where each control goes for a given client area.
#pragma once

namespace qorm::ui {

// A rectangle by its edges, in pixels of the dialog's client area.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Rect&) const = default;
};

struct ListDialogLayout {
  Rect heading;  // the read-only field above the list (10027)
  Rect list;     // the list box (10032)
  Rect confirm;  // "&Continue" (1)
  Rect end;      // "End" (2)
};

// The controls for a client area of `width` by `height` pixels. Every product is rounded to the
// nearest integer, halves away from zero; a right or bottom edge given as left (top) plus a
// product is the rounded real sum.
ListDialogLayout list_dialog_layout(int width, int height);

}  // namespace qorm::ui
