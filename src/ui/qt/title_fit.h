// Room for a title: every note, question and dialog is at least as wide as the title its frame
// shows.
#pragma once

#include <QDialog>
#include <QString>

namespace qorm::ui::qt {

// The width a window needs for a window manager's title bar to show `title` whole.
int title_width(const QString& title);

// Widens `dialog` (a message box too) to the title_width of its window title; call it once the
// title and the contents are set, before the dialog shows.
void fit_title(QDialog& dialog);

}  // namespace qorm::ui::qt
