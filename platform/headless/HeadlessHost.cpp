// SPDX-License-Identifier: MIT
#include "headless/HeadlessHost.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "AppDelegate.h"
#include "GameRegistry.h"
#include "audio/AudioEngine.h"
#include "audio/NullAudioBackend.h"
#include "audio/RecordingAudioBackend.h"
#include "base/Clock.h"
#include "base/HostServices.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/InputDispatcher.h"
#include "core/TransitionScene.h"
#include "debug/NodeTree.h"
#include "headless/DriverCommand.h"
#include "headless/RecordingHostServices.h"
#include "headless/StraightToGame.h"
#include "io/FileUtils.h"
#include "io/SpriteFrameCache.h"
#include "io/TextureCache.h"
#include "io/UserDefault.h"
#include "render/DrawList.h"
#include "render/GLES2Renderer.h"
#include "render/OffscreenContext.h"
#include "render/PngWriter.h"
#include "render/TextureDecoder.h"
#include "render/TextureMemory.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace rex {

namespace {
// Set once the constructor has passed its check and cleared as the destructor's last step, so the
// next host can start only after the shared engine has been handed back.
bool g_hostAlive = false;

// An empty name becomes JSON null, so a scene change without a transition reports null and not "".
nlohmann::json nullIfEmpty(const std::string& s) {
  return s.empty() ? nlohmann::json() : nlohmann::json(s);
}

// The driver's event for one audio call. `music` is the track last started (path and loop), which
// the stop, pause and resume events name too.
nlohmann::json describeAudioCall(const AudioCall& call, nlohmann::json& music) {
  using Op = AudioCall::Op;
  // Reads `music` when called, so PlayMusic must store the new track before it builds its event.
  // If `music` is still null JSON, indexing turns it into an object with null entries, and a stop
  // before any play reports a null path and loop.
  auto musicEvent = [&](const char* op) {
    return nlohmann::json{
        {"kind", "music"}, {"op", op}, {"path", music["path"]}, {"loop", music["loop"]}};
  };
  // These calls concern all effects at once, so their events carry no id.
  auto effect = [](const char* op) { return nlohmann::json{{"kind", "effect"}, {"op", op}}; };
  switch (call.op) {
    case Op::PlayMusic:
      music = {{"path", call.path}, {"loop", call.loop}};
      return musicEvent("play");
    case Op::StopMusic:
      return musicEvent("stop");
    case Op::PauseMusic:
      return musicEvent("pause");
    case Op::ResumeMusic:
      return musicEvent("resume");
    case Op::PlayEffect:
      return {{"kind", "effect"},
              {"op", "play"},
              {"id", call.id},
              {"path", call.path},
              {"loop", call.loop}};
    case Op::StopEffect:
      return {{"kind", "effect"}, {"op", "stop"}, {"id", call.id}};
    case Op::PauseAllEffects:
      return effect("pauseAll");
    case Op::ResumeAllEffects:
      return effect("resumeAll");
    case Op::StopAllEffects:
      return effect("stopAll");
  }
  // Reached only by a value outside the cases above; the call still leaves a trace in the log.
  return effect("unknown");
}

using Stopwatch = std::chrono::steady_clock;

// Real time from a steady clock, independent of the virtual clock that the game sees.
double millisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// A scene's screen is taken to be its first child. "none" keeps a transition label readable when
// one side has no layer.
std::string layerClassOf(const Scene* scene) {
  if (!scene || scene->children().empty()) return "none";
  return scene->children().front()->className();
}

// A parent comes before its descendants in `out`, and the search goes on below a node that
// matched.
void collect(Node& node, const std::function<bool(Node&)>& match, std::vector<Node*>& out) {
  if (match(node)) out.push_back(&node);
  forEachNodeOnStage(node, [&](Node& child) { collect(child, match, out); });
}
}  // namespace

