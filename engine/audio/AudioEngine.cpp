// SPDX-License-Identifier: MIT
#include "audio/AudioEngine.h"

#include "audio/NullAudioBackend.h"

namespace rex {

// Forwards the game's sound calls to one replaceable backend and keeps just two things itself: the
// last effect id and whether music was started. The backend pointer is never null, because the
// constructor and setBackend both fall back to silence, so the other methods use it unchecked.
AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioEngine& AudioEngine::instance() {
  static AudioEngine engine;
  return engine;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // The new backend has been given no track yet, so the flag must not carry over from the old one.
  musicPlaying_ = false;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  musicPlaying_ = true;
  backend_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
  musicPlaying_ = false;
  backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
  backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  backend_->resumeMusic();
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
  // After the largest unsigned value the counter wraps to 0, and the second increment makes it 1.
  if (++lastEffectId_ == 0) ++lastEffectId_;  // 0 is never an id
  backend_->playEffect(lastEffectId_, path, loop);
  return lastEffectId_;
}

void AudioEngine::stopEffect(unsigned id) {
  if (id != 0) backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
  backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
  backend_->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
  backend_->stopAllEffects();
}

}  // namespace rex
