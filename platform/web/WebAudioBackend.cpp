// SPDX-License-Identifier: MIT
#include "web/WebAudioBackend.h"

#include <emscripten.h>

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

namespace {
// Voice 0 is the music; effects use their own ids, which the audio engine never gives as 0.
constexpr unsigned kMusic = 0;

// Hands audio requests to the page's Module.rexAudio object through small JavaScript functions.
// Music and effects share the same calls and differ only in the voice number, while requests for
// all effects at once go through one function with an operation code. File names are resolved on
// the C++ side first, so a missing file never reaches JavaScript.
EM_JS(void, jsPlay, (unsigned voice, const char* path, bool loop),
      { Module.rexAudio.play(voice, UTF8ToString(path), loop); });
EM_JS(void, jsStop, (unsigned voice), { Module.rexAudio.stop(voice); });
EM_JS(void, jsPause, (unsigned voice), { Module.rexAudio.pause(voice); });
EM_JS(void, jsResume, (unsigned voice), { Module.rexAudio.resume(voice); });
EM_JS(void, jsEffects, (int op), { Module.rexAudio.effects(op); });

// These values cross into JavaScript as plain integers, so the page's effects() must use the same
// numbering.
enum EffectsOp { kPauseAll = 0, kResumeAll = 1, kStopAll = 2 };

bool play(unsigned voice, const std::string& path, bool loop) {
  std::string full = FileUtils::instance().fullPathForFilename(path);
  if (full.empty()) {
    log("AUDIO: cannot find %s", path.c_str());
    return false;
  }
  jsPlay(voice, full.c_str(), loop);
  return true;
}
}  // namespace

void WebAudioBackend::playMusic(const std::string& path, bool loop) {
  // A missing file leaves the voice untouched, so without this stop the previous track would play
  // on.
  if (!play(kMusic, path, loop)) jsStop(kMusic);
}

void WebAudioBackend::stopMusic() {
  jsStop(kMusic);
}

void WebAudioBackend::pauseMusic() {
  jsPause(kMusic);
}

void WebAudioBackend::resumeMusic() {
  jsResume(kMusic);
}

void WebAudioBackend::playEffect(unsigned id, const std::string& path, bool loop) {
  play(id, path, loop);
}

void WebAudioBackend::stopEffect(unsigned id) {
  // Music shares the voice numbers, so stopping id 0 here would silence it.
  if (id != kMusic) jsStop(id);
}

void WebAudioBackend::pauseAllEffects() {
  jsEffects(kPauseAll);
}

void WebAudioBackend::resumeAllEffects() {
  jsEffects(kResumeAll);
}

void WebAudioBackend::stopAllEffects() {
  jsEffects(kStopAll);
}

}  // namespace rex
