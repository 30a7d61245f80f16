// SPDX-License-Identifier: MIT
#include "core/TransitionCrossFade.h"

#include <cmath>

#include "base/Log.h"
#include "render/DrawList.h"

namespace rex {

// Builds a cross-fade and draws its frames: the incoming scene goes straight to the list, then the
// outgoing one is composited over it at an opacity that falls with t.
RefPtr<TransitionCrossFade> TransitionCrossFade::create(float duration, RefPtr<Scene> scene) {
  if (!scene) {
    logAssert("TransitionCrossFade: no scene");
    return nullptr;
  }
  return RefPtr<TransitionCrossFade>(new TransitionCrossFade(duration, std::move(scene)));
}

void TransitionCrossFade::drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                                     uint8_t parentOpacity, float t) {
  if (inScene()) inScene()->visit(list, parentToWorld, parentOpacity);
  if (!outScene()) return;
  auto opacity = uint8_t(std::lround((1 - t) * float(parentOpacity)));
  if (opacity == 0) return;
  list.beginOffscreen();
  // Visited at 255 because endOffscreen applies the fade once, parent opacity included; t = 0.25
  // under 255 gives 191.
  outScene()->visit(list, parentToWorld, 255);
  list.endOffscreen(opacity);
}

}  // namespace rex
