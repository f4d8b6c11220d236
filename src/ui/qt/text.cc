// Text across the Qt boundary through the "windows-1250" codec.
#include "ui/qt/text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qorm::ui::qt {

QString to_qt(const std::string& text) {
  QStringDecoder decode("windows-1250");
  return decode(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

std::string from_qt(const QString& text) {
  // The codec writes its substitute character (SUB) for what it cannot encode: the text is
  // encoded between its own SUBs, which stay, and the codec's become "?".
  QStringEncoder encode("windows-1250");
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype from = 0;;) {
    const qsizetype sub = text.indexOf(QChar(0x1a), from);
    QByteArray piece = encode(QStringView(text).sliced(from, (sub < 0 ? text.size() : sub) - from));
    piece.replace('\x1a', '?');
    bytes.append(piece.constData(), static_cast<std::size_t>(piece.size()));
    if (sub < 0) return bytes;
    bytes += '\x1a';
    from = sub + 1;
  }
}

}  // namespace qorm::ui::qt
