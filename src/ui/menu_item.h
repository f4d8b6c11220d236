// MenuItem: one entry of a menu bar, the main menu's or a document window's own.
#pragma once

#include <string>
#include <vector>

namespace qorm::ui {

// A command (id > 0) or a pop-up sub-menu holding `items`. A sub-menu with `usable` false is grey
// and cannot be opened.
struct MenuItem {
  int id = 0;
  std::string caption{};
  std::vector<MenuItem> items{};
  bool usable = true;
};

}  // namespace qorm::ui
