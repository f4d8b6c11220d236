// The program's own icon, drawn in code: the frame of every window and dialog shows it.
#pragma once

#include <QIcon>

namespace qorm::ui::qt {

// Needs the application object; each call draws the icon anew.
QIcon program_icon();

}  // namespace qorm::ui::qt