// Every replacement and observer is in place before Application::run at the end, because the game
// may log, play sound, save settings or change scenes while it starts. Many of the callbacks
// capture `this`, so the host must stay at one address for its whole life.
HeadlessHost::HeadlessHost(HeadlessOptions options)
    : options_(std::move(options)), events_([this] { return time(); }) {
  // The engine is process-wide: a second host would take the first one's seams from under it.
  if (g_hostAlive) throw std::logic_error("HeadlessHost: one host at a time");
  g_hostAlive = true;

  // Installed first, so that messages logged further down in the constructor reach the events too.
  setLogSink([this](const std::string& line) { events_.add({{"kind", "log"}, {"text", line}}); });

  if (options_.resourceRoots.empty()) options_.resourceRoots = {REX_RESOURCE_DIR};
  FileUtils::instance().setResourceRoots(options_.resourceRoots);
  writablePath_ = options_.writablePath;
  if (writablePath_.empty()) {
    // Held as a member because settings are still flushed in the destructor; the folder is
    // released after that.
    tempFolder_ = std::make_unique<TempFolder>();
    writablePath_ = tempFolder_->path();
    if (writablePath_.empty())
      log("HEADLESS: no temporary folder; settings go to the working folder");
  }
  FileUtils::instance().setWritablePath(writablePath_);
  // The settings object outlives a host, so it is read again once the new path is set; otherwise
  // values of an earlier host could remain.
  UserDefault::instance().reload();

  setRandomSource(std::make_unique<SeededRandom>(options_.seed));
  auto clock = std::make_unique<VirtualClock>();
  // The engine takes ownership below; this plain pointer lets frames() move the clock and is valid
  // until the destructor installs another one.
  clock_ = clock.get();
  clockStart_ = clock_->timeOfDay();
  setClock(std::move(clock));

  auto audio = std::make_unique<RecordingAudioBackend>();
  // Another borrowed pointer: the engine owns the backend and flushAudio() collects its calls
  // through this.
  audio_ = audio.get();
  AudioEngine::instance().setBackend(std::move(audio));
  events_.setFlushHook([this] { flushAudio(); });

  RecordingHostServices::Config host{options_.language, options_.missingActivity,
                                     options_.missingMethods};
  setHostServices(std::make_unique<RecordingHostServices>(
      host, [this](const std::string& method, std::optional<int> arg) {
        events_.add({{"kind", "host"},
                     {"call", method},
                     {"arg", arg ? nlohmann::json(*arg) : nlohmann::json()}});
      }));

  UserDefault::instance().setObserver([this](const std::string& key, const std::string& value) {
    events_.add({{"kind", "userdefault"}, {"key", key}, {"value", value}});
  });

  if (options_.profile || !options_.profilePath.empty()) {
    profiler_ = std::make_unique<FrameProfiler>();
    // Profiled frames are drawn as a device draws them: pictures decode on the worker.
    TextureCache::instance().setDecodeAhead(true);
  }
  // The counter is a running total for the process; starting from its present value keeps earlier
  // decoding out of the first frame.
  workerDecodeNs_ = TextureMemory::snapshot().workerDecodeNs;
  if (!options_.drawnSizesPath.empty()) drawnSizes_ = std::make_unique<DrawnSizes>();

  Director& director = Director::instance();
  director.setSceneObserver([this](const SceneChange& change) {
    events_.add({{"kind", "scene"},
                 {"to", change.className},
                 {"transition", nullIfEmpty(change.transition)},
                 {"duration", shortest(change.duration)}});
  });

  view_ = std::make_unique<GLView>();
  view_->setFrameSize(static_cast<float>(options_.frameWidth),
                      static_cast<float>(options_.frameHeight));
  director.setOpenGLView(view_.get());

  std::unique_ptr<ApplicationDelegate> delegate;
  // A delegate from the options wins, then a known and built start game, then the ordinary
  // AppDelegate. An unknown or unbuilt game name therefore starts the ordinary app without an
  // error.
  const GameEntry* game = GameRegistry::findClass(options_.startGame.c_str());
  if (options_.delegate)
    delegate = options_.delegate();
  else if (game && game->built())
    delegate = std::make_unique<StraightToGame>(*game);
  else
    delegate = std::make_unique<AppDelegate>();
  Application::instance().run(std::move(delegate));
}

