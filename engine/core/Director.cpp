// SPDX-License-Identifier: MIT
#include "core/Director.h"

#include "base/Log.h"
#include "core/GLView.h"
#include "core/TransitionScene.h"
#include "io/TextureCache.h"

namespace rex {

namespace {
// The design area when no view is set.
constexpr Size kDefaultDesignSize{1136, 640};
}  // namespace

Director& Director::instance() {
  // Never destroyed: nodes alive at exit still reach the scheduler and action manager.
  static Director* director = new Director;
  return *director;
}

Director::Director() {
  registerSystemUpdates();
}

void Director::registerSystemUpdates() {
  // The action manager is driven as an ordinary scheduler callback, with its own address as the
  // key. reset() has to call this again, because it empties the scheduler.
  scheduler_.scheduleUpdate([this](float dt) { actionManager_.update(dt); }, &actionManager_,
                            Scheduler::kSystemPriority, false);
}

// Geometry.

Size Director::winSize() const {
  return view_ ? view_->designResolutionSize() : kDefaultDesignSize;
}

Size Director::visibleSize() const {
  return view_ ? view_->visibleSize() : winSize();
}

Vec2 Director::visibleOrigin() const {
  return view_ ? view_->visibleOrigin() : Vec2();
}

Vec2 Director::convertToGL(Vec2 px) const {
  // Without a view only the y axis is flipped: in the 640-high default area, y = 100 from the top
  // becomes 540 from the bottom.
  return view_ ? view_->convertToGL(px) : Vec2(px.x, winSize().height - px.y);
}

// Scenes.

bool Director::isTransitioning() const {
  return transition_ != nullptr;
}

Scene* Director::destinationScene() const {
  return transition_ ? transition_->inScene() : running_.get();
}

void Director::runWithScene(RefPtr<Scene> scene) {
  if (!scene) {
    logAssert("Director::runWithScene: no scene");
    return;
  }
  if (running_) {
    logAssert("Director::runWithScene: a scene already runs; it is replaced");
    replaceScene(std::move(scene));
    return;
  }
  // This does not go through next_, so the scene has entered by the time the call returns.
  setScene(std::move(scene));
}

void Director::replaceScene(RefPtr<Scene> scene) {
  if (!scene) {
    logAssert("Director::replaceScene: no scene");
    return;
  }
  // The scene is only parked here. A second request in the same frame overwrites the first, whose
  // scene then never enters.
  next_ = std::move(scene);
}

void Director::applySceneChange() {
  if (transition_ && transition_->isDone()) finishTransition();
  // The parameter takes the scene over before setScene() runs its body, so a replaceScene() called
  // from a scene's onEnter lands in next_ and waits for the next frame.
  if (next_) setScene(std::move(next_));
  input_.setTouchEnabled(!isTransitioning());
}

void Director::setScene(RefPtr<Scene> next) {
  // A transition still running completes at once: its scenes exit and enter exactly once.
  if (transition_ && next != running_) finishTransition();
  // Finishing a transition makes its incoming scene the running one. Asking for B during a
  // transition from A to B therefore ends the transition early and stops here, without B entering
  // twice.
  if (next == running_) return;
  if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
    startTransition(std::move(next), transition);
    return;
  }
  // running_ already names the new scene while the old one exits, so runningScene() gives the new
  // one inside the old scene's onExit.
  RefPtr<Scene> old = std::move(running_);
  running_ = next;
  // Read before any callback, so that a purge made while the old scene leaves or the new one
  // enters shows up as a changed count.
  const uint64_t purges = TextureCache::instance().purgeCount();
  if (old) {
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
  }
  // With no transition to wait for, both enter calls follow each other at once.
  next->onEnter();
  next->onEnterTransitionDidFinish();
  notify(next.get(), nullptr);
  TextureCache::instance().forgetRecentTextures();
  // The reference held here must go before the purge check, or the old scene's textures would
  // still count as used.
  old = nullptr;
  purgeAgainIfAskedSince(purges);
}

void Director::purgeAgainIfAskedSince(uint64_t purges) {
  // A screen that dropped unused textures as it left still held its own then; now it is gone.
  if (TextureCache::instance().purgeCount() != purges)
    TextureCache::instance().removeUnusedTextures();
}

