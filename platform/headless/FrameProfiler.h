// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rex {

// What one rendered frame cost, measured on the frame thread.
struct FrameSample {
  std::string where;      // the screen, or "From -> To (Transition)" while a change runs
  double time = 0;        // virtual seconds at the frame
  double logicMs = 0;     // input, scheduler, actions, scene changes
  double drawListMs = 0;  // walking the scene into a draw list
  double glMs = 0;        // handing the list to GL (uploads included)
  double finishMs = 0;    // waiting for the GPU to finish the frame
  double decodeMs = 0;    // image decoding done on the frame thread in this frame
  size_t drawCalls = 0;
  bool held = false;        // nothing drawn: a picture was not ready, the last frame stayed
  size_t textures = 0;      // textures alive after the frame
  size_t textureBytes = 0;  // their decoded and GPU bytes
  double totalMs() const { return logicMs + drawListMs + glMs + finishMs; }
};

// Frames grouped by screen and by scene change, in order of first appearance, reduced to
// p50 / p99 / max; the worst frame of the run and the texture memory at its peak.
class FrameProfiler {
 public:
  void add(FrameSample sample);
  // Decoding done by a worker thread since the last call, charged to the current section.
  void addWorkerDecode(double ms);

  size_t frameCount() const { return frames_; }
  double worstFrameMs() const { return worst_.totalMs(); }
  // "<where> at <t> s"; empty before the first frame.
  std::string worstFrameWhere() const;
  size_t textureBytesPeak() const { return textureBytesPeak_; }

  // {"worst_frame_ms", "worst_frame_where", "texture_bytes_peak", "frames", "sections":[...]}.
  nlohmann::json toJson() const;
  // The same as a table of text, one section a row.
  std::string table() const;
  // Writes toJson() to the file; false with the reason in `error`.
  bool write(const std::string& path, std::string* error) const;

 private:
  struct Section {
    std::string where;
    std::vector<double> total, logic, drawList, gl, finish;
    double decodeMs = 0;
    double workerDecodeMs = 0;
    size_t held = 0;
    size_t drawCallsMax = 0, texturesMax = 0, textureBytesMax = 0;
  };
  Section& sectionFor(const std::string& where);

  std::vector<Section> sections_;
  size_t current_ = 0;  // the section of the last frame
  FrameSample worst_;
  size_t frames_ = 0;
  size_t textureBytesPeak_ = 0;
};

}  // namespace rex
