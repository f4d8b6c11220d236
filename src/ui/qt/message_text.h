// The text of a note or question, readable whole: in the message box's own label where that
// shows all of it, else in a scrolling view in the label's place.
#pragma once

#include <QMessageBox>

namespace qorm::ui::qt {

// Shows the text of `box` as plain text, all of it readable: a line without blanks wider than the
// box may grow, or a text taller than the screen, goes into a read-only view that wraps it
// anywhere and scrolls; other texts stay in the box's label, as Qt lays them out. Call it once
// the text is set, before fit_title and before the box shows.
void fit_text(QMessageBox& box);

}  // namespace qorm::ui::qt
