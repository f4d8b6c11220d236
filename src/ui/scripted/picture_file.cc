// Pictures as the test backend sees them.
#include "ui/scripted/picture_file.h"

#include <optional>

#include "platform/file_bytes.h"

namespace qorm::ui {

bool reads_as_picture(const std::string& file) {
  if (file.empty()) return false;
  const std::optional<platform::FileBytes> bytes = platform::read_file_bytes(file);
  return bytes && bytes->view().starts_with("BM");
}

}  // namespace qorm::ui
