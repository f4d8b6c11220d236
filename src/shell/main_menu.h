// The main menu (menu resource 10065): every pop-up and command item with its caption.
#pragma once

#include <vector>

#include "ui/port.h"

namespace qorm::shell {

// The menu bar, left to right; commands carry their menu ids (10067 to 10176).
const std::vector<ui::MenuItem>& main_menu();

}  // namespace qorm::shell
