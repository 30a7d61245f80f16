// SPDX-License-Identifier: MIT
#include "core/TransitionFade.h"

#include <cmath>

#include "base/Log.h"

namespace rex {

// Builds fades through a colour and draws one scene at a time under a full-frame quad whose alpha
// peaks at the midpoint, where the scenes are swapped. Both factories answer a null scene with
// nullptr; they differ in the colour and in the flag that transitionName() reads.
RefPtr<TransitionFade> TransitionFade::create(float duration, RefPtr<Scene> scene) {
  if (!scene) {
    logAssert("TransitionFade: no scene");
    return nullptr;
  }
  return RefPtr<TransitionFade>(new TransitionFade(duration, std::move(scene), {0, 0, 0}, false));
}

RefPtr<TransitionFade> TransitionFade::create(float duration, RefPtr<Scene> scene, Color3B color) {
  if (!scene) {
    logAssert("TransitionFade: no scene");
    return nullptr;
  }
  return RefPtr<TransitionFade>(new TransitionFade(duration, std::move(scene), color, true));
}

void TransitionFade::drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                                uint8_t parentOpacity, float t) {
  // Into the colour over the first half, out of it over the second.
  float cover;
  if (t < 0.5f) {
    if (outScene()) outScene()->visit(list, parentToWorld, parentOpacity);
    cover = t * 2;
  } else {
    if (inScene()) inScene()->visit(list, parentToWorld, parentOpacity);
    cover = (1 - t) * 2;
  }
  // At t = 0.25 cover is 0.5, so parent opacity 255 gives 128; at t = 0.5 it gives 255.
  auto alpha = uint8_t(std::lround(cover * float(parentOpacity)));
  if (alpha > 0) addScreenQuad(list, {color_.r, color_.g, color_.b, alpha});
}

}  // namespace rex
