// Reading a base file again for its inspection.
#include "store/base_file_text.h"

#include "platform/files.h"
#include "ui/errors.h"

namespace qorm::store {

std::string base_file_text(const std::string& path) {
  platform::FileError why;
  std::optional<std::string> text = platform::read_text_file(path, &why);
  // A failed read throws instead of returning an empty string, so an inspection never shows empty
  // text for a file that is gone.
  if (!text) {
    throw ui::RunTimeError(7000 + why.number,
                           "The base file " + path + " can not be read: " + why.text +
                               ".\nIt may have been moved or deleted since it was loaded; "
                               "load the base again.");
  }
  return *text;
}

}  // namespace qorm::store