HeadlessHost::~HeadlessHost() {
  // The reports come first, while the profiler and the engine state are still whole.
  writeProfile();
  std::string drawnSizesError;
  if (drawnSizes_ && !drawnSizes_->write(options_.drawnSizesPath, &drawnSizesError))
    std::fprintf(stderr, "rexclinic: the drawn sizes are lost: %s\n", drawnSizesError.c_str());
  Director& director = Director::instance();
  // From here the callbacks that capture this host are taken out, before the scenes are torn down,
  // so that their teardown adds no events.
  director.setSceneObserver(nullptr);
  UserDefault::instance().flush();  // while its log lines still reach the log
  UserDefault::instance().setObserver(nullptr);
  setLogSink(nullptr);
  setHostServices(nullptr);
  events_.setFlushHook(nullptr);

  // Scenes go before the caches, since their nodes may still hold sprite frames and textures.
  director.reset();
  Application::instance().reset();
  // Textures hold their GPU copies: free them while the renderer that made them still exists.
  SpriteFrameCache::instance().removeUnusedSpriteFrames();
  TextureCache::instance().removeAllTextures();
  TextureCache::instance().setDecodeAhead(false);
  // GL objects can be deleted only with their context current, so it is made current before the
  // renderer goes.
  if (offscreen_ && offscreen_->makeCurrent()) renderer_.reset();
  // Covers the case where the context could not be made current: the renderer must still go before
  // the context it was built on.
  renderer_.reset();
  offscreen_.reset();
  // This destroys the recording backend, so audio_ must not be used after it.
  AudioEngine::instance().setBackend(std::make_unique<NullAudioBackend>());
  setClock(std::make_unique<SystemClock>());
  setRandomSource(std::make_unique<SystemRandom>());
  tempFolder_.reset();
  // Last, so that no new host can start while engine state is still being put back.
  g_hostAlive = false;
}

// One pass is one virtual frame: set the clock, run the game, log its audio, then measure if
// asked. A count of 0 or less does nothing.
void HeadlessHost::frames(int n) {
  for (int i = 0; i < n; ++i) {
    // Raised before the clock is set, so the main loop and its events already carry the new
    // frame's time.
    ++frames_;
    // Set, not summed: adding 1/60 to a time of day near 1.8e9 s would drift by a microsecond
    // every few seconds of play.
    clock_->advance(clockStart_ + time() - clock_->timeOfDay());
    auto start = Stopwatch::now();
    Director::instance().mainLoop(static_cast<float>(kFrameSeconds));
    // Taken before the audio is logged, so that the host's own bookkeeping is not charged to the
    // game.
    double logicMs = millisecondsSince(start);
    // Stamps calls still waiting with this frame's time; left until later, they would carry the
    // time of a later frame.
    flushAudio();
    if (profiler_) profileFrame(start, logicMs);
    if (drawnSizes_) recordDrawnSizes();
  }
}

void HeadlessHost::recordDrawnSizes() {
  Director& director = Director::instance();
  // Builds a draw list of its own and needs no GL context, so drawn sizes can be recorded where no
  // renderer is available.
  DrawList list;
  director.buildDrawList(list);
  const Vec2 o = director.visibleOrigin();
  const Size s = director.visibleSize();
  // The visible area is passed as two corners: an origin of (0, 20) and a size of 480 x 320 give
  // 0, 20, 480, 340.
  drawnSizes_->add(list, o.x, o.y, o.x + s.width, o.y + s.height, frameWhere());
}

std::string HeadlessHost::frameWhere() const {
  // The cast yields null both without a scene and for a scene that is no transition; the label is
  // then the plain class of the running layer.
  auto* change = dynamic_cast<TransitionScene*>(Director::instance().runningScene());
  if (!change) return runningLayerClass();
  return layerClassOf(change->outScene()) + " -> " + layerClassOf(change->inScene()) + " (" +
         change->transitionName() + ")";
}

