/*
 * Builds small wave files in memory and plays them through play_wave, with the SDL audio driver
 * chosen through SDL_AUDIODRIVER. A valid wave must end with no fault, each kind of bad file must
 * get its own sentence, and an unknown driver must yield a fault naming the stage that failed.
 * wave() writes the RIFF header field by field, low byte first, through put16 and put32;
 * play_with_driver puts the environment variable back after each play. The program's own path is
 * checked here as well.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/program_path.h"
#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {

// Wave headers store numbers low byte first, so the low byte is written before the high one.
void put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, static_cast<std::uint16_t>(v & 0xffff));
  put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A mono 8-bit PCM wave of `samples` samples at 8000 Hz.
std::string wave(std::uint32_t samples) {
  std::string s = "RIFF";
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
  // chunk's header, and one byte per sample.
  put32(s, 36 + samples);
  s += "WAVEfmt ";
  // A 16-byte fmt chunk: format 1 (PCM), 1 channel, 8000 samples and 8000 bytes per second, 1 byte
  // per frame, 8 bits per sample.
  put32(s, 16);
  put16(s, 1);
  put16(s, 1);
  put32(s, 8000);
  put32(s, 8000);
  put16(s, 1);
  put16(s, 8);
  s += "data";
  put32(s, samples);
  // Samples alternate, eight at 96 and eight at 160 around the unsigned midpoint 128: a square
  // wave of 8000/16 = 500 Hz. At 8000 Hz, 400 samples last 50 ms.
  for (std::uint32_t i = 0; i < samples; ++i) s += static_cast<char>(i % 16 < 8 ? 96 : 160);
  return s;
}

// Plays `file` with the sound driver `driver`, the environment then as it was.
std::optional<std::string> play_with_driver(const std::string& file, const char* driver) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because the pointer from getenv need not stay valid after setenv.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", driver, 1);
  std::optional<std::string> fault = play_wave(file);
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  return fault;
}

// The dummy driver plays nothing but keeps time, so the test needs no sound card.
TEST(PlayWave, PlaysAShortWaveToItsEnd) {
  testing::TempDir dir;
  const std::string beep = dir.write("beep.wav", wave(400)).string();
  EXPECT_EQ(play_with_driver(beep, "dummy"), std::nullopt);
  EXPECT_EQ(wave_file_fault(beep), std::nullopt);
}

// Faults are checked by prefix with rfind(..., 0), as the SDL detail after it varies. The 30-byte
// cut passes the 12-byte RIFF and WAVE check but fails in SDL's loader, so it gets the other
// sentence.
TEST(PlayWave, SaysWhyAFileIsNoPlayableWave) {
  testing::TempDir dir;
  const struct {
    const char* name;
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"text.wav", "not a wave file", "The file is not a wave file."},
      {"empty.wav", "", "The file is not a wave file."},
      {"riff.wav", "RIFF", "The file is not a wave file."},
      {"cut.wav", wave(400).substr(0, 30), "The file cannot be read as a wave file: "},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> fault =
        play_with_driver(dir.write(c.name, c.bytes).string(), "dummy");
    ASSERT_TRUE(fault.has_value()) << c.name;
    EXPECT_EQ(fault->rfind(c.fault, 0), 0u) << c.name << ": " << *fault;
  }
  EXPECT_EQ(play_wave((dir.path() / "missing.wav").string()),
            "The file cannot be read: No such file or directory.");
}

// Whether an unknown driver stops the sound system from starting or only the device from opening
// is left open, so either sentence passes.
TEST(PlayWave, SaysSoWithoutASoundDevice) {
  testing::TempDir dir;
  const std::optional<std::string> fault =
      play_with_driver(dir.write("beep.wav", wave(400)).string(), "no-such-driver");
  ASSERT_TRUE(fault.has_value());
  EXPECT_TRUE(fault->rfind("The sound system cannot start: ", 0) == 0 ||
              fault->rfind("No sound device can be opened: ", 0) == 0)
      << *fault;
}

TEST(ProgramPath, NamesThisTestProgram) {
  const std::string path = program_path();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // The test program's file is expected to carry "platform_test" in its name.
  EXPECT_NE(path.find("platform_test"), std::string::npos);
}

}  // namespace
}  // namespace qorm::platform
