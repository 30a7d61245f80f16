// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <vector>

#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "core/Acceleration.h"
#include "core/Touch.h"

namespace rex {

class Layer;

// Hosts queue touches, the back key and accelerometer readings as they arrive; the director
// dispatches the queue, in order, at the start of the next frame.
//
// Touches go first to the one-by-one layers, by priority (lower first; ties in the order they
// registered): a layer claims a touch by returning true from onTouchBegan, and then gets that
// touch's moves and end (and no other one-by-one layer does); a claiming layer that swallows
// keeps the touch from every layer after it. What is left goes to the all-at-once layers, by
// priority. Layers registered or removed during dispatch take effect from the next event; a
// layer removed mid-event is not called again. While touch is off (during transitions) touch
// events are dropped; the back key and readings still go out. The back key and readings reach
// every enabled layer that is not leaving the stage, in the order they registered.
class InputDispatcher {
 public:
  InputDispatcher();
  ~InputDispatcher();
  InputDispatcher(const InputDispatcher&) = delete;
  InputDispatcher& operator=(const InputDispatcher&) = delete;

  // Screen pixels, y down; converted with the director's view when dispatched.
  void queueTouchBegan(int id, Vec2 screenPx);
  void queueTouchMoved(int id, Vec2 screenPx);
  void queueTouchEnded(int id, Vec2 screenPx);
  void queueTouchCancelled(int id, Vec2 screenPx);
  // GL design points already (the headless driver).
  void queueTouchBeganGL(int id, Vec2 point);
  void queueTouchMovedGL(int id, Vec2 point);
  void queueTouchEndedGL(int id, Vec2 point);
  void queueTouchCancelledGL(int id, Vec2 point);
  void queueBackKey();
  // x, y, z in g.
  void queueAcceleration(double x, double y, double z);
  size_t queuedEventCount() const { return queue_.size(); }

  // Director side.
  void dispatchQueued();
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Forgets queued events, touches in progress, every registration and the last reading.
  void clear();
  size_t activeTouchCount() const { return touches_.size(); }
  // Touches that have gone down since the start, taken or not (a touch during a transition
  // too): whoever waits for a quiet screen sees a finger come and go within one frame.
  unsigned long touchesBegun() const { return touchesBegun_; }
  // The latest accelerometer reading dispatched (a device lying flat before the first).
  const Acceleration& lastAcceleration() const { return lastAcceleration_; }

  // Layer side (Layer keeps these up to date).
  void addTouchLayer(Layer* layer);
  void removeTouchLayer(Layer* layer);
  void addKeypadLayer(Layer* layer);
  void removeKeypadLayer(Layer* layer);
  void addAccelerometerLayer(Layer* layer);
  void removeAccelerometerLayer(Layer* layer);

 private:
  enum class Kind { Began, Moved, Ended, Cancelled, BackKey, Acceleration };
  struct Event {
    Kind kind = Kind::Began;
    int id = 0;
    Vec2 point;
    bool screen = false;  // point in screen pixels, to convert
    Acceleration acceleration;
  };
  struct Handler {
    Layer* layer;
    int priority;
    bool swallows;
    bool oneByOne;
    unsigned long order;
  };

  void queueTouch(Kind kind, int id, Vec2 p, bool screen);
  void dispatchTouch(const Event& e);
  void dispatchBackKey();
  void dispatchAcceleration(const Acceleration& a);
  bool isRegistered(const Layer* layer, bool oneByOne) const;
  void forgetClaims(const Layer* layer);

  std::vector<Event> queue_;
  std::vector<Handler> handlers_;  // sorted by priority, then order
  std::vector<Layer*> keypad_;
  std::vector<Layer*> accelerometer_;
  std::map<int, RefPtr<Touch>> touches_;
  std::map<int, std::vector<Layer*>> claims_;  // touch id -> one-by-one layers that claimed it
  unsigned long nextOrder_ = 0;
  unsigned long touchesBegun_ = 0;
  Acceleration lastAcceleration_{0, 0, -1, 0};
  bool touchEnabled_ = true;
};

}  // namespace rex
