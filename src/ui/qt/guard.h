// The boundary between Qt's event loop and the core: no exception crosses it.
#pragma once

#include <QWidget>
#include <exception>
#include <functional>

namespace qorm::ui::qt {

// Runs `step` for an event; an exception that the core did not handle is shown in a message box
// over `parent` and ends only this event.
void guarded(QWidget* parent, const std::function<void()>& step);

}  // namespace qorm::ui::qt
