// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace rex {

// Plays the game's sounds through SDL_mixer: one music stream, effects on mixer channels.
class SdlMixerAudioBackend : public AudioBackend {
 public:
  // Opens the default audio device. Null, with one log line, when none opens.
  static std::unique_ptr<SdlMixerAudioBackend> open();
  // Halts every sound, frees what was loaded and closes the device.
  ~SdlMixerAudioBackend() override;

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void playEffect(unsigned id, const std::string& path, bool loop) override;
  void stopEffect(unsigned id) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;

 private:
  SdlMixerAudioBackend() = default;
  Mix_Chunk* chunk(const std::string& path);
  int freeChannel();
  // The channel playing this chunk, not looping, started less than kRestartWithinMs before
  // `now`; -1 when there is none.
  int youngCopy(Mix_Chunk* c, uint32_t now) const;

  struct Channel {
    unsigned effect = 0;  // the id last started here (0: none)
    uint32_t startedMs = 0;
    bool loops = false;
  };

  _Mix_Music* music_ = nullptr;
  // Decoded effects by resource name, kept for the life of the device (a chunk must outlive
  // every channel playing it, and the game's effects are few and short).
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  // What was last started on each channel. A channel that finished keeps its id, so stopping
  // an old id checks that the channel still plays it.
  std::vector<Channel> channels_;
};

}  // namespace rex
