// Dialog units, the coordinates of the dialog resources, in pixels of a widget's font.
#pragma once

#include <QSize>
#include <QWidget>

namespace qorm::ui::qt {

// A horizontal dialog unit is a quarter of the font's average character width, a vertical one
// an eighth of its height, so that a dialog keeps its proportions with any font.
QSize dialog_units(const QWidget& widget, int width, int height);

}  // namespace qorm::ui::qt
