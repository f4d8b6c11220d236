// Text across the Qt boundary: the core's code-page-1250 bytes and Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>

namespace qorm::ui::qt {

// The core's text (code page 1250) as Qt shows it.
QString to_qt(const std::string& text);

// What the user typed or chose, as the core's text; characters that code page 1250 lacks become
// "?".
std::string from_qt(const QString& text);

}  // namespace qorm::ui::qt
