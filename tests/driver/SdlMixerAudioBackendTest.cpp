// SPDX-License-Identifier: MIT
// The desktop's SDL_mixer sound on SDL's dummy audio device (no sound card needed).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "TestResources.h"
#include "base/Log.h"
#include "desktop/SdlMixerAudioBackend.h"
#include "io/FileUtils.h"

namespace rex::test {
namespace {

// A mono 16-bit WAV of `seconds` of a 440 Hz tone.
void writeWav(const std::string& path, double seconds) {
  const int rate = 22050;
  const int samples = static_cast<int>(rate * seconds);
  auto u32 = [](std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<char*>(&v), 2); };
  std::ofstream f(path, std::ios::binary);
  f.write("RIFF", 4);
  u32(f, 36 + samples * 2);
  f.write("WAVEfmt ", 8);
  u32(f, 16);
  u16(f, 1);
  u16(f, 1);
  u32(f, rate);
  u32(f, rate * 2);
  u16(f, 2);
  u16(f, 16);
  f.write("data", 4);
  u32(f, samples * 2);
  for (int i = 0; i < samples; ++i)
    u16(f, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.125))));
}

class SdlMixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeWav(res_.path() + "/tone.wav", 5.0);
    savedRoots_ = FileUtils::instance().resourceRoots();
    FileUtils::instance().setResourceRoots({res_.path()});
    setLogSink([this](const std::string& line) { logged_.push_back(line); });
    backend_ = SdlMixerAudioBackend::open();
    if (!backend_) GTEST_SKIP() << "SDL_mixer opens no device here, not even the dummy one";
  }
  void TearDown() override {
    backend_.reset();
    setLogSink(nullptr);
    FileUtils::instance().setResourceRoots(savedRoots_);
  }

  TestResources res_;
  std::vector<std::string> savedRoots_;
  std::vector<std::string> logged_;
  std::unique_ptr<SdlMixerAudioBackend> backend_;
};

TEST_F(SdlMixerAudioBackendTest, EffectsStopByTheirOwnIdOnly) {
  backend_->playEffect(1, "tone.wav", true);
  backend_->playEffect(2, "tone.wav", true);
  EXPECT_EQ(Mix_Playing(-1), 2);
  backend_->stopEffect(1);
  EXPECT_EQ(Mix_Playing(-1), 1);
  backend_->stopEffect(1);  // already stopped: id 2 keeps playing
  backend_->stopEffect(99);
  EXPECT_EQ(Mix_Playing(-1), 1);
  backend_->stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // A channel freed by id 2 is taken by id 3: stopping the old id must not silence the new one.
  backend_->playEffect(3, "tone.wav", false);
  backend_->stopEffect(2);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

// A tick asked for on every frame starts over instead of piling up; a later one, or a looping
// one, layers as before.
TEST_F(SdlMixerAudioBackendTest, AnEffectAskedForAgainAtOnceStartsOverInsteadOfLayering) {
  backend_->playEffect(1, "tone.wav", false);
  backend_->playEffect(2, "tone.wav", false);
  backend_->playEffect(3, "tone.wav", false);
  EXPECT_EQ(Mix_Playing(-1), 1);
  backend_->stopEffect(1);  // taken over by the restart: nothing of id 1 plays any more
  EXPECT_EQ(Mix_Playing(-1), 1);
  SDL_Delay(60);
  backend_->playEffect(4, "tone.wav", false);
  EXPECT_EQ(Mix_Playing(-1), 2);
  backend_->playEffect(5, "tone.wav", true);
  backend_->playEffect(6, "tone.wav", true);
  EXPECT_EQ(Mix_Playing(-1), 4);
  backend_->stopEffect(3);
  EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(SdlMixerAudioBackendTest, ManyOverlappingEffectsAllStart) {
  for (unsigned id = 1; id <= 40; ++id) backend_->playEffect(id, "tone.wav", true);
  EXPECT_EQ(Mix_Playing(-1), 40);
  backend_->pauseAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 40);
  backend_->resumeAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlMixerAudioBackendTest, MusicPlaysPausesResumesAndStops) {
  backend_->playMusic("tone.wav", true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  backend_->pauseMusic();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  backend_->resumeMusic();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  backend_->stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlMixerAudioBackendTest, MissingFilesPlayNothingWithOneLogLineEach) {
  backend_->playMusic("tone.wav", true);
  backend_->playMusic("mp3/none.mp3", true);  // replaces the old track with nothing
  backend_->playEffect(1, "mp3/gone.mp3", false);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
  ASSERT_EQ(logged_.size(), 2u);
  EXPECT_NE(logged_[0].find("mp3/none.mp3"), std::string::npos);
  EXPECT_NE(logged_[1].find("mp3/gone.mp3"), std::string::npos);
}

}  // namespace
}  // namespace rex::test
