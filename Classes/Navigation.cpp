// SPDX-License-Identifier: MIT
#include "Navigation.h"

#include "HelloWorld.h"
#include "ParentScene.h"
#include "SecondScene.h"
#include "YK_MainLayer.h"

using rex::RefPtr;
using rex::Scene;

// Each road forwards to the scene factory of the screen it leads to.
RefPtr<Scene> Navigation::title() {
  return HelloWorld::scene();
}

RefPtr<Scene> Navigation::parentArea() {
  return ParentScene::scene();
}

RefPtr<Scene> Navigation::corridor() {
  return SecondScene::scene();
}

// The named reason becomes its number, so both overloads build the department through the same
// call.
RefPtr<Scene> Navigation::department(EntryReason reason) {
  return department(static_cast<int>(reason));
}

RefPtr<Scene> Navigation::department(int reason) {
  return YK_MainLayer::sceneWithID(reason);
}
