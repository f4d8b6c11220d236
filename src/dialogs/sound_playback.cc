// Playing a sound file, with a note when it cannot be played.
#include "dialogs/sound_playback.h"

#include <optional>

#include "store/quoted_text.h"

namespace qorm::dialogs {

void play_sound(Session& s, const std::string& path) {
  if (const std::optional<std::string> fault = s.port.play_sound(path))
    s.port.note("Sound", "The sound file\n   " + store::quoted_text(path) +
                             "\ncannot be played.\n" + *fault);
}

}  // namespace qorm::dialogs
