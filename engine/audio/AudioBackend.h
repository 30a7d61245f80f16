// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rex {

// Where the audio engine's calls end up: a sound library, silence or a recorder. Paths are
// resource names that the backend resolves through FileUtils; a missing file plays nothing and
// logs one line. Effect ids come from the audio engine and are never reused.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // One music track at a time: a new one replaces the old.
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;

  virtual void playEffect(unsigned id, const std::string& path, bool loop) = 0;
  // An id that has finished or was never played is ignored.
  virtual void stopEffect(unsigned id) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
};

}  // namespace rex
