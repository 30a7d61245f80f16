// SPDX-License-Identifier: MIT
#pragma once

#include "scene/Scene.h"

namespace rex {

// A scene that shows the change from the running scene to another over its duration. The
// director drives it: when it starts, the outgoing scene gets onExitTransitionDidStart and the
// incoming one onEnter; when it ends, the outgoing scene exits and is cleaned up, and the
// incoming one becomes the running scene and gets onEnterTransitionDidFinish.
class TransitionScene : public Scene {
 public:
  float duration() const { return duration_; }
  Scene* inScene() const { return in_.get(); }
  Scene* outScene() const { return out_.get(); }
  // 0 at the start .. 1 at the end.
  float progress() const;
  bool isDone() const;
  // The name tools record ("Fade", "FadeColor", "CrossFade").
  virtual const char* transitionName() const = 0;

  void update(float dt) override;
  void onEnter() override;
  void visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;

 protected:
  TransitionScene(float duration, RefPtr<Scene> in);
  // Draws both scenes at progress t.
  virtual void drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                          uint8_t parentOpacity, float t) = 0;
  // A quad of one colour over the whole frame.
  static void addScreenQuad(DrawList& list, Color4B color);

 private:
  friend class Director;
  void setOutScene(RefPtr<Scene> out) { out_ = std::move(out); }
  void releaseScenes();

  float duration_;
  double elapsed_ = 0;
  RefPtr<Scene> in_;
  RefPtr<Scene> out_;
};

}  // namespace rex
