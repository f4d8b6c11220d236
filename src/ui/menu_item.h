// MenuItem: one entry of a menu bar, the main menu's or a document window's own.
#pragma once

#include <string>
#include <vector>

namespace qorm::ui {

// A command (id > 0) or a pop-up sub-menu holding `items`.
struct MenuItem {
  int id = 0;
  std::string caption{};
  std::vector<MenuItem> items{};
};

}  // namespace qorm::ui
