// An editor's text across the Qt boundary, byte for byte: a carriage return shows as a stand-in.
#pragma once

#include <QString>
#include <QTextDocument>
#include <string>

namespace qorm::ui::qt {

// What an editor shows for a carriage return that its text keeps: the widget would otherwise
// break the line there, and the byte would be lost. Code page 1250 has no such character, so
// the stand-in always means a carriage return, also where the user types or pastes it.
inline constexpr char16_t kCarriageReturnShown = u'\u240D';

// The core's text (code page 1250) as an editor shows it.
QString to_editor(const std::string& text);

// An editor's whole text as the core's: each line break a line feed, each stand-in a carriage
// return, every other character as from_qt gives it (a no-break space stays one).
std::string from_editor(const QTextDocument& document);

}  // namespace qorm::ui::qt
