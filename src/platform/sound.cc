// Wave playback through SDL2's audio queue, waiting until the queue has drained.
#include "platform/sound.h"

#include <SDL.h>

#include "platform/paths.h"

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

}  // namespace

bool play_wave(const std::string& path) {
  AudioSubsystem audio;
  if (!audio.ok) return false;
  Wave wave;
  if (SDL_LoadWAV(host_path(path).c_str(), &wave.shape, &wave.bytes, &wave.length) == nullptr)
    return false;
  wave.shape.samples = kDeviceSamples;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wave.shape, nullptr, 0);
  if (device == 0) return false;
  bool played = SDL_QueueAudio(device, wave.bytes, wave.length) == 0;
  if (played) {
    SDL_PauseAudioDevice(device, 0);
    const Uint64 deadline = SDL_GetTicks64() + duration_ms(wave.shape, wave.length) + kOverrunMs;
    while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks64() < deadline) SDL_Delay(10);
    SDL_Delay(duration_ms(wave.shape, Uint32{kDeviceSamples} * frame_bytes(wave.shape)));
  }
  SDL_CloseAudioDevice(device);
  return played;
}

}  // namespace qorm::platform
