// SPDX-License-Identifier: MIT
#include "core/InputDispatcher.h"

#include <algorithm>

#include "core/Director.h"
#include "scene/Layer.h"

namespace rex {

// Collects touches, key presses and readings in one queue and works it off once a frame, in order
// of arrival. From going down to lifting, a touch id leads to its Touch in touches_ and to the
// layers that took it in claims_. The lists hold plain layer pointers, so a layer must be removed
// from them before it is destroyed. Each dispatch therefore walks a copy that holds references,
// and looks in the live list again before calling a layer.
InputDispatcher::InputDispatcher() = default;
InputDispatcher::~InputDispatcher() = default;

// Queueing.

void InputDispatcher::queueTouch(Kind kind, int id, Vec2 p, bool screen) {
  Event e;
  e.kind = kind;
  e.id = id;
  e.point = p;
  e.screen = screen;
  queue_.push_back(e);
}

void InputDispatcher::queueTouchBegan(int id, Vec2 px) {
  queueTouch(Kind::Began, id, px, true);
}
void InputDispatcher::queueTouchMoved(int id, Vec2 px) {
  queueTouch(Kind::Moved, id, px, true);
}
void InputDispatcher::queueTouchEnded(int id, Vec2 px) {
  queueTouch(Kind::Ended, id, px, true);
}
void InputDispatcher::queueTouchCancelled(int id, Vec2 px) {
  queueTouch(Kind::Cancelled, id, px, true);
}
void InputDispatcher::queueTouchBeganGL(int id, Vec2 p) {
  queueTouch(Kind::Began, id, p, false);
}
void InputDispatcher::queueTouchMovedGL(int id, Vec2 p) {
  queueTouch(Kind::Moved, id, p, false);
}
void InputDispatcher::queueTouchEndedGL(int id, Vec2 p) {
  queueTouch(Kind::Ended, id, p, false);
}
void InputDispatcher::queueTouchCancelledGL(int id, Vec2 p) {
  queueTouch(Kind::Cancelled, id, p, false);
}

void InputDispatcher::queueBackKey() {
  Event e;
  e.kind = Kind::BackKey;
  queue_.push_back(e);
}

void InputDispatcher::queueAcceleration(double x, double y, double z) {
  Event e;
  e.kind = Kind::Acceleration;
  // Stamped with the director's time when the reading is queued, not when it is dispatched.
  e.acceleration = {x, y, z, Director::instance().totalTime()};
  queue_.push_back(e);
}

// Registration.

void InputDispatcher::addTouchLayer(Layer* layer) {
  // Adding a layer again reads its priority, mode and swallowing anew and places it behind its
  // equals. It also loses its claims on touches in progress.
  removeTouchLayer(layer);
  Handler h{layer, layer->touchPriority(), layer->swallowsTouches(),
            layer->touchMode() == TouchMode::OneByOne, nextOrder_++};
  // upper_bound finds the place after all equal priorities: with -1, 0, 0, 5 in the list, a new 0
  // goes in just before the 5.
  auto pos = std::upper_bound(handlers_.begin(), handlers_.end(), h.priority,
                              [](int p, const Handler& o) { return p < o.priority; });
  handlers_.insert(pos, h);
}

void InputDispatcher::removeTouchLayer(Layer* layer) {
  std::erase_if(handlers_, [&](const Handler& h) { return h.layer == layer; });
  forgetClaims(layer);
}

void InputDispatcher::forgetClaims(const Layer* layer) {
  // Other layers that claimed the same touch keep their claims.
  for (auto& [id, claimers] : claims_) std::erase(claimers, layer);
}

void InputDispatcher::addKeypadLayer(Layer* layer) {
  removeKeypadLayer(layer);
  keypad_.push_back(layer);
}

void InputDispatcher::removeKeypadLayer(Layer* layer) {
  std::erase(keypad_, layer);
}

void InputDispatcher::addAccelerometerLayer(Layer* layer) {
  removeAccelerometerLayer(layer);
  accelerometer_.push_back(layer);
}

void InputDispatcher::removeAccelerometerLayer(Layer* layer) {
  std::erase(accelerometer_, layer);
}

bool InputDispatcher::isRegistered(const Layer* layer, bool oneByOne) const {
  // The mode has to match too, so a layer that switches mode in the middle of an event is not
  // called under its old one.
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const Handler& h) { return h.layer == layer && h.oneByOne == oneByOne; });
}

void InputDispatcher::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
}

// touchesBegun_ and nextOrder_ are left alone and keep counting up across a clear.
void InputDispatcher::clear() {
  queue_.clear();
  handlers_.clear();
  keypad_.clear();
  accelerometer_.clear();
  touches_.clear();
  claims_.clear();
  touchEnabled_ = true;
  lastAcceleration_ = Acceleration{0, 0, -1, 0};
}

// Dispatch.

void InputDispatcher::dispatchQueued() {
  // Events queued by the handlers themselves wait for the next frame.
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::BackKey:
        dispatchBackKey();
        break;
      case Kind::Acceleration:
        dispatchAcceleration(e.acceleration);
        break;
      default:
        dispatchTouch(e);
        break;
    }
  }
}

