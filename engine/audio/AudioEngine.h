// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "audio/AudioBackend.h"

namespace rex {

// The game's sound: one music track and any number of effects, played through the backend the
// host installs (silence until it does). Paths are resource names ("mp3/pressbutton.mp3").
class AudioEngine {
 public:
  static AudioEngine& instance();

  // Takes the backend over; null installs silence.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  void playBackgroundMusic(const std::string& path, bool loop = false);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // Whether music was started and not stopped since (paused music counts as playing).
  bool isBackgroundMusicPlaying() const { return musicPlaying_; }

  // Returns a new id (> 0) each call, naming this playing for stopEffect.
  unsigned playEffect(const std::string& path, bool loop = false);
  void stopEffect(unsigned id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();

 private:
  AudioEngine();

  std::unique_ptr<AudioBackend> backend_;
  unsigned lastEffectId_ = 0;
  bool musicPlaying_ = false;
};

}  // namespace rex
