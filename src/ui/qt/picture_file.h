// Pictures and other files of the core's path texts, as Qt opens them.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace qorm::ui::qt {

// The file of a path text, mapped as host_path does, in the file system's own encoding.
QString host_file(const std::string& path);

// The picture in the file of a path text; a null image when the file cannot be read as a picture,
// or when `largest` is more than 0 and the picture has more pixels than that.
QImage read_picture(const std::string& path, qint64 largest = 0);

}  // namespace qorm::ui::qt