void Director::startTransition(RefPtr<Scene> scene, TransitionScene* transition) {
  RefPtr<Scene> in(transition->inScene());
  // The checks come before any state changes, so a refused transition leaves the current scene
  // running and untouched. The incoming scene must not be on the stage yet, nor be a transition
  // itself.
  if (in == running_ || in->isRunning() || dynamic_cast<TransitionScene*>(in.get())) {
    logAssert("Director: a transition to a scene already on the stage is ignored");
    return;
  }
  RefPtr<Scene> out = std::move(running_);
  transition->setOutScene(out);
  // transition points to the same object as scene; from here running_ keeps it alive, and
  // transition_ is only a plain pointer to it.
  running_ = std::move(scene);
  transition_ = transition;
  // The old scene is only told that it is leaving. Its onExit and cleanup wait for
  // finishTransition(), so both scenes stay entered while the transition shows.
  if (out) out->onExitTransitionDidStart();
  transition->onEnter();
  in->onEnter();
  // The new screen has taken back what it shows of the pictures kept from the last one.
  TextureCache::instance().forgetRecentTextures();
  input_.setTouchEnabled(false);
  // The observer is given the incoming scene, not the transition scene that wraps it.
  notify(in.get(), transition);
}

void Director::finishTransition() {
  RefPtr<Scene> keep = running_;  // the transition scene, alive to the end of this
  TransitionScene* transition = transition_;
  RefPtr<Scene> in(transition->inScene());
  RefPtr<Scene> out(transition->outScene());
  // Cleared before the callbacks below, so that they see no transition and find the incoming scene
  // as the running one.
  transition_ = nullptr;
  running_ = in;
  const uint64_t purges = TextureCache::instance().purgeCount();
  if (out) {
    out->onExit();
    out->cleanup();
  }
  transition->onExit();
  transition->cleanup();
  transition->releaseScenes();
  // Only this second enter call is due here; onEnter was called when the transition started.
  in->onEnterTransitionDidFinish();
  out = nullptr;
  keep = nullptr;
  purgeAgainIfAskedSince(purges);
}

void Director::notify(Scene* scene, TransitionScene* transition) {
  if (!observer_) return;
  SceneChange change;
  change.className =
      scene->children().empty() ? scene->className() : scene->children().front()->className();
  if (transition) {
    change.transition = transition->transitionName();
    change.duration = transition->duration();
  }
  observer_(change);
}

// The frame.

void Director::mainLoop(float dt) {
  if (!animating_) return;
  totalTime_ += dt;
  ++frames_;
  input_.setTouchEnabled(!isTransitioning());
  // Input goes first, then the scheduler, then the scene change, so a replaceScene() made by a
  // touch handler or a timer takes effect in this same frame and the new scene is what gets drawn.
  input_.dispatchQueued();
  scheduler_.update(dt);
  applySceneChange();
  if (!renderer_) return;
  drawList_.clear();
  buildDrawList(drawList_);
  Size frame = view_ ? view_->frameSize() : winSize();
  // The frame size is in pixels but this rectangle is in design points; together they tell the
  // renderer how points map to the surface.
  Rect shown = view_ ? view_->frameRectInPoints() : Rect({0, 0}, winSize());
  renderer_->beginFrame(int(frame.width), int(frame.height), shown);
  renderer_->draw(drawList_);
  renderer_->endFrame();
}

void Director::buildDrawList(DrawList& list) const {
  if (running_) running_->visit(list, AffineTransform::identity(), 255);
}

// Tear-down.

void Director::tearDownScenes() {
  next_ = nullptr;
  // The local reference keeps the scene alive through its own exit calls, while runningScene()
  // already returns null.
  RefPtr<Scene> running = std::move(running_);
  if (TransitionScene* transition = std::exchange(transition_, nullptr)) {
    RefPtr<Scene> out(transition->outScene());
    RefPtr<Scene> in(transition->inScene());
    for (Scene* s : {out.get(), in.get()}) {
      if (!s) continue;
      // Exit calls go only to scenes that have entered, but cleanup is run for both.
      if (s->isRunning()) {
        s->onExitTransitionDidStart();
        s->onExit();
      }
      s->cleanup();
    }
    transition->onExit();
    transition->cleanup();
    transition->releaseScenes();
  } else if (running) {
    running->onExitTransitionDidStart();
    running->onExit();
    running->cleanup();
  }
}

void Director::reset() {
  // Scenes go first, while the scheduler, action manager and input they may use in their exit
  // calls are still in place.
  tearDownScenes();
  actionManager_.removeAllActions();
  scheduler_.unscheduleAll();
  scheduler_.setTimeScale(1);
  registerSystemUpdates();
  input_.clear();
  renderer_.reset();
  drawList_.clear();
  view_ = nullptr;
  observer_ = nullptr;
  animationInterval_ = 1.0 / 60;
  totalTime_ = 0;
  frames_ = 0;
  displayStats_ = false;
  depthTest_ = false;
  animating_ = true;
}

}  // namespace rex
