// Pictures as the test backend sees them.
#include "ui/scripted/picture_file.h"

#include <fstream>

#include "platform/paths.h"

namespace qorm::ui {

bool reads_as_picture(const std::string& file) {
  if (file.empty()) return false;
  std::ifstream in(platform::host_path(file), std::ios::binary);
  char head[2] = {};
  return in.read(head, 2) && head[0] == 'B' && head[1] == 'M';
}

}  // namespace qorm::ui
