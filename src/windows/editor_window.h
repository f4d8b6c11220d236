// The base editor window: the text of one file, edited in a document window of the task window
// and saved under its own name or a new one.
#pragma once

#include <vector>

#include "ui/menu_item.h"
#include "windows/session.h"

namespace qorm::windows {

// The editor window's own menu (10055), which stands in the menu bar while the window is active.
const std::vector<ui::MenuItem>& editor_menu();

// Opens an editor window on the file of the first `dane_do_edycji` fact; the `pamietana_nazwa`
// fact names the file that saving writes, and is removed. Fails without a `pamietana_nazwa`
// fact; a file that cannot be read is explained in a note and opens no window (the fact is
// removed then too).
bool win_edycja_Create(Session& s);

}  // namespace qorm::windows
