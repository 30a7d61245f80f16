// SPDX-License-Identifier: MIT
#include "audio/RecordingAudioBackend.h"

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

// Turns each audio call into an AudioCall record appended to one list, which takeCalls hands over
// and empties. Play calls first go through checkFile, which can only log, so a missing file never
// keeps a call out of the record.
const char* AudioCall::opName(Op op) {
  switch (op) {
    case Op::PlayMusic:
      return "playMusic";
    case Op::StopMusic:
      return "stopMusic";
    case Op::PauseMusic:
      return "pauseMusic";
    case Op::ResumeMusic:
      return "resumeMusic";
    case Op::PlayEffect:
      return "playEffect";
    case Op::StopEffect:
      return "stopEffect";
    case Op::PauseAllEffects:
      return "pauseAllEffects";
    case Op::ResumeAllEffects:
      return "resumeAllEffects";
    case Op::StopAllEffects:
      return "stopAllEffects";
  }
  // Reached only by a value outside the enumeration; the switch has no default case.
  return "?";
}

std::vector<AudioCall> RecordingAudioBackend::takeCalls() {
  std::vector<AudioCall> taken;
  // Swapping with an empty vector moves the records out uncopied and leaves calls_ ready for more.
  taken.swap(calls_);
  return taken;
}

void RecordingAudioBackend::checkFile(const std::string& path) const {
  // With reporting off, the file lookup is not made at all.
  if (reportMissingFiles_ && !FileUtils::instance().isFileExist(path))
    log("AUDIO: cannot find %s", path.c_str());
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
  checkFile(path);
  calls_.push_back({AudioCall::Op::PlayMusic, path, 0, loop});
}

void RecordingAudioBackend::playEffect(unsigned id, const std::string& path, bool loop) {
  checkFile(path);
  calls_.push_back({AudioCall::Op::PlayEffect, path, id, loop});
}

}  // namespace rex
