// The file-open and file-save dialogs: they start in the current directory and match their masks
// without regard to letter case.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

#include "ui/port.h"

namespace qorm::ui::qt {

// The name filters of a dialog: the mask itself first, then each description with its mask.
QStringList name_filters(const FileDialog& dialog);

// The chosen file's full path as the core's text, or "" when the user cancelled. A name typed
// without an extension in the save dialog gets the extension of the dialog's mask.
std::string open_file(QWidget* parent, const FileDialog& dialog);
std::string save_file(QWidget* parent, const FileDialog& dialog);

}  // namespace qorm::ui::qt
