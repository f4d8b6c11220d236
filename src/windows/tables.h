// The fact tables of the inspection and editor windows.
#pragma once

#include <string>

#include "store/fact_table.h"
#include "ui/document_window.h"

namespace qorm::facts {

// Which file an editor window edits: its full path as the opening command's file dialog gave it.
struct dla_zapisu {
  ui::WindowId window = 0;
  std::string file;
};

}  // namespace qorm::facts

namespace qorm::windows {

struct Tables {
  // One fact per editor window, added when it opens; saving removes it, closing without saving
  // leaves it, which is harmless because no later window gets the same identity.
  FactTable<facts::dla_zapisu> dla_zapisu;
};

}  // namespace qorm::windows
