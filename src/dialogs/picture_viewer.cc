// The picture viewer of a consultation, and the note of a picture that cannot be shown.
#include "dialogs/picture_viewer.h"

#include <optional>

#include "platform/files.h"
#include "store/quoted_text.h"

namespace qorm::dialogs {

void dlg_przeglad_grafiki_Create(Session& s) {
  const facts::Str* path = s.dialogs.dane_graf.first();
  // Without a `dane_graf` fact the file is "", and the viewer opens empty. The fact is only read,
  // never taken, so it stays stored.
  const std::string file = path != nullptr ? path->value : "";
  // The port runs this callback when the file cannot be drawn. It captures `file` by value, so it
  // does not depend on the fact still existing.
  s.port.picture_dialog({.title = "Graphics file inspection", .file = file},
                        [&s, file] { note_unreadable_picture(s, file); });
}

void note_unreadable_picture(Session& s, const std::string& path) {
  const std::optional<platform::FileError> unread = platform::unreadable(path);
  // When the file cannot be opened, `unreadable` gives the reason. Otherwise the file was read but
  // is no picture, like "b.bmp" in the test.
  s.port.note("Attention error!",
              "The picture file " + store::quoted_text(path) + " can not be shown: " +
                  (unread ? unread->text + "." : "it is no picture that can be read.") +
                  "\nPut a bitmap (*.bmp) of that name there, or correct the name in the "
                  "graphics base.");
}

}  // namespace qorm::dialogs