void HeadlessHost::profileFrame(std::chrono::steady_clock::time_point frameStart, double logicMs) {
  std::string why;
  // `why` stays empty when the renderer exists but its context cannot be made current, which is
  // how the message below tells the two failures apart.
  if (!ensureRenderer(&why) || !offscreen_->makeCurrent()) {
    log("HEADLESS: frames cannot be profiled: %s",
        why.empty() ? "no current context" : why.c_str());
    // Profiling ends for the rest of the run, so the failure is logged once and not on each frame;
    // the frames gathered so far go with it and writeProfile() does nothing.
    profiler_.reset();
    return;
  }
  FrameSample sample;
  sample.where = frameWhere();
  sample.time = time();
  sample.logicMs = logicMs;
  const int64_t decodedBefore = TextureMemory::snapshot().frameThreadDecodeNs;

  // As a device: what is still decoding is not waited for, a frame missing it is held.
  renderer_->setWaitForTextures(false);
  renderer_->setMayHoldFrames(true);
  // The stopwatch restarts for each part, so the times do not overlap and totalMs() can add them
  // up.
  auto start = Stopwatch::now();
  DrawList list;
  Director::instance().buildDrawList(list);
  sample.drawListMs = millisecondsSince(start);
  start = Stopwatch::now();
  renderer_->beginFrame(options_.frameWidth, options_.frameHeight, view_->frameRectInPoints());
  renderer_->draw(list);
  renderer_->endFrame();
  sample.glMs = millisecondsSince(start);
  start = Stopwatch::now();
  // GL calls may return before the GPU has done the work; without this wait its cost would be
  // missing here or show up in a later frame.
  renderer_->finish();
  sample.finishMs = millisecondsSince(start);

  TextureMemory::Snapshot after = TextureMemory::snapshot();
  // The counters are in nanoseconds and the samples in milliseconds: 2,500,000 ns becomes 2.5.
  sample.decodeMs = double(after.frameThreadDecodeNs - decodedBefore) / 1e6;
  sample.drawCalls = renderer_->drawCalls();
  sample.held = renderer_->frameHeld();
  sample.textures = after.textures;
  sample.textureBytes = after.bytes;
  profiler_->add(std::move(sample));
  // Must follow add(), which makes this frame's section current. The difference covers all worker
  // decoding since the last profiled frame, including the idle time at that frame's end.
  profiler_->addWorkerDecode(double(after.workerDecodeNs - workerDecodeNs_) / 1e6);
  workerDecodeNs_ = after.workerDecodeNs;
  // Comes last, so that the waiting is part of no measurement.
  idleUntilFrameEnds(frameStart);
}

// A device shows a frame every 1/60 s and idles for the rest of it while the worker decodes;
// headless frames run back to back, so the worker is given that idle time here (only while it
// has work: an idle worker costs the run nothing).
void HeadlessHost::idleUntilFrameEnds(std::chrono::steady_clock::time_point frameStart) {
  auto frameEnd = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(kFrameSeconds));
  auto left = frameEnd - Stopwatch::now();
  // A frame that took 5 ms leaves about 11.7 ms to the worker; one that overran leaves a negative
  // rest and goes on at once.
  if (left > left.zero()) TextureDecoder::instance().waitUntilIdleFor(left);
}

void HeadlessHost::writeProfile() {
  // Without a path nothing comes out, not even the table, although the frames were measured.
  if (!profiler_ || options_.profilePath.empty()) return;
  std::string error;
  if (!profiler_->write(options_.profilePath, &error))
    std::fprintf(stderr, "rexclinic: the profile is lost: %s\n", error.c_str());
  // Printed even when the file could not be written, so the figures are not lost with it.
  std::fprintf(stderr, "%s", profiler_->table().c_str());
}

void HeadlessHost::wait(double seconds) {
  frames(framesForSeconds(seconds));
}

// Touches are only queued here, and so are the back key and acceleration; the game gets them when
// frames() next runs the main loop.
void HeadlessHost::touchDown(Vec2 p, int id) {
  Director::instance().input().queueTouchBeganGL(id, p);
}
void HeadlessHost::touchMove(Vec2 p, int id) {
  Director::instance().input().queueTouchMovedGL(id, p);
}
void HeadlessHost::touchUp(Vec2 p, int id) {
  Director::instance().input().queueTouchEndedGL(id, p);
}
void HeadlessHost::touchCancel(Vec2 p, int id) {
  Director::instance().input().queueTouchCancelledGL(id, p);
}

void HeadlessHost::tap(Vec2 p) {
  touchDown(p);
  // The frame in between lets the game see the finger down before it is lifted. A tap takes two
  // frames in all.
  frames(1);
  touchUp(p);
  frames(1);
}

void HeadlessHost::drag(Vec2 from, Vec2 to, int moves) {
  touchDown(from);
  for (int i = 1; i <= moves; ++i) {
    // Evenly spaced points that end exactly on `to`: from x = 0 to 100 in 4 moves gives 25, 50,
    // 75, 100. The press and the first move share a frame, so the drag takes moves + 1 frames.
    // With 0 moves the loop and its division are skipped, and press and release fall in one frame.
    touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    frames(1);
  }
  touchUp(to);
  frames(1);
}

void HeadlessHost::back() {
  Director::instance().input().queueBackKey();
}

void HeadlessHost::accel(float x, float y, float z) {
  Director::instance().input().queueAcceleration(x, y, z);
}

void HeadlessHost::pause() {
  Application::instance().didEnterBackground();
  // No frame runs here, so the audio calls are logged now; otherwise they could be stamped with
  // the next frame's time.
  flushAudio();
}

