// SPDX-License-Identifier: MIT
#include "scene/Layer.h"

#include "core/Director.h"

namespace rex {

namespace {
// Registers layers with the Director's input dispatcher for touches, the back key and the
// accelerometer. The setters record what a layer wants; onEnter() and onExit() apply it as the
// layer comes on and goes off the stage, and while it is running the setters apply a change at
// once. The dispatcher is handed raw pointers, so a layer must be withdrawn before it dies.
InputDispatcher& input() {
  return Director::instance().input();
}
}  // namespace

RefPtr<Layer> Layer::create() {
  return makeRef<Layer>();
}

Layer::Layer() {
  setContentSize(Director::instance().winSize());
}

Layer::~Layer() {
  if (touchEnabled_) input().removeTouchLayer(this);
  if (keypadEnabled_) input().removeKeypadLayer(this);
  if (accelerometerEnabled_) input().removeAccelerometerLayer(this);
}

void Layer::updateRegistration() {
  // Removing first keeps the layer from being added twice; with touches off or the layer off
  // stage, only the removal happens.
  input().removeTouchLayer(this);
  if (touchEnabled_ && isRunning()) input().addTouchLayer(this);
}

void Layer::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  updateRegistration();
}

void Layer::setTouchMode(TouchMode mode) {
  if (mode == touchMode_) return;
  touchMode_ = mode;
  if (touchEnabled_) updateRegistration();
}

void Layer::setTouchPriority(int priority) {
  if (priority == touchPriority_) return;
  touchPriority_ = priority;
  if (touchEnabled_) updateRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
  if (swallows == swallowsTouches_) return;
  swallowsTouches_ = swallows;
  if (touchEnabled_) updateRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
  if (enabled == keypadEnabled_) return;
  keypadEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled)
    input().addKeypadLayer(this);
  else
    input().removeKeypadLayer(this);
}

void Layer::setAccelerometerEnabled(bool enabled) {
  if (enabled == accelerometerEnabled_) return;
  accelerometerEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled)
    input().addAccelerometerLayer(this);
  else
    input().removeAccelerometerLayer(this);
}

void Layer::onEnter() {
  // Cleared here and not in onExit(), so a layer that has left still reads true until it enters
  // again.
  leavingStage_ = false;
  // Registered ahead of the children, so that among equal priorities the layer comes first.
  if (touchEnabled_) input().addTouchLayer(this);
  // Sets running_, which is why the touch line above cannot go through updateRegistration():
  // isRunning() is still false there.
  Node::onEnter();
  if (keypadEnabled_) input().addKeypadLayer(this);
  if (accelerometerEnabled_) input().addAccelerometerLayer(this);
}

void Layer::onExitTransitionDidStart() {
  leavingStage_ = true;
  Node::onExitTransitionDidStart();
}

void Layer::onExit() {
  input().removeTouchLayer(this);
  input().removeKeypadLayer(this);
  input().removeAccelerometerLayer(this);
  Node::onExit();
}

}  // namespace rex
