// Wave playback through SDL2's audio queue, waiting until the queue has drained.
#include "platform/sound.h"

#include <SDL.h>

#include <limits>
#include <string_view>

#include "platform/file_bytes.h"

namespace qorm::platform {
namespace {

// A small device buffer keeps the tail that plays after the queue is empty short; and the most a
// playback may overrun its own length before we stop waiting for a device that does not drain.
constexpr Uint16 kDeviceSamples = 1024;
constexpr Uint32 kOverrunMs = 2000;

struct AudioSubsystem {
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  ~AudioSubsystem() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

struct Wave {
  SDL_AudioSpec shape{};  // sample format, channels and rate
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  ~Wave() { SDL_FreeWAV(bytes); }
};

// The bytes of one sample on every channel.
Uint32 frame_bytes(const SDL_AudioSpec& shape) {
  return SDL_AUDIO_BITSIZE(shape.format) / 8 * shape.channels;
}

Uint32 duration_ms(const SDL_AudioSpec& shape, Uint32 length) {
  const Uint32 frame = frame_bytes(shape);
  if (frame == 0 || shape.freq <= 0) return 0;
  return static_cast<Uint32>(Uint64{length} / frame * 1000 / static_cast<Uint64>(shape.freq));
}

// The bytes of the wave file at `path`: nothing, with the reason in `fault`, when it cannot be
// read or does not begin as a wave file does.
std::optional<FileBytes> wave_bytes(const std::string& path, std::optional<std::string>& fault) {
  FileError why;
  std::optional<FileBytes> bytes = read_file_bytes(path, &why);
  if (!bytes) {
    fault = "The file cannot be read: " + why.text + ".";
    return std::nullopt;
  }
  const std::string_view head = bytes->view().substr(0, 12);
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
    fault = "The file is not a wave file.";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> wave_file_fault(const std::string& path) {
  std::optional<std::string> fault;
  wave_bytes(path, fault);
  return fault;
}

std::optional<std::string> play_wave(const std::string& path) {
  std::optional<std::string> fault;
  const std::optional<FileBytes> bytes = wave_bytes(path, fault);
  if (!bytes) return fault;
  AudioSubsystem audio;
  if (!audio.ok) return std::string("The sound system cannot start: ") + SDL_GetError();
  Wave wave;
  // The bytes already read are handed over: SDL opens no file of its own.
  const std::string_view data = bytes->view();
  if (data.size() > std::numeric_limits<int>::max()) return "The file is too large to be played.";
  SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  if (SDL_LoadWAV_RW(source, 1, &wave.shape, &wave.bytes, &wave.length) == nullptr)
    return std::string("The file cannot be read as a wave file: ") + SDL_GetError();
  wave.shape.samples = kDeviceSamples;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wave.shape, nullptr, 0);
  if (device == 0) return std::string("No sound device can be opened: ") + SDL_GetError();
  std::optional<std::string> refused;
  if (SDL_QueueAudio(device, wave.bytes, wave.length) == 0) {
    SDL_PauseAudioDevice(device, 0);
    const Uint64 deadline = SDL_GetTicks64() + duration_ms(wave.shape, wave.length) + kOverrunMs;
    while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks64() < deadline) SDL_Delay(10);
    SDL_Delay(duration_ms(wave.shape, Uint32{kDeviceSamples} * frame_bytes(wave.shape)));
  } else {
    refused = std::string("The sound device refused the wave: ") + SDL_GetError();
  }
  SDL_CloseAudioDevice(device);
  return refused;
}

}  // namespace qorm::platform
