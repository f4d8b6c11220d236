// An editor's text across the Qt boundary: line breaks and stand-ins back to the core's bytes.
#include "ui/qt/editor_text.h"

#include "ui/qt/text.h"

namespace qorm::ui::qt {

QString to_editor(const std::string& text) {
  return to_qt(text).replace(u'\r', kCarriageReturnShown);
}

std::string from_editor(const QTextDocument& document) {
  // The raw text: the plain text would also turn each no-break space into a space.
  QString text = document.toRawText();
  for (QChar& c : text) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:  // between blocks: Enter
      case QChar::LineSeparator:       // inside a block: Shift+Enter
        c = u'\n';
        break;
      case kCarriageReturnShown:
        c = u'\r';
        break;
      default:
        break;
    }
  }
  return from_qt(text);
}

}  // namespace qorm::ui::qt