void HeadlessHost::resume() {
  Application::instance().willEnterForeground();
  flushAudio();
}

nlohmann::json HeadlessHost::tree() const {
  // During a transition this is the transition scene itself, whereas status() names the screen it
  // leads to.
  Scene* scene = Director::instance().runningScene();
  return scene ? describeNodeTree(*scene) : nlohmann::json();
}

nlohmann::json HeadlessHost::events() {
  // Reading empties the log: a second call returns only what has happened since.
  return events_.drain();
}

nlohmann::json HeadlessHost::status() const {
  return {{"time", time()},
          {"scene", nullIfEmpty(runningLayerClass())},
          {"transition", isTransitioning()}};
}

Node* HeadlessHost::runningLayer() const {
  // While a transition runs, the screen it leads to.
  Scene* scene = Director::instance().destinationScene();
  // A missing scene or one without children gives null, which callers must expect.
  if (!scene || scene->children().empty()) return nullptr;
  return scene->children().front().get();
}

std::string HeadlessHost::runningLayerClass() const {
  Node* layer = runningLayer();
  return layer ? layer->className() : "";
}

bool HeadlessHost::isTransitioning() const {
  return Director::instance().isTransitioning();
}

// The pointers belong to the scene tree. Running more frames may remove the nodes, so search again
// afterwards and do not keep them.
std::vector<Node*> HeadlessHost::findNodes(const std::function<bool(Node&)>& match) const {
  std::vector<Node*> out;
  if (Scene* scene = Director::instance().runningScene()) collect(*scene, match, out);
  return out;
}

std::vector<Node*> HeadlessHost::findByImage(const std::string& image) const {
  return findNodes([&](Node& n) { return n.imageName() == image; });
}

Node* HeadlessHost::findByTagPath(const std::vector<int>& tags) const {
  // The path starts below the layer: {3, 7} is the child tagged 7 of the child tagged 3. An empty
  // path returns the layer itself, and a tag not found ends the walk with null.
  Node* node = runningLayer();
  for (int tag : tags) {
    if (!node) break;
    node = node->getChildByTag(tag);
  }
  return node;
}

void HeadlessHost::flushAudio() {
  if (!audio_) return;
  for (const AudioCall& call : audio_->takeCalls())
    events_.addFlushed(describeAudioCall(call, music_));
}

bool HeadlessHost::ensureRenderer(std::string* error) {
  if (!renderer_ && !rendererTried_) {
    // Creation is tried once, at the first need, so a run that draws nothing needs no GL. After a
    // failure, later calls report the same reason without trying again.
    rendererTried_ = true;
    offscreen_ = OffscreenContext::create(options_.frameWidth, options_.frameHeight);
    if (offscreen_) renderer_ = GLES2Renderer::create();
    if (renderer_) renderer_->setClearColor(options_.clearColor);
  }
  // Whether a context exists tells which of the two steps failed.
  if (!renderer_ && error)
    *error = offscreen_ ? "no renderer: the GLES2 pipeline could not be built"
                        : "no renderer: no off-screen GLES2 context (EGL surfaceless)";
  return renderer_ != nullptr;
}

// Draws the present state without advancing the game, so neither the virtual time nor the scene
// moves on.
bool HeadlessHost::screenshot(const std::string& path, std::string* error) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!renderFrame(rgba, w, h, error)) return false;
  std::string why;
  if (!writePng(path, rgba, w, h, &why)) {
    if (error) *error = "cannot write " + path + ": " + why;
    return false;
  }
  return true;
}

bool HeadlessHost::renderFrame(std::vector<uint8_t>& rgba, int& w, int& h, std::string* error) {
  if (!ensureRenderer(error)) return false;
  if (!offscreen_->makeCurrent()) {
    if (error) *error = "the off-screen context cannot be made current";
    return false;
  }
  // A screenshot is the same on every run: it waits for every picture still decoding.
  renderer_->setWaitForTextures(true);
  DrawList list;
  Director::instance().buildDrawList(list);
  renderer_->beginFrame(options_.frameWidth, options_.frameHeight, view_->frameRectInPoints());
  renderer_->draw(list);
  renderer_->endFrame();
  if (!renderer_->readPixels(rgba, w, h)) {
    if (error) *error = "cannot read the frame back";
    return false;
  }
  return true;
}

}  // namespace rex
