// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "core/Acceleration.h"
#include "scene/Node.h"

namespace rex {

class Touch;

enum class TouchMode {
  AllAtOnce,  // onTouchesBegan/Moved/Ended/Cancelled with the touches of each event
  OneByOne,   // onTouchBegan claims a touch; its moves and end then come to this layer only
};

// A screen's content: covers the design area (which, under the no-border policy, contains the
// visible area), anchored at its bottom-left. Takes input while it is on the stage and enabled:
// touches (one mode at a time, ordered by priority, lower first), the back key and the
// accelerometer.
class Layer : public Node {
 public:
  static RefPtr<Layer> create();
  Layer();
  const char* className() const override { return "Layer"; }

  // Touch input. Changing mode, priority or swallowing while enabled takes effect at once.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchMode(TouchMode mode);
  TouchMode touchMode() const { return touchMode_; }
  void setTouchPriority(int priority);
  int touchPriority() const { return touchPriority_; }
  // One-by-one layers only: a claimed touch goes to no layer after this one (default true).
  void setSwallowsTouches(bool swallows);
  bool swallowsTouches() const { return swallowsTouches_; }

  virtual void onTouchesBegan(const std::vector<Touch*>& /*touches*/) {}
  virtual void onTouchesMoved(const std::vector<Touch*>& /*touches*/) {}
  virtual void onTouchesEnded(const std::vector<Touch*>& /*touches*/) {}
  virtual void onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {}
  // True claims the touch.
  virtual bool onTouchBegan(Touch* /*touch*/) { return false; }
  virtual void onTouchMoved(Touch* /*touch*/) {}
  virtual void onTouchEnded(Touch* /*touch*/) {}
  virtual void onTouchCancelled(Touch* /*touch*/) {}

  // The hardware back key.
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }
  virtual void keyBackClicked() {}

  void setAccelerometerEnabled(bool enabled);
  bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
  virtual void didAccelerate(const Acceleration& /*acceleration*/) {}

  void onEnter() override;
  void onExitTransitionDidStart() override;
  void onExit() override;

  // True from onExitTransitionDidStart to onExit: the layer's scene is on its way out, and the
  // back key and accelerometer go to the incoming screen only.
  bool isLeavingStage() const { return leavingStage_; }

 protected:
  ~Layer() override;

 private:
  void updateRegistration();

  bool touchEnabled_ = false;
  TouchMode touchMode_ = TouchMode::AllAtOnce;
  int touchPriority_ = 0;
  bool swallowsTouches_ = true;
  bool keypadEnabled_ = false;
  bool accelerometerEnabled_ = false;
  bool leavingStage_ = false;
};

}  // namespace rex
