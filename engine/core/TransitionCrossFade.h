// SPDX-License-Identifier: MIT
#pragma once

#include "core/TransitionScene.h"

namespace rex {

// The incoming scene shows through the outgoing one as that fades out (the outgoing scene is
// drawn off-screen and composited with falling opacity, so its overlapping parts fade as one).
class TransitionCrossFade : public TransitionScene {
 public:
  static RefPtr<TransitionCrossFade> create(float duration, RefPtr<Scene> scene);

  const char* className() const override { return "TransitionCrossFade"; }
  const char* transitionName() const override { return "CrossFade"; }

 protected:
  void drawScenes(DrawList& list, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                  float t) override;

 private:
  TransitionCrossFade(float duration, RefPtr<Scene> scene)
      : TransitionScene(duration, std::move(scene)) {}
};

}  // namespace rex
