// Pictures and other files of the core's path texts, as Qt opens them.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace qorm::ui::qt {

// The file of a path text, mapped as host_path does, in the file system's own encoding.
QString host_file(const std::string& path);

// The picture in the file of a path text; a null image when the file cannot be read as a picture.
QImage read_picture(const std::string& path);

}  // namespace qorm::ui::qt
