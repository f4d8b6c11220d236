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
  QStringEncoder encode("windows-1250");
  QByteArray bytes = encode(text);
  // The codec writes its substitute character (SUB) for what it cannot encode.
  bytes.replace('\x1a', '?');
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace qorm::ui::qt
