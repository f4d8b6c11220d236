// Pictures and other files of the core's path texts, as Qt opens them.
#include "ui/qt/picture_file.h"

#include <QFile>
#include <QImageReader>

#include "platform/paths.h"

namespace qorm::ui::qt {

QString host_file(const std::string& path) {
  const std::string host = platform::host_path(path);
  return QFile::decodeName(QByteArray(host.data(), static_cast<qsizetype>(host.size())));
}

QImage read_picture(const std::string& path) {
  if (path.empty()) return {};
  // Qt's reader refuses a picture too large to hold, rather than failing to allocate it.
  QImageReader reader(host_file(path));
  return reader.read();
}

}  // namespace qorm::ui::qt
