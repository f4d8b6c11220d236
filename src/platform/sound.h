// Wave playback: a wave file played to its end on the default sound device.
#pragma once

#include <optional>
#include <string>

namespace qorm::platform {

// Plays the wave file at `path` (a path text, mapped as host_path does) and returns when it has
// ended: nothing then. Otherwise, at once, why it could not be played, as a sentence for the user
// (no sound system or device, a file that cannot be read and why, no wave file). The file is read
// as every file of the user is (see read_file_bytes): a named pipe or a device is refused unread.
std::optional<std::string> play_wave(const std::string& path);

// Why the file at `path` is no wave file to play, judged from the file alone: nothing when it can
// be read and begins as a wave file does ("RIFF", the length, "WAVE").
std::optional<std::string> wave_file_fault(const std::string& path);

}  // namespace qorm::platform
