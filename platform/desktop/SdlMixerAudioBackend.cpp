// SPDX-License-Identifier: MIT
#include "desktop/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

namespace {
constexpr int kFirstChannels = 16;
// Beyond this many overlapping effects the oldest-started channel is taken over.
constexpr int kMostChannels = 64;
// An effect asked for again while its last start is this young starts over on its channel
// instead of layering another copy on it: a tick played on every move of a finger would
// otherwise pile up into a loud buzz.
constexpr uint32_t kRestartWithinMs = 40;

std::string resolve(const std::string& path) {
  std::string full = FileUtils::instance().fullPathForFilename(path);
  if (full.empty()) log("AUDIO: cannot find %s", path.c_str());
  return full;
}
}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("AUDIO: no audio subsystem (%s); running silent", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("AUDIO: no audio device (%s); running silent", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
  backend->channels_.assign(Mix_AllocateChannels(kFirstChannels), {});
  return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  std::string full = resolve(path);
  if (full.empty()) return;
  music_ = Mix_LoadMUS(full.c_str());
  if (!music_) {
    log("AUDIO: cannot play %s (%s)", path.c_str(), Mix_GetError());
    return;
  }
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlMixerAudioBackend::stopMusic() {
  Mix_HaltMusic();
}
void SdlMixerAudioBackend::pauseMusic() {
  Mix_PauseMusic();
}
void SdlMixerAudioBackend::resumeMusic() {
  Mix_ResumeMusic();
}

Mix_Chunk* SdlMixerAudioBackend::chunk(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  std::string full = resolve(path);
  if (full.empty()) return nullptr;
  // The file is opened and closed here: SDL_mixer 2.6 does not close a file it was asked to
  // close when it cannot decode it, and a broken sound is tried again at every play.
  SDL_RWops* file = SDL_RWFromFile(full.c_str(), "rb");
  Mix_Chunk* c = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!c) {
    log("AUDIO: cannot play %s (%s)", path.c_str(), Mix_GetError());
    return nullptr;
  }
  chunks_[path] = c;
  return c;
}

int SdlMixerAudioBackend::freeChannel() {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (!Mix_Playing(ch)) return ch;
  }
  if (channels_.size() < kMostChannels) {
    int before = static_cast<int>(channels_.size());
    channels_.resize(Mix_AllocateChannels(before * 2));
    return before;
  }
  int oldest = 0;
  for (int ch = 1; ch < static_cast<int>(channels_.size()); ++ch) {
    if (channels_[ch].effect < channels_[oldest].effect) oldest = ch;
  }
  Mix_HaltChannel(oldest);
  return oldest;
}

void SdlMixerAudioBackend::playEffect(unsigned id, const std::string& path, bool loop) {
  Mix_Chunk* c = chunk(path);
  if (!c) return;
  const uint32_t now = SDL_GetTicks();
  int ch = loop ? -1 : youngCopy(c, now);
  if (ch < 0) ch = freeChannel();
  if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
    log("AUDIO: cannot play %s (%s)", path.c_str(), Mix_GetError());
    return;
  }
  channels_[ch] = {id, now, loop};
}

int SdlMixerAudioBackend::youngCopy(Mix_Chunk* c, uint32_t now) const {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    const Channel& use = channels_[ch];
    if (!use.loops && Mix_Playing(ch) && Mix_GetChunk(ch) == c &&
        now - use.startedMs < kRestartWithinMs)
      return ch;
  }
  return -1;
}

void SdlMixerAudioBackend::stopEffect(unsigned id) {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (channels_[ch].effect == id) {
      Mix_HaltChannel(ch);
      channels_[ch].effect = 0;
    }
  }
}

void SdlMixerAudioBackend::pauseAllEffects() {
  Mix_Pause(-1);
}
void SdlMixerAudioBackend::resumeAllEffects() {
  Mix_Resume(-1);
}

void SdlMixerAudioBackend::stopAllEffects() {
  Mix_HaltChannel(-1);
  channels_.assign(channels_.size(), {});
}

}  // namespace rex
