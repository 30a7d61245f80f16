// SPDX-License-Identifier: MIT
#include "scene/Scene.h"

#include "core/Director.h"

namespace rex {

// Makes scenes whose content size is the director's window size at construction.
RefPtr<Scene> Scene::create() {
  return makeRef<Scene>();
}

Scene::Scene() {
  setContentSize(Director::instance().winSize());
}

}  // namespace rex