void InputDispatcher::dispatchTouch(const Event& e) {
  const Vec2 p = e.screen ? Director::instance().convertToGL(e.point) : e.point;
  RefPtr<Touch> touch;
  if (e.kind == Kind::Began) {
    ++touchesBegun_;
    if (touches_.contains(e.id)) {
      // The same finger down again: the old touch is over.
      Event cancel = e;
      cancel.kind = Kind::Cancelled;
      // The stored location is already in design points, so it must not be converted a second
      // time.
      cancel.screen = false;
      cancel.point = touches_[e.id]->location();
      // Runs the whole cancel path for the old touch, which drops its Touch and claims before the
      // new one is stored under the same id. It goes only one level deep, since a cancel never
      // enters this branch.
      dispatchTouch(cancel);
    }
    touch = makeRef<Touch>(e.id, p);
    touches_[e.id] = touch;
  } else {
    auto it = touches_.find(e.id);
    if (it == touches_.end()) return;  // a move or lift of a touch never seen going down
    touch = it->second;
    // The location is updated even while touch is off, so it is current once events go out again.
    touch->moveTo(p);
  }
  const bool ending = e.kind == Kind::Ended || e.kind == Kind::Cancelled;
  // The touch is no longer counted as active when the layers hear of its end; the local reference
  // keeps it alive for them.
  if (ending) touches_.erase(e.id);
  if (!touchEnabled_) {
    // A touch that goes down while touch is off stays unseen to its end.
    if (e.kind == Kind::Began) touches_.erase(e.id);
    // The claimers are not called when a touch ends while touch is off; their claims are just
    // dropped.
    if (ending) claims_.erase(e.id);
    return;
  }

  // The walk holds the layers alive and skips any removed on the way.
  std::vector<std::pair<RefPtr<Layer>, Handler>> handlers;
  handlers.reserve(handlers_.size());
  for (const Handler& h : handlers_) handlers.emplace_back(RefPtr<Layer>(h.layer), h);

  bool swallowed = false;
  for (auto& [layer, h] : handlers) {
    if (!h.oneByOne) continue;
    if (!isRegistered(layer.get(), true)) continue;
    auto& claimers = claims_[e.id];
    if (e.kind == Kind::Began) {
      if (!layer->onTouchBegan(touch.get())) continue;
      // onTouchBegan may have removed the layer, and then no claim may be left behind. The claims
      // are looked up afresh because the call may also have emptied the map.
      if (isRegistered(layer.get(), true)) claims_[e.id].push_back(layer.get());
    } else {
      // A layer that did not claim the touch is passed over before its swallowing counts, so it
      // cannot hold back moves or the end from others.
      if (std::find(claimers.begin(), claimers.end(), layer.get()) == claimers.end()) continue;
      if (e.kind == Kind::Moved)
        layer->onTouchMoved(touch.get());
      else if (e.kind == Kind::Ended)
        layer->onTouchEnded(touch.get());
      else
        layer->onTouchCancelled(touch.get());
    }
    // A claimer that does not swallow lets the walk go on, so several layers can claim one touch.
    if (h.swallows) {
      swallowed = true;
      break;
    }
  }
  // Only dropped after the walk, which needs the claims to find whom to tell of the end.
  if (ending) claims_.erase(e.id);
  if (swallowed) return;

  // Each event carries a single touch, so two fingers moving in one frame give two calls with one
  // touch each.
  const std::vector<Touch*> set{touch.get()};
  for (auto& [layer, h] : handlers) {
    if (h.oneByOne || !isRegistered(layer.get(), false)) continue;
    switch (e.kind) {
      case Kind::Began:
        layer->onTouchesBegan(set);
        break;
      case Kind::Moved:
        layer->onTouchesMoved(set);
        break;
      case Kind::Ended:
        layer->onTouchesEnded(set);
        break;
      default:
        layer->onTouchesCancelled(set);
        break;
    }
  }
}

void InputDispatcher::dispatchBackKey() {
  // A layer taken off the keypad list by an earlier handler is skipped, and one added meanwhile
  // waits for the next key press.
  std::vector<RefPtr<Layer>> layers(keypad_.begin(), keypad_.end());
  for (auto& layer : layers)
    if (std::find(keypad_.begin(), keypad_.end(), layer.get()) != keypad_.end() &&
        !layer->isLeavingStage())
      layer->keyBackClicked();
}

void InputDispatcher::dispatchAcceleration(const Acceleration& a) {
  // Stored before the layers are called, so lastAcceleration() already gives this reading inside
  // didAccelerate, and it is kept even when no layer listens.
  lastAcceleration_ = a;
  std::vector<RefPtr<Layer>> layers(accelerometer_.begin(), accelerometer_.end());
  for (auto& layer : layers)
    if (std::find(accelerometer_.begin(), accelerometer_.end(), layer.get()) !=
            accelerometer_.end() &&
        !layer->isLeavingStage())
      layer->didAccelerate(a);
}

}  // namespace rex
