// A menu bar that shows every top-level menu wherever the captions can fit: tight padding
// between the menus, and the font narrowed as far as the bar's width needs.
#pragma once

#include <QMenuBar>
#include <QStyle>

namespace qorm::ui::qt {

// The style of the bar: its base style with tight padding between the menus; `owner` owns it.
QStyle* tight_menu_bar_style(QObject* owner);

// Narrows the bar's font (condensed down to three quarters of its width at most) until its
// menus fit its width beside its corner controls; call it whenever the bar's width, menus or
// corners change.
void fit_menu_bar(QMenuBar& bar);

}  // namespace qorm::ui::qt
