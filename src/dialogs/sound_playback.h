// Playing a sound file of a knowledge base, with a word to the user when it cannot be played.
#pragma once

#include <string>

#include "dialogs/session.h"

namespace qorm::dialogs {

// Plays the wave file `path` to its end; when it cannot be played, a note names the file and why.
void play_sound(Session& s, const std::string& path);

}  // namespace qorm::dialogs
