// SPDX-License-Identifier: MIT
#pragma once

#include "audio/AudioBackend.h"

namespace rex {

// Silence: for runs without a sound device and for logic-only tests.
class NullAudioBackend : public AudioBackend {
 public:
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void playEffect(unsigned, const std::string&, bool) override {}
  void stopEffect(unsigned) override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void stopAllEffects() override {}
};

}  // namespace rex
