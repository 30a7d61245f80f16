// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actions/ActionManager.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "core/InputDispatcher.h"
#include "core/Scheduler.h"
#include "render/DrawList.h"
#include "render/Renderer.h"
#include "scene/Scene.h"

namespace rex {

class GLView;
class TransitionScene;

// A scene change as tools record it.
struct SceneChange {
  std::string className;   // className() of the new scene's first child ("Scene" if it has none)
  std::string transition;  // "Fade", "FadeColor", "CrossFade", or empty
  float duration = 0;      // seconds of the transition
};

// Runs the game: one running scene at a time, the frame loop, the scheduler, the action manager
// and input dispatch. Main thread only.
//
// A frame (mainLoop): queued input is dispatched; the scheduler runs (actions first, then
// per-frame updates, then timers); a pending scene change takes effect; the running scene is
// drawn when a renderer is set. A scene change requested during a frame applies at its end, the
// last request winning. A transition scene shows the change over its duration; touch input is
// off while it runs. A new change while a transition runs first completes that transition at
// once, so every scene enters and exits exactly once.
class Director {
 public:
  static Director& instance();

  // The host's view (not owned); null: a 1136 x 640 design area seen whole.
  void setOpenGLView(GLView* view) { view_ = view; }
  GLView* glView() const { return view_; }

  // The first scene: enters at once (no-op with a log line if one already runs).
  void runWithScene(RefPtr<Scene> scene);
  // Replaces the running scene at the end of this frame (a transition scene is a Scene).
  void replaceScene(RefPtr<Scene> scene);
  // The running scene: the transition scene while one runs.
  Scene* runningScene() const { return running_.get(); }
  // The scene that shows once any running transition has ended (the running scene otherwise).
  Scene* destinationScene() const;
  bool isTransitioning() const;

  // Design points.
  Size winSize() const;
  Size visibleSize() const;
  Vec2 visibleOrigin() const;
  Vec2 convertToGL(Vec2 screenPixelsYDown) const;

  // Seconds between frames the host should keep.
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double animationInterval() const { return animationInterval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  void setDepthTest(bool on) { depthTest_ = on; }
  bool isDepthTest() const { return depthTest_; }
  // While stopped, mainLoop does nothing (queued input waits).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // One frame of dt seconds.
  void mainLoop(float dt);
  // Seconds of frames run since start (or reset).
  double totalTime() const { return totalTime_; }
  unsigned long frameCount() const { return frames_; }

  // None: logic only, no draw list is built.
  void setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
  Renderer* renderer() const { return renderer_.get(); }
  // Fills the list with the running scene as it would be drawn now.
  void buildDrawList(DrawList& list) const;
  // The list the last drawn frame was made of.
  const DrawList& drawList() const { return drawList_; }

  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actionManager_; }
  InputDispatcher& input() { return input_; }

  // Told of every scene change as it takes effect (the first scene included).
  void setSceneObserver(std::function<void(const SceneChange&)> observer) {
    observer_ = std::move(observer);
  }

  // Tears everything down: scenes exit and clean up, timers, actions and input are dropped,
  // the view, renderer and observer are forgotten and every setting is back to its default.
  void reset();

 private:
  Director();
  ~Director() = delete;  // lives for the whole process
  void registerSystemUpdates();
  void applySceneChange();
  void setScene(RefPtr<Scene> next);
  void startTransition(RefPtr<Scene> scene, TransitionScene* transition);
  void finishTransition();
  void purgeAgainIfAskedSince(uint64_t purges);
  void tearDownScenes();
  void notify(Scene* scene, TransitionScene* transition);

  GLView* view_ = nullptr;
  RefPtr<Scene> running_;
  TransitionScene* transition_ = nullptr;  // running_ while a transition runs
  RefPtr<Scene> next_;
  Scheduler scheduler_;
  ActionManager actionManager_;
  InputDispatcher input_;
  std::unique_ptr<Renderer> renderer_;
  DrawList drawList_;
  std::function<void(const SceneChange&)> observer_;
  double animationInterval_ = 1.0 / 60;
  double totalTime_ = 0;
  unsigned long frames_ = 0;
  bool displayStats_ = false;
  bool depthTest_ = false;
  bool animating_ = true;
};

}  // namespace rex
