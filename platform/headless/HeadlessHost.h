// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Color.h"
#include "base/Geometry.h"
#include "headless/DrawnSizes.h"
#include "headless/EventLog.h"
#include "headless/FrameProfiler.h"
#include "headless/TempFolder.h"

namespace rex {

class ApplicationDelegate;
class GLES2Renderer;
class GLView;
class Node;
class OffscreenContext;
class RecordingAudioBackend;
class VirtualClock;

struct HeadlessOptions {
  // Searched in order; default: the resource folder of the build.
  std::vector<std::string> resourceRoots;
  // Where the user-default file goes; empty: a fresh temporary folder, removed afterwards.
  std::string writablePath;
  uint64_t seed = 1;
  std::string language = "en";
  int frameWidth = 1136;  // pixels
  int frameHeight = 640;
  // What the frame is cleared to before the scene draws (what a screen shows where nothing is).
  Color4B clearColor{0, 0, 0, 255};
  // Simulated host faults: "rtnActivity" cannot be looked up / the activity lacks these methods.
  bool missingActivity = false;
  std::set<std::string> missingMethods;
  // Makes the application delegate; default: the game's.
  std::function<std::unique_ptr<ApplicationDelegate>()> delegate;
  // With no delegate: the built mini-game of this class, straight away (see StraightToGame).
  std::string startGame;
  // Renders every frame off-screen and measures it (see FrameProfiler); with a path, the
  // profile is written there as JSON, and printed as a table on standard error, at the end.
  bool profile = false;
  std::string profilePath;
  // Where to write the largest size each picture is drawn at (see DrawnSizes); empty: not kept.
  std::string drawnSizesPath;
};

// Runs the game without a window, the way a phone host would start it, in virtual time: every
// frame is exactly 1/60 s. Input is queued and dispatched at the start of the next frame. The
// engine is process-wide, so only one host may exist at a time; the destructor tears it down.
class HeadlessHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit HeadlessHost(HeadlessOptions options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Time.
  void frames(int n);
  // ceil(seconds x 60) frames.
  void wait(double seconds);
  int64_t frameCount() const { return frames_; }
  // Virtual seconds since start.
  double time() const { return static_cast<double>(frames_) * kFrameSeconds; }

  // Touches at design points (GL, y up), queued for the next frame.
  void touchDown(Vec2 p, int id = 0);
  void touchMove(Vec2 p, int id = 0);
  void touchUp(Vec2 p, int id = 0);
  void touchCancel(Vec2 p, int id = 0);
  void touchDown(float x, float y, int id = 0) { touchDown({x, y}, id); }
  void touchMove(float x, float y, int id = 0) { touchMove({x, y}, id); }
  void touchUp(float x, float y, int id = 0) { touchUp({x, y}, id); }
  void touchCancel(float x, float y, int id = 0) { touchCancel({x, y}, id); }
  // Down, one frame, up, one frame.
  void tap(Vec2 p);
  void tap(float x, float y) { tap({x, y}); }
  // Down at `from`, `moves` moves evenly along the line each followed by a frame, up at `to`,
  // one frame.
  void drag(Vec2 from, Vec2 to, int moves);
  void drag(float x1, float y1, float x2, float y2, int moves) { drag({x1, y1}, {x2, y2}, moves); }
  // The hardware back key and an accelerometer reading in g, dispatched at the next frame.
  void back();
  void accel(float x, float y, float z);
  // The application goes to the background / comes back.
  void pause();
  void resume();

  // The running scene's node tree (null when there is no scene).
  nlohmann::json tree() const;
  // Every event since the last call, oldest first (see EventLog).
  nlohmann::json events();
  // {"time", "scene", "transition"}: what the driver answers after time has passed.
  nlohmann::json status() const;
  // Class name of the running scene's first layer; empty when there is none.
  std::string runningLayerClass() const;
  Node* runningLayer() const;
  bool isTransitioning() const;

  // Nodes of the running scene (depth first, parents before children) that match.
  std::vector<Node*> findNodes(const std::function<bool(Node&)>& match) const;
  // Nodes that show this image file or sprite-frame name.
  std::vector<Node*> findByImage(const std::string& image) const;
  // The node reached from the running layer by child tags in turn; null when a step is missing.
  Node* findByTagPath(const std::vector<int>& tags) const;

  // Renders the current frame off-screen and writes it as a PNG. False, with the reason in
  // `error`, when no renderer can be had or the file cannot be written.
  bool screenshot(const std::string& path, std::string* error = nullptr);
  // The same frame as RGBA8, top row first, without a file.
  bool renderFrame(std::vector<uint8_t>& rgba, int& w, int& h, std::string* error = nullptr);

  const std::string& writablePath() const { return writablePath_; }
  const HeadlessOptions& options() const { return options_; }
  // The measured frames; null unless the options ask for a profile.
  const FrameProfiler* profiler() const { return profiler_.get(); }

 private:
  void flushAudio();
  bool ensureRenderer(std::string* error);
  // Draws the frame just run and adds what it cost to the profile.
  void profileFrame(std::chrono::steady_clock::time_point frameStart, double logicMs);
  void idleUntilFrameEnds(std::chrono::steady_clock::time_point frameStart);
  // The screen, or "From -> To (Transition)" while a scene change runs.
  std::string frameWhere() const;
  void writeProfile();
  void recordDrawnSizes();

  HeadlessOptions options_;
  std::string writablePath_;
  std::unique_ptr<TempFolder> tempFolder_;  // when no writable path was given
  int64_t frames_ = 0;
  EventLog events_;
  nlohmann::json music_ = {{"path", nullptr}, {"loop", false}};  // the track last started
  VirtualClock* clock_ = nullptr;                                // owned by the engine's clock seam
  double clockStart_ = 0;                                        // its time of day at frame 0
  RecordingAudioBackend* audio_ = nullptr;                       // owned by the audio engine
  std::unique_ptr<GLView> view_;
  std::unique_ptr<OffscreenContext> offscreen_;  // made on the first screenshot
  std::unique_ptr<GLES2Renderer> renderer_;
  bool rendererTried_ = false;  // a context that failed once is not tried again
  std::unique_ptr<FrameProfiler> profiler_;
  int64_t workerDecodeNs_ = 0;  // worker decoding already charged to the profile
  std::unique_ptr<DrawnSizes> drawnSizes_;
};

}  // namespace rex
