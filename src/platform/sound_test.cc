#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/program_path.h"
#include "testing/temp_dir.h"

namespace qorm::platform {
namespace {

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
  put32(s, 36 + samples);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, 1);
  put32(s, 8000);
  put32(s, 8000);
  put16(s, 1);
  put16(s, 8);
  s += "data";
  put32(s, samples);
  for (std::uint32_t i = 0; i < samples; ++i) s += static_cast<char>(i % 16 < 8 ? 96 : 160);
  return s;
}

// Plays `file` with the sound driver `driver`, the environment then as it was.
bool play_with_driver(const std::string& file, const char* driver) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", driver, 1);
  const bool played = play_wave(file);
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  return played;
}

// The dummy driver plays nothing but keeps time, so the test needs no sound card.
TEST(PlayWave, PlaysAShortWaveToItsEnd) {
  testing::TempDir dir;
  EXPECT_TRUE(play_with_driver(dir.write("beep.wav", wave(400)).string(), "dummy"));
}

TEST(PlayWave, FailsForAFileThatIsNoPlayableWave) {
  testing::TempDir dir;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text.wav", "not a wave file"},
      {"empty.wav", ""},
      {"cut.wav", wave(400).substr(0, 30)},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(play_wave(dir.write(c.name, c.bytes).string())) << c.name;
  EXPECT_FALSE(play_wave((dir.path() / "missing.wav").string()));
}

TEST(PlayWave, FailsWithoutASoundDevice) {
  testing::TempDir dir;
  EXPECT_FALSE(play_with_driver(dir.write("beep.wav", wave(400)).string(), "no-such-driver"));
}

TEST(ProgramPath, NamesThisTestProgram) {
  const std::string path = program_path();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_NE(path.find("platform_test"), std::string::npos);
}

}  // namespace
}  // namespace qorm::platform
