// SPDX-License-Identifier: MIT
#include "headless/StraightToGame.h"

#include "GameManager.h"
#include "core/Director.h"
#include "core/GLView.h"

namespace rex {

// Sets the design size, frame interval and department before building the game's scene, so the
// scene's creation already finds them in place; with no view, the design size is skipped.
bool StraightToGame::applicationDidFinishLaunching() {
  Director& director = Director::instance();
  if (GLView* view = director.glView())
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, kScreenPolicy);
  director.setAnimationInterval(1.0 / 60);
  GameManager::shareGameManger()->setGameIndex(game_.department);
  director.runWithScene(game_.scene());
  return true;
}

}  // namespace rex
