// SPDX-License-Identifier: MIT
#pragma once

#include "audio/AudioBackend.h"

namespace rex {

// Music and effects through the browser's Web Audio (the page's `rexAudio`, audio.js): the
// game's MP3 files are decoded by the browser, once each, from the preloaded resources. The
// browser keeps sound off until the first touch or key; what was asked for before then plays
// from that moment (music) or is skipped (effects already over).
class WebAudioBackend : public AudioBackend {
 public:
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;

  void playEffect(unsigned id, const std::string& path, bool loop) override;
  void stopEffect(unsigned id) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
};

}  // namespace rex
