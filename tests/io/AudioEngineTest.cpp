// SPDX-License-Identifier: MIT
#include <set>

#include "IoFixture.h"
#include "audio/AudioEngine.h"
#include "audio/RecordingAudioBackend.h"

namespace rex {
namespace {

// Checks which calls the audio engine passes to its backend, how it numbers effects and what it
// logs for a missing file. The engine is shared by the whole process, so SetUp() gives it a
// recording backend and TearDown() takes it away again. The engine owns the backend; recorder_ is
// a plain pointer and must not be used after setBackend() has replaced it.
class AudioEngineTest : public test::IoFixture {
 protected:
  void SetUp() override {
    // Comes first because writeFile() needs the folder it creates.
    IoFixture::SetUp();
    writeFile("mp3/pop.mp3", "sound");
    writeFile("mp3/theme.mp3", "music");
    auto backend = std::make_unique<RecordingAudioBackend>();
    recorder_ = backend.get();
    AudioEngine::instance().setBackend(std::move(backend));
  }
  void TearDown() override {
    AudioEngine::instance().setBackend(nullptr);
    IoFixture::TearDown();
  }
  RecordingAudioBackend* recorder_ = nullptr;
};

TEST_F(AudioEngineTest, EveryCallReachesTheBackendInOrderWithItsEffectId) {
  using Op = AudioCall::Op;
  auto& audio = AudioEngine::instance();
  audio.playBackgroundMusic("mp3/theme.mp3", true);
  unsigned a = audio.playEffect("mp3/pop.mp3");
  unsigned b = audio.playEffect("mp3/pop.mp3", true);
  audio.pauseBackgroundMusic();
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.resumeBackgroundMusic();
  audio.stopEffect(b);
  audio.stopEffect(0);  // never an id: not passed on
  audio.stopAllEffects();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());

  // Eleven calls leave ten entries, since stopEffect(0) adds none. The ids are those playEffect()
  // returned, as the numbering need not start at 1 in this test.
  const std::vector<AudioCall> expected = {
      {Op::PlayMusic, "mp3/theme.mp3", 0, true},
      {Op::PlayEffect, "mp3/pop.mp3", a, false},
      {Op::PlayEffect, "mp3/pop.mp3", b, true},
      {Op::PauseMusic},
      {Op::PauseAllEffects},
      {Op::ResumeAllEffects},
      {Op::ResumeMusic},
      {Op::StopEffect, "", b},
      {Op::StopAllEffects},
      {Op::StopMusic},
  };
  EXPECT_EQ(recorder_->takeCalls(), expected);
  EXPECT_TRUE(recorder_->calls().empty());
  // Both sounds exist in the test folder, so nothing is logged.
  EXPECT_TRUE(lines_.empty());
}

TEST_F(AudioEngineTest, EffectIdsAreFreshAndNeverZero) {
  std::set<unsigned> ids;
  for (int i = 0; i < 1000; ++i) {
    unsigned id = AudioEngine::instance().playEffect("mp3/pop.mp3");
    EXPECT_GT(id, 0u);
    ids.insert(id);
  }
  // A repeated id would make the set smaller than the number of calls.
  EXPECT_EQ(ids.size(), 1000u);
  // A new backend does not restart the numbering: ids stay unique for the whole run.
  AudioEngine::instance().setBackend(nullptr);
  EXPECT_EQ(ids.count(AudioEngine::instance().playEffect("mp3/pop.mp3")), 0u);
}

TEST_F(AudioEngineTest, AMissingSoundIsRecordedAndLoggedOnce) {
  AudioEngine::instance().playEffect("mp3/absent.mp3");
  AudioEngine::instance().playBackgroundMusic("mp3/absent-theme.mp3");
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_NE(lines_[0].find("mp3/absent.mp3"), std::string::npos);
  EXPECT_NE(lines_[1].find("mp3/absent-theme.mp3"), std::string::npos);
  // A missing file is logged, yet the call still reaches the backend.
  EXPECT_EQ(recorder_->calls().size(), 2u);

  lines_.clear();
  AudioEngine::instance().setBackend(nullptr);  // silence: nothing recorded, nothing said
  AudioEngine::instance().playEffect("mp3/absent.mp3");
  EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace rex
