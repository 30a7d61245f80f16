// SPDX-License-Identifier: MIT
#include "core/Observation.h"

#include "core/NotificationCenter.h"

namespace rex {

std::unique_ptr<Observation> Observation::of(const std::string& name, Handler handler) {
  return std::unique_ptr<Observation>(new Observation(name, std::move(handler)));
}

// The object's own address is the owner key: it never moves, and no one else holds it.
Observation::Observation(std::string name, Handler handler) : name_(std::move(name)) {
  NotificationCenter::instance().addObserver(this, name_,
                                             [handler = std::move(handler)](Ref*) { handler(); });
}

Observation::~Observation() {
  NotificationCenter::instance().removeObserver(this, name_);
}

}  // namespace rex
