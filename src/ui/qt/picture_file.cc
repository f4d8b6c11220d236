// Pictures and other files of the core's path texts, as Qt opens them.
#include "ui/qt/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <optional>

#include "platform/file_bytes.h"
#include "platform/paths.h"

namespace qorm::ui::qt {

QString host_file(const std::string& path) {
  const std::string host = platform::host_path(path);
  return QFile::decodeName(QByteArray(host.data(), static_cast<qsizetype>(host.size())));
}

QImage read_picture(const std::string& path, qint64 largest) {
  if (path.empty()) return {};
  // Read as every file of the user is, and decoded from the bytes: Qt opens no file itself, so
  // a named pipe or a device picked as a picture is refused rather than waited on.
  const std::optional<platform::FileBytes> bytes = platform::read_file_bytes(path);
  if (!bytes) return {};
  QByteArray data =
      QByteArray::fromRawData(bytes->view().data(), static_cast<qsizetype>(bytes->view().size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  // The size comes from the picture's header, before any pixel is decoded.
  const QSize size = reader.size();
  if (largest > 0 && size.isValid() && qint64{size.width()} * size.height() > largest) return {};
  // Qt's reader refuses a picture too large to hold, rather than failing to allocate it.
  return reader.read();
}

}  // namespace qorm::ui::qt
