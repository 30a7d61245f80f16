// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "audio/AudioBackend.h"

namespace rex {

// One call the game made on the audio engine.
struct AudioCall {
  enum class Op {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    PlayEffect,
    StopEffect,
    PauseAllEffects,
    ResumeAllEffects,
    StopAllEffects
  };
  Op op;
  std::string path = {};  // play calls only
  unsigned id = 0;        // effect play and stop only
  bool loop = false;

  bool operator==(const AudioCall&) const = default;
  // "playMusic", "stopEffect", "pauseAllEffects", ...
  static const char* opName(Op op);
};

// Keeps every call, oldest first, for a host or a test to read; plays nothing. Like a real
// backend it logs one line for a sound file it cannot find (the call is recorded all the same).
class RecordingAudioBackend : public AudioBackend {
 public:
  explicit RecordingAudioBackend(bool reportMissingFiles = true)
      : reportMissingFiles_(reportMissingFiles) {}

  const std::vector<AudioCall>& calls() const { return calls_; }
  // The calls so far; the record starts empty again.
  std::vector<AudioCall> takeCalls();

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override { calls_.push_back({AudioCall::Op::StopMusic}); }
  void pauseMusic() override { calls_.push_back({AudioCall::Op::PauseMusic}); }
  void resumeMusic() override { calls_.push_back({AudioCall::Op::ResumeMusic}); }
  void playEffect(unsigned id, const std::string& path, bool loop) override;
  void stopEffect(unsigned id) override { calls_.push_back({AudioCall::Op::StopEffect, {}, id}); }
  void pauseAllEffects() override { calls_.push_back({AudioCall::Op::PauseAllEffects}); }
  void resumeAllEffects() override { calls_.push_back({AudioCall::Op::ResumeAllEffects}); }
  void stopAllEffects() override { calls_.push_back({AudioCall::Op::StopAllEffects}); }

 private:
  void checkFile(const std::string& path) const;

  bool reportMissingFiles_;
  std::vector<AudioCall> calls_;
};

}  // namespace rex
