// SPDX-License-Identifier: MIT
#include "core/TransitionScene.h"

#include <algorithm>

#include "actions/Action.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "render/DrawList.h"

namespace rex {

// Keeps the clock and both scenes of a transition and leaves the drawing to the subclass. onEnter
// restarts the clock and schedules the per-frame update, update adds up the time, and visit passes
// the resulting progress to drawScenes. A negative duration becomes 0.
TransitionScene::TransitionScene(float duration, RefPtr<Scene> in)
    : duration_(std::max(0.0f, duration)), in_(std::move(in)) {}

float TransitionScene::progress() const {
  // Avoids a division by zero: a transition of no length is at its end from the start.
  if (duration_ <= 0) return 1;
  return float(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

bool TransitionScene::isDone() const {
  // The margin absorbs rounding in the summed frame times.
  return elapsed_ >= duration_ - kActionTimeEpsilon;
}

void TransitionScene::update(float dt) {
  elapsed_ += dt;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  elapsed_ = 0;
  scheduleUpdate();
}

void TransitionScene::releaseScenes() {
  in_ = nullptr;
  out_ = nullptr;
}

void TransitionScene::visit(DrawList& list, const AffineTransform& parentToWorld,
                            uint8_t parentOpacity) {
  if (!isVisible()) return;
  drawScenes(list, parentToWorld * nodeToParentTransform(), parentOpacity, progress());
}

void TransitionScene::addScreenQuad(DrawList& list, Color4B color) {
  auto& director = Director::instance();
  // Without a view, the director's window size stands in for the frame.
  Rect r =
      director.glView() ? director.glView()->frameRectInPoints() : Rect({0, 0}, director.winSize());
  auto vertex = [&](float x, float y) {
    return Vertex{x, y, 0, 0, color.r, color.g, color.b, color.a};
  };
  list.addQuad(nullptr, {vertex(r.minX(), r.minY()), vertex(r.maxX(), r.minY()),
                         vertex(r.minX(), r.maxY()), vertex(r.maxX(), r.maxY())});
}

}  // namespace rex
