// SPDX-License-Identifier: MIT
#pragma once

#include "base/RefPtr.h"
#include "scene/Scene.h"

// The static `create` and `scene` of every screen: allocate, initialise (a failed init gives no
// layer), and wrap a new layer in a new scene.
template <class T>
rex::RefPtr<T> createLayer() {
  rex::RefPtr<T> layer(new T());
  return layer->init() ? layer : nullptr;
}

template <class T>
rex::RefPtr<rex::Scene> sceneWithLayer() {
  auto scene = rex::Scene::create();
  if (auto layer = T::create()) scene->addChild(layer);
  return scene;
}
