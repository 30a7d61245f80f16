// SPDX-License-Identifier: MIT
#pragma once

#include "base/Color.h"
#include "core/TransitionScene.h"

namespace rex {

// The outgoing scene fades into a colour over the first half, the incoming one out of it over
// the second.
class TransitionFade : public TransitionScene {
 public:
  // Through black.
  static RefPtr<TransitionFade> create(float duration, RefPtr<Scene> scene);
  static RefPtr<TransitionFade> create(float duration, RefPtr<Scene> scene, Color3B color);

  Color3B fadeColor() const { return color_; }
  const char* className() const override { return "TransitionFade"; }
  const char* transitionName() const override { return explicitColor_ ? "FadeColor" : "Fade"; }

 protected:
  void drawScenes(DrawList& list, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                  float t) override;

 private:
  TransitionFade(float duration, RefPtr<Scene> scene, Color3B color, bool explicitColor)
      : TransitionScene(duration, std::move(scene)), color_(color), explicitColor_(explicitColor) {}

  Color3B color_;
  bool explicitColor_;
};

}  // namespace rex
