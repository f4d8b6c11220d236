// Wave playback: a wave file played to its end on the default sound device.
#pragma once

#include <string>

namespace qorm::platform {

// Plays the wave file at `path` (a path text, mapped as host_path does) and returns when it has
// ended. False, at once, when there is no sound device or the file is missing or no wave file.
bool play_wave(const std::string& path);

}  // namespace qorm::platform
