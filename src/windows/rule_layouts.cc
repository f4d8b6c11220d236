// The layouts of the rule, constraint and askables windows.
#include "windows/layouts.h"

namespace qorm::windows {

// Controls on one line share a top value. The number label, drop-down list, count label and count
// sit at 0.03125, the conclusion label and field at 0.1125, and Close and Help at 0.8125.
Layout rule_window_layout(int width, int height) {
  Placer p(width, height);
  p.row(10251, 0.0621, 0.03125, 0.12414000000000001, 24)
      .row(10183, 0.189655, 0.03125, 0.0879, 24)
      .row(10252, 0.5207, 0.03125, 0.29480000000000006, 24)
      .row(10253, 0.8207000000000001, 0.03125, 0.0845, 24)
      .row(10254, 0.06, 0.1125, 0.21724000000000004, 24)
      .row(10255, 0.28300000000000003, 0.1125, 0.6224000000000001, 24)
      .box(10256, 0.09, 0.253125, 0.8, 0.5)
      .frame(10257, 10256)
      .row(1, 0.31000000000000005, 0.8125, 0.17414000000000002, 24)
      .row(3, 0.5155, 0.8125, 0.17414000000000002, 24);
  return p.layout();
}

// This is the rule window's arrangement without the conclusion row. Label, drop-down list, count
// label and count share 0.0375, then comes the framed conditions list, then Close and Help level
// at 0.803125.
Layout constraint_window_layout(int width, int height) {
  Placer p(width, height);
  p.row(10178, 0.07590000000000001, 0.0375, 0.183, 24)
      .row(10183, 0.26380000000000003, 0.0375, 0.06899999999999999, 24)
      .row(10181, 0.4621, 0.0375, 0.34500000000000003, 24)
      .row(10179, 0.8121, 0.0375, 0.06899999999999999, 24)
      .box(10180, 0.1, 0.20625000000000002, 0.7655200000000001, 0.5)
      .frame(10182, 10180)
      .row(1, 0.28800000000000003, 0.8031250000000001, 0.17414000000000002, 24)
      .row(3, 0.4948000000000001, 0.8031250000000001, 0.17414000000000002, 24);
  return p.layout();
}

Layout askables_window_layout(int width, int height) {
  // The askables list is framed more widely than the other windows' lists.
  Placer p(width, height);
  // Close and Help are narrower here, with a width value of 0.1379 against 0.17414 in the other
  // two layouts.
  p.box(10184, 0.095, 0.13125, 0.80345, 0.559)
      .frame(10185, 10184, {.side = 20, .above = 30, .below = 20})
      .row(1, 0.33100000000000007, 0.7875, 0.13790000000000002, 24)
      .row(3, 0.521, 0.7875, 0.13790000000000002, 24);
  return p.layout();
}

}  // namespace qorm::windows
